// The summary of one base, computed by the same engine and steps that write the files.
#pragma once

#include "console/interrupts.h"
#include "engine/expansion.h"
#include "output/summary_table.h"

namespace periodos {

// Every fraction n/denominator in `base`; Ctrl-C and the ending signals are looked at between
// two fractions, as in a batch run.
BaseSummary SummarizeBase(Expander& expander, Interrupts& interrupts, int denominator, int base);

}  // namespace periodos
