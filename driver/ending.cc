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
  std::string reason = error.site == kSiteMemory ? "out of memory"
                       : !error.reason.empty()   ? error.reason
                                                 : std::strerror(error.system_error);
  return reason + " (Error " + std::to_string(error.code) +
         " at pgm-ctr: " + std::to_string(error.site) + ")";
}

Ending RunToEnding(const std::function<Ending()>& mode,
                   const std::function<Ending(const FatalError&)>& failed) {
  std::unique_ptr<char[]> reserve;
  try {
    // Memory that runs out before the mode even starts is told as well.
    reserve = std::make_unique<char[]>(kEndingReserve);
    return mode();
  } catch (const FatalError& error) {
    return failed(error);
  } catch (const std::bad_alloc&) {
    reserve.reset();
    return failed({kOutOfMemory, kSiteMemory, ENOMEM, {}});
  } catch (const CtrlBreak&) {
    return Ending(Ending::kFailed, SIGINT);
  } catch (const InputEnded&) {
    return Ending(Ending::kInputEnded, 0, Said("the input ended before the run was complete"));
  } catch (const Terminated& terminated) {
    return Ending(Ending::kFailed, terminated.signal_number);
  }
}

}  // namespace periodos
