// Where the period of n/B lies inside the period of 1/B of the same base.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/remainder_table.h"

namespace periodos {

// The period of 1/B, kept from numerator 1 for the rest of the base.
struct FirstPeriod {
  std::string twice;  // the period written twice; empty when 1/B terminates
  int length = 0;     // its digits, 0 when 1/B terminates
  // Per remainder met in the period of 1/B: the 1-based position of its digit there; else 0.
  std::vector<int16_t> positions;
};

// Keeps the period of 1/B from its division: its digit string and period length, and the
// remainder table that division left.
void StoreFirstPeriod(std::string_view digit_string, int period_length, const RemainderTable& table,
                      int denominator, FirstPeriod& first);

// The first start position at which `first.twice` spells `digit_string`, trying each in turn;
// 0 when none does.
int FindInWindows(std::string_view digit_string, const FirstPeriod& first);

// The 1-based start position at which the period of 1/B, read cyclically, spells the whole
// digit string of numerator/B. Only a digit string exactly as long as that period is compared,
// and numerator 1 never is. The rotations of a shortest period all differ, so at most one
// position matches. 0 when none does. Inline: it is asked for every fraction, and most are
// answered without a look at the digits.
inline int FindPeriodPositions(int numerator, std::string_view digit_string, int final_remainder,
                               const FirstPeriod& first) {
  if (numerator == 1) return 0;
  bool compared = static_cast<size_t>(first.length) == digit_string.size();
  bool purely_periodic = final_remainder == numerator;
  // Seldom: digits before a period, or a terminating fraction, exactly as many as that period.
  if (compared && !purely_periodic) return FindInWindows(digit_string, first);
  // A purely periodic fraction spells a rotation of the period of 1/B exactly when its own
  // numerator is one of the remainders of that period: both are then the same number.
  return compared && purely_periodic ? first.positions[numerator] : 0;
}

}  // namespace periodos
