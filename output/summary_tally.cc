#include "output/summary_tally.h"

namespace periodos {

SummaryTally::SummaryTally(int base, int denominator)
    : fractions_(denominator, 0), purely_periodic_(denominator, 0) {
  summary_.base = base;
}

void SummaryTally::FractionDone(int numerator, const Expansion& fraction, int position) {
  if (numerator == 1) KeepFirstPeriod(fraction);
  int length = fraction.period_length;
  ++fractions_[length];
  purely_periodic_[length] += fraction.purely_periodic();
  summary_.position_lines += position != 0;
}

void SummaryTally::KeepFirstPeriod(const Expansion& first) {
  if (first.terminating()) return;
  int length = first.period_length;
  summary_.first_period_length = length;
  summary_.first_period = std::string(first.parts().period);
  first_purely_periodic_ = first.purely_periodic();
}

BaseSummary SummaryTally::Summary() const {
  BaseSummary summary = summary_;
  summary.terminating = fractions_[0];
  for (int length = 1; length < static_cast<int>(fractions_.size()); ++length) {
    if (!fractions_[length]) continue;
    summary.period_lengths[length] = fractions_[length];
    summary.mixed += fractions_[length] - purely_periodic_[length];
    summary.purely_periodic += purely_periodic_[length];
    // A purely periodic fraction's remainders are numerators of the same cycle, so each cycle
    // of length L holds exactly L of them.
    if (purely_periodic_[length]) summary.cycles[length] = purely_periodic_[length] / length;
  }
  // Each remainder r of the period of 1/B starts r/B, which is that period read from r's place:
  // the rotations are those remainders, but for 1 when 1/B is purely periodic itself.
  summary.rotations = summary.first_period_length - first_purely_periodic_;
  summary.other_cycles = summary.purely_periodic - summary.rotations - first_purely_periodic_;
  return summary;
}

}  // namespace periodos
