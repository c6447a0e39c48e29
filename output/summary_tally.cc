#include "output/summary_tally.h"

namespace periodos {

void SummaryTally::FractionDone(int numerator, const Expansion& fraction, int position) {
  int length = fraction.period_length;
  if (numerator == 1 && !fraction.terminating()) {
    summary_.first_period_length = length;
    summary_.first_period =
        std::string(fraction.digit_string.substr(fraction.digit_string.size() - length));
  }
  if (position) ++summary_.rotations;
  if (fraction.terminating()) {
    ++summary_.terminating;
    return;
  }
  ++summary_.period_lengths[length];
  if (fraction.digit_string.size() > static_cast<size_t>(length)) {
    ++summary_.with_digits_before;
  } else {
    ++purely_periodic_[length];
  }
}

BaseSummary SummaryTally::Summary() const {
  BaseSummary summary = summary_;
  // A purely periodic fraction's remainders are numerators of the same cycle, so each cycle of
  // length L holds exactly L of them.
  for (const auto& [length, count] : purely_periodic_) summary.cycles[length] = count / length;
  return summary;
}

}  // namespace periodos
