// The summary of a denominator: per base, how its fractions fall and what their periods are.
#pragma once

#include <string>
#include <vector>

#include "output/summary_tally.h"

namespace periodos {

// How --summary writes: tables for the terminal, or rows for a spreadsheet.
enum class SummaryFormat { kTable, kCsv, kTsv };

// The tables of n/denominator, a row for each base: how the fractions fall, then their cycles
// and periods. Every line fits in 80 columns, counted in characters.
std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases);

// What the columns of the tables mean, once after the last denominator.
std::string SummaryNote();

// The heading row of the rows for a spreadsheet.
std::string SummaryHeadingRow(SummaryFormat format);

// A row for each base of n/denominator, its fields parted as `format` parts them.
std::string SummaryRows(SummaryFormat format, int denominator,
                        const std::vector<BaseSummary>& bases);

}  // namespace periodos
