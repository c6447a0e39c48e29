// The summary of a denominator: per base, what the periods of its fractions are.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace periodos {

struct BaseSummary {
  int base = 0;
  int first_period_length = 0;        // of 1/B; 0 when 1/B terminates
  std::string first_period;           // the period of 1/B, its digits
  int rotations = 0;                  // fractions whose record names a position in that period
  int terminating = 0;                // fractions that terminate
  int with_digits_before = 0;         // periodic fractions with digits before their period
  std::map<int, int> period_lengths;  // period length -> periodic fractions with it
  std::map<int, int> cycles;          // period length -> cycles of purely periodic fractions
};

// The table for n/denominator, one row per base, as the --summary option prints it.
std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases);

}  // namespace periodos
