// The long division and the comparison exactly as written by hand, one remainder after the
// other and one window after the other: the reference that the program's Expander is tested
// and measured against. Tests and benchmarks only.
#pragma once

#include <optional>
#include <string>

#include "engine/remainder_table.h"

namespace periodos {

// The state one division leaves behind.
struct LiteralDivision {
  RemainderTable remainder_table{};
  std::string digit_string;  // DigitString
  int digit_count = 0;       // DigitCount
  int remainder = 0;         // the final Remainder

  // PeriodLength: the digits in the period, 0 for a terminating expansion.
  int PeriodLength() const { return digit_count + 1 - remainder_table[remainder]; }
};

// DigitCount to 0, the table entries 0 to B - 1 cleared, then the division of
// numerator/denominator in `base` until a remainder repeats.
void DivideLiterally(LiteralDivision& division, int numerator, int denominator, int base);

// The period of the division written twice: FirstPeriodTwice when it is the division of 1/B.
std::string PeriodTwice(const LiteralDivision& division);

// The first start position at which `first_period_twice` spells `digit_string`, trying every
// start of the period in turn; never for numerator 1, nor for digits of another length.
std::optional<int> FindPositionLiterally(int numerator, const std::string& digit_string,
                                         const std::string& first_period_twice);

}  // namespace periodos
