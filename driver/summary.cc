/*
 * Counts how the fractions n/B behave in each base, the numerator walk feeding a tally, and writes
 * the counts to a descriptor one denominator at a time.
 */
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
  // The tally is new for each call, while the caller's expander serves base after base.
  SummaryTally tally(base, denominator);
  NumeratorLoop(expander, interrupts, denominator, base, {&tally});
  return tally.Summary();
}

Ending RunSummary(const std::vector<int>& denominators, const std::vector<int>& bases,
                  SummaryFormat format, Interrupts& interrupts, int fd) {
  bool table = format == SummaryFormat::kTable;
  auto summarize = [&] {
    auto expander = std::make_unique<Expander>();
    if (!table) WriteAll(fd, SummaryHeadingRow(format), kSiteStandardOutput);
    for (size_t i = 0; i < denominators.size(); ++i) {
      // The rows of a denominator are gathered before any is written, so a walk cut short leaves
      // no part of them in the output.
      std::vector<BaseSummary> rows;
      for (int base : bases) {
        rows.push_back(SummarizeBase(*expander, interrupts, denominators[i], base));
      }
      // A blank line goes before each table but the first.
      std::string text = table ? (i ? "\n" : "") + SummaryTable(denominators[i], rows)
                               : SummaryRows(format, denominators[i], rows);
      WriteAll(fd, text, kSiteStandardOutput);
    }
    if (table) WriteAll(fd, "\n" + SummaryNote(), kSiteStandardOutput);
    return Ending();
  };
  auto failed = [](const FatalError& error) {
    return OutputFailed(error, _("cannot write the summary: %s"));
  };
  return RunToEnding(summarize, failed);
}

}  // namespace periodos
