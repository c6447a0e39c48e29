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

Ending Finish(Console& console, const RunEnded& end) {
  switch (end.why) {
    case RunEnded::kFatal:
      console.PrintErrorReport(end.code, end.site);
      EndRunQuietly(console);
      return {Ending::kFailed};
    case RunEnded::kBreak:
      console.DiscardTypeAhead();
      EndRunQuietly(console);
      return {Ending::kFailed, SIGINT};
    case RunEnded::kInputEnded:
      EndRunQuietly(console);
      return {Ending::kInputEnded};
    case RunEnded::kSignal:
      EndRunQuietly(console);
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
    return Finish(console, end);
  }
}

}  // namespace periodos
