#include "driver/summary.h"

#include "driver/fraction.h"

namespace periodos {

BaseSummary SummarizeBase(Expander& expander, Interrupts& interrupts, int denominator, int base) {
  BaseSummary summary;
  summary.base = base;
  expander.BeginBase(denominator, base);
  std::map<int, int> purely_periodic;
  for (int numerator = 1; numerator < denominator; ++numerator) {
    CheckInterrupts(interrupts);
    Expansion fraction = DivideNumerator(expander, numerator);
    int length = fraction.period_length;
    if (numerator == 1 && !fraction.terminating()) {
      summary.first_period_length = length;
      summary.first_period =
          std::string(fraction.digit_string.substr(fraction.digit_string.size() - length));
    }
    if (expander.FindPeriodPositions(numerator, fraction)) ++summary.rotations;
    if (fraction.terminating()) {
      ++summary.terminating;
      continue;
    }
    ++summary.period_lengths[length];
    if (fraction.digit_string.size() > static_cast<size_t>(length)) {
      ++summary.with_digits_before;
    } else {
      ++purely_periodic[length];
    }
  }
  // A purely periodic fraction's remainders are numerators of the same cycle, so each cycle of
  // length L holds exactly L of them.
  for (const auto& [length, count] : purely_periodic) summary.cycles[length] = count / length;
  return summary;
}

}  // namespace periodos
