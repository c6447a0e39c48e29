#include "output/summary_tally.h"

namespace periodos {

SummaryTally::SummaryTally(int base, int denominator)
    : fractions_(denominator, 0), purely_periodic_(denominator, 0) {
  summary_.base = base;
}

void SummaryTally::FractionDone(int numerator, const Expansion& fraction, int position) {
  if (numerator == 1) KeepFirstPeriod(fraction);
  summary_.rotations += position != 0;
  int length = fraction.period_length;
  ++fractions_[length];
  // A terminating fraction has at least its closing "0", and its PeriodLength is 0.
  purely_periodic_[length] += fraction.digit_string.size() == static_cast<size_t>(length);
}

void SummaryTally::KeepFirstPeriod(const Expansion& first) {
  if (first.terminating()) return;
  int length = first.period_length;
  summary_.first_period_length = length;
  summary_.first_period =
      std::string(first.digit_string.substr(first.digit_string.size() - length));
}

BaseSummary SummaryTally::Summary() const {
  BaseSummary summary = summary_;
  summary.terminating = fractions_[0];
  for (int length = 1; length < static_cast<int>(fractions_.size()); ++length) {
    if (!fractions_[length]) continue;
    summary.period_lengths[length] = fractions_[length];
    summary.with_digits_before += fractions_[length] - purely_periodic_[length];
    // A purely periodic fraction's remainders are numerators of the same cycle, so each cycle
    // of length L holds exactly L of them.
    if (purely_periodic_[length]) summary.cycles[length] = purely_periodic_[length] / length;
  }
  return summary;
}

}  // namespace periodos
