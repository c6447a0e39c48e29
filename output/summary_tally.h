// What the periods of one base's fractions are, counted as the walk over the base goes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/numerator_loop.h"

namespace periodos {

// The B - 1 fractions of one base. They fall into the terminating, the mixed and the purely
// periodic ones; the purely periodic n/B with n > 1 into the rotations of the period of 1/B and
// those on other cycles.
struct BaseSummary {
  int base = 0;
  int first_period_length = 0;        // of 1/B; 0 when 1/B terminates
  std::string first_period;           // the period of 1/B, its digits
  int terminating = 0;                // fractions that terminate
  int mixed = 0;                      // periodic fractions with digits before their period
  int purely_periodic = 0;            // the others, 1/B among them when it is one
  int rotations = 0;                  // n > 1 whose period is that of 1/B from another start
  int other_cycles = 0;               // n > 1, purely periodic on other cycles
  int position_lines = 0;             // records of the result files that name a position
  std::map<int, int> period_lengths;  // period length -> periodic fractions with it
  std::map<int, int> cycles;          // period length -> cycles of purely periodic fractions
};

// Counts each fraction of the base as it is done. The counts stand in arrays indexed by the
// period length, so that a fraction costs a few increments without a branch; the summary is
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
  bool first_purely_periodic_ = false;  // 1/B, which is neither a rotation nor on another cycle
  // Per period length, 0 for the terminating ones: the fractions, and those of them that have no
  // digits before their period.
  std::vector<int> fractions_;
  std::vector<int> purely_periodic_;
};

}  // namespace periodos
