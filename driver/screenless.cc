/*
 * Runs a page-writing mode through RunToEnding and hands its ending back unchanged, after telling
 * a failure or a stop by a signal on the status line.
 */
#include "driver/screenless.h"

#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

Ending RunWritingPages(const std::function<Ending()>& write, const std::string& page,
                       StatusLine& status) {
  auto failed = [&](const FatalError& error) {
    status.Say("periodos: " + page + ": " + FailureInWords(error));
    return Ending(Ending::kFailed);
  };
  Ending ending = RunToEnding(write, failed);
  if (ending.signal) {
    status.Say("periodos: " + Formatted(_("stopped; %s was not written"), page.c_str()));
  }
  return ending;
}

}  // namespace periodos
