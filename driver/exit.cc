#include "driver/exit.h"

#include <csignal>
#include <memory>
#include <new>

#include "console/fatal.h"
#include "driver/run.h"

namespace periodos {

namespace {

// Memory kept aside for the end of a run that ran out of it: the report, the last rows of the
// transcript and the last frame still need a little.
constexpr size_t kEndingReserve = 64 * 1024;

// The run failed: the report goes on the screen, unless the screen is what failed.
Exit Failed(Console& console, const FatalError& error) {
  if (error.site == kSiteDisplay) return {Exit::kFailed, 0, error.system_error};
  console.PrintErrorReport(error.code, error.site);
  return {Exit::kFailed};
}

// Runs to "TElos", or to whatever stops the run first, and says how the process leaves.
Exit RunUntilStopped(Console& console, Expander& expander) {
  auto reserve = std::make_unique<char[]>(kEndingReserve);
  try {
    Run(console, expander);
    console.EndRun();
    return {Exit::kFinished};
  } catch (const FatalError& error) {
    return Failed(console, error);
  } catch (const std::bad_alloc&) {
    reserve.reset();
    return Failed(console, {kOutOfMemory, kSiteMemory});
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
  } catch (const FatalError& error) {
    // The run is over already; a screen that fails now has nothing left to show.
    if (!exit.screen_error) exit.screen_error = error.system_error;
  } catch (const Terminated& terminated) {
    // A terminal that stalled through the end, and a signal to end meanwhile.
    if (!exit.signal) exit.signal = terminated.signal_number;
  }
  return exit;
}

}  // namespace periodos
