#include "driver/ending.h"

#include <csignal>
#include <cstring>
#include <memory>
#include <new>

#include "console/keyboard.h"
#include "system/interrupts.h"

namespace periodos {

namespace {

// Memory kept aside for the end of a mode that ran out of it: the report, the last rows of the
// transcript and the last frame still need a little.
constexpr size_t kEndingReserve = 64 * 1024;

}  // namespace

std::string Said(const std::string& text) {
  return "periodos: " + text + "\n";
}

std::string FailureInWords(const FatalError& error) {
  std::string reason =
      error.site == kSiteMemory ? "out of memory" : std::strerror(error.system_error);
  return reason + " (Error " + std::to_string(error.code) +
         " at pgm-ctr: " + std::to_string(error.site) + ")";
}

Ending RunToEnding(const std::function<Ending()>& mode,
                   const std::function<Ending(const FatalError&)>& failed) {
  // Memory may be short already, as for the closing steps of a mode that ran out of it: without
  // the reserve, the mode still runs and any failure of it still becomes its ending.
  std::unique_ptr<char[]> reserve(new (std::nothrow) char[kEndingReserve]);
  try {
    return mode();
  } catch (const FatalError& error) {
    return failed(error);
  } catch (const std::bad_alloc&) {
    reserve.reset();
    return failed({kOutOfMemory, kSiteMemory, ENOMEM});
  } catch (const CtrlBreak&) {
    return Ending(Ending::kFailed, SIGINT);
  } catch (const InputEnded&) {
    return Ending(Ending::kInputEnded, 0, Said("the input ended before the run was complete"));
  } catch (const Terminated& terminated) {
    return Ending(Ending::kFailed, terminated.signal_number);
  }
}

}  // namespace periodos
