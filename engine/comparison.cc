/*
 * Prepares the period of a base's first fraction for lookups, then finds other digit strings in
 * it. Writing the period twice makes each rotation a plain substring.
 */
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
  // Without this return, a terminating fraction's remainder 0 would get position 1: for 1/8 in
  // base 10 it stands at 4, which is also period_start.
  if (period_length == 0) return;
  for (int remainder = 0; remainder < denominator; ++remainder) {
    // Remainders before the period, or never met, come out at 0 or below and are stored as 0.
    int position = table[remainder] - period_start + 1;
    first.positions[remainder] = static_cast<int16_t>(position > 0 ? position : 0);
  }
}

int FindInWindows(std::string_view digit_string, const FirstPeriod& first) {
  std::string_view twice = first.twice;
  // In 142857142857 the string 428571 is found at start 2; 0 means no match.
  for (int start = 1; start <= first.length; ++start) {
    if (twice.substr(start - 1, digit_string.size()) == digit_string) return start;
  }
  return 0;
}

}  // namespace periodos
