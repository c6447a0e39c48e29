#include "driver/exit.h"

#include <csignal>

#include "console/fatal.h"
#include "driver/run.h"

namespace periodos {

namespace {

// Runs to "TElos", or to whatever stops the run first, and says how the process leaves.
Exit RunUntilStopped(Console& console, Expander& expander) {
  try {
    Run(console, expander);
    console.EndRun();
    return {Exit::kFinished};
  } catch (const FatalError& error) {
    console.PrintErrorReport(error.code, error.site);
    return {Exit::kFailed};
  } catch (const CtrlBreak&) {
    console.DiscardTypeAhead();
    return {Exit::kFailed, SIGINT};
  } catch (const InputEnded&) {
    return {Exit::kInputEnded};
  } catch (const Terminated& terminated) {
    return {Exit::kFailed, terminated.signal_number};
  }
}

}  // namespace

Exit ExitAfterRun(Console& console, Expander& expander) {
  Exit exit = RunUntilStopped(console, expander);
  if (exit.status == Exit::kFinished) return exit;
  try {
    console.EndRun();
  } catch (const FatalError&) {
    // The run is over already; a display that fails now has nothing left to show.
  }
  return exit;
}

}  // namespace periodos
