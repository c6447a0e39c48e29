#include "driver/program.h"

#include <csignal>

#include "console/run_end.h"

namespace periodos {

namespace {

// The run is over; a display that fails now has nothing left to show.
void EndRunQuietly(Console& console) {
  try {
    console.EndRun();
  } catch (const RunEnded&) {
  }
}

// What an early end leaves on the screen and the keyboard, and how the program then leaves.
Ending EndEarly(Console& console, const RunEnded& end) {
  switch (end.why) {
    case RunEnded::kFatal:
      console.PrintErrorReport(end.code, end.site);
      return {Ending::kFailed};
    case RunEnded::kBreak:
      console.DiscardTypeAhead();
      return {Ending::kFailed, SIGINT};
    case RunEnded::kInputEnded:
      return {Ending::kInputEnded};
    case RunEnded::kSignal:
      return {Ending::kFailed, end.code};
  }
  return {Ending::kFailed};
}

}  // namespace

Ending RunToEnd(Console& console, EngineState& engine) {
  try {
    RunProgram(console, engine);
    console.EndRun();
    return {Ending::kFinished};
  } catch (const RunEnded& end) {
    Ending ending = EndEarly(console, end);
    EndRunQuietly(console);
    return ending;
  }
}

}  // namespace periodos
