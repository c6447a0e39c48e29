// What the periods of one base's fractions are, counted as the walk over the base goes.
#pragma once

#include <map>
#include <string>

#include "engine/numerator_loop.h"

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

// Counts each fraction of the base as it is done.
class SummaryTally : public FractionSink {
 public:
  explicit SummaryTally(int base) { summary_.base = base; }
  void FractionDone(int numerator, const Expansion& fraction, int position) override;
  // The counts of the fractions done so far.
  BaseSummary Summary() const;

 private:
  BaseSummary summary_;
  std::map<int, int> purely_periodic_;  // period length -> purely periodic fractions with it
};

}  // namespace periodos
