#include "engine/comparison.h"

namespace periodos {

void StoreFirstPeriod(std::string_view digit_string, int period_length, const RemainderTable& table,
                      int denominator, FirstPeriod& first) {
  std::string_view period = digit_string.substr(digit_string.size() - period_length);
  first.twice.assign(period);
  first.twice.append(period);
  first.length = period_length;
  int period_start = static_cast<int>(digit_string.size()) - period_length + 1;
  first.positions.assign(denominator, 0);
  if (period_length == 0) return;
  for (int remainder = 0; remainder < denominator; ++remainder) {
    int position = table[remainder];
    if (position >= period_start) first.positions[remainder] = position - period_start + 1;
  }
}

int FindPeriodPositions(int numerator, std::string_view digit_string, int final_remainder,
                        const FirstPeriod& first) {
  size_t length = digit_string.size();
  if (numerator == 1 || static_cast<size_t>(first.length) != length) return 0;
  // A purely periodic fraction spells a rotation of the period of 1/B exactly when its own
  // numerator is one of the remainders of that period: both are then the same number.
  if (final_remainder == numerator) return first.positions[numerator];
  std::string_view twice = first.twice;
  for (int start = 1; start <= first.length; ++start) {
    if (twice.substr(start - 1, length) == digit_string) return start;
  }
  return 0;
}

}  // namespace periodos
