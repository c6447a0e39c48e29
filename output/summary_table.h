// The summary of a denominator: per base, what the periods of its fractions are.
#pragma once

#include <string>
#include <vector>

#include "output/summary_tally.h"

namespace periodos {

// The table for n/denominator, one row per base, as the --summary option prints it.
std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases);

}  // namespace periodos
