#include "driver/summary.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/numerator_loop.h"
#include "output/summary_table.h"
#include "system/catalog.h"
#include "system/formatted.h"
#include "system/write_all.h"

namespace periodos {

BaseSummary SummarizeBase(Expander& expander, Interrupts& interrupts, int denominator, int base) {
  SummaryTally tally(base, denominator);
  NumeratorLoop(expander, interrupts, denominator, base, {&tally});
  return tally.Summary();
}

Ending RunSummary(const std::vector<int>& denominators, const std::vector<int>& bases,
                  Interrupts& interrupts, int fd) {
  auto summarize = [&] {
    auto expander = std::make_unique<Expander>();
    for (int denominator : denominators) {
      std::vector<BaseSummary> rows;
      for (int base : bases)
        rows.push_back(SummarizeBase(*expander, interrupts, denominator, base));
      std::string table =
          (denominator == denominators.front() ? "" : "\n") + SummaryTable(denominator, rows);
      WriteAll(fd, table, kSiteStandardOutput);
    }
    return Ending();
  };
  auto failed = [](const FatalError& error) {
    std::string words = error.site == kSiteMemory ? FailureInWords(error)
                                                  : Formatted(_("cannot write the summary: %s"),
                                                              std::strerror(error.system_error));
    return Ending(Ending::kFailed, 0, Said(words));
  };
  return RunToEnding(summarize, failed);
}

}  // namespace periodos
