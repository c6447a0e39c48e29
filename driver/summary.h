// The summary: per denominator and base, what the periods of the fractions are, computed by
// the same walk that writes the files.
#pragma once

#include <vector>

#include "driver/ending.h"
#include "engine/expansion.h"
#include "output/summary_table.h"
#include "output/summary_tally.h"
#include "system/interrupts.h"

namespace periodos {

// Every fraction n/denominator in `base`.
BaseSummary SummarizeBase(Expander& expander, Interrupts& interrupts, int denominator, int base);

// The tables of each denominator, a row for each of `bases`, written to `fd` as soon as they
// are complete, and what their columns mean after the last one; or, for a spreadsheet, a
// heading row and a row for each denominator and base. Ctrl-C and the signals that end the
// program end it between two fractions.
Ending RunSummary(const std::vector<int>& denominators, const std::vector<int>& bases,
                  SummaryFormat format, Interrupts& interrupts, int fd);

}  // namespace periodos
