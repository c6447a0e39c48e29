// What the periods of one base's fractions are, counted as the walk over the base goes.
#pragma once

#include <map>
#include <string>
#include <vector>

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

// Counts each fraction of the base as it is done. The counts stand in arrays indexed by the
// period length, so that a fraction costs two increments without a branch; the summary is
// read off them at the end.
class SummaryTally : public FractionSink {
 public:
  // For the fractions n/denominator.
  SummaryTally(int base, int denominator);
  void FractionDone(int numerator, const Expansion& fraction, int position) override;
  // The counts of the fractions done so far.
  BaseSummary Summary() const;

 private:
  void KeepFirstPeriod(const Expansion& first);

  BaseSummary summary_;
  // Per PeriodLength, 0 for the terminating ones: the fractions, and those of them that have no
  // digits before their period.
  std::vector<int> fractions_;
  std::vector<int> purely_periodic_;
};

}  // namespace periodos
