#include "driver/ending.h"

#include <csignal>
#include <cstring>
#include <memory>
#include <new>

#include "console/keyboard.h"
#include "system/catalog.h"
#include "system/formatted.h"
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
  std::string reason = error.site == kSiteMemory ? _("out of memory")
                       : !error.reason.empty()   ? error.reason
                                                 : std::strerror(error.system_error);
  // TRANSLATORS: the reason, then the code and the site of the error report that the screen
  // shows as "Error 61  at pgm-ctr: 104"; "pgm-ctr" is the report's own name for the site.
  return Formatted(_("%s (Error %d at pgm-ctr: %d)"), reason.c_str(), static_cast<int>(error.code),
                   static_cast<int>(error.site));
}

Ending OutputFailed(const FatalError& error, const char* what) {
  if (error.site == kSiteMemory) return Ending(Ending::kFailed, 0, Said(FailureInWords(error)));
  if (error.system_error == EPIPE) return Ending(Ending::kFailed, SIGPIPE);
  return Ending(Ending::kFailed, 0, Said(Formatted(what, std::strerror(error.system_error))));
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
    return failed({kOutOfMemory, kSiteMemory, ENOMEM, {}});
  } catch (const CtrlBreak&) {
    return Ending(Ending::kFailed, SIGINT);
  } catch (const InputEnded&) {
    return Ending(Ending::kInputEnded, 0, Said(_("the input ended before the run was complete")));
  } catch (const Terminated& terminated) {
    return Ending(Ending::kFailed, terminated.signal_number);
  }
}

}  // namespace periodos
