// The long division and the comparison exactly as written by hand, one remainder after the
// other and one window after the other: every step kept, for the modes that show them, and the
// reference that the program's Expander is tested and measured against.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/expansion_parts.h"
#include "engine/remainder_table.h"

namespace periodos {

// One step of the division as done by hand.
struct DivisionStep {
  int remainder;       // the remainder the step starts from
  int product;         // that remainder times the base
  int digit;           // the product divided by the denominator
  int next_remainder;  // what is left of the product
};

// The state one division leaves behind.
struct LiteralDivision {
  RemainderTable remainder_table{};
  std::string digit_string;         // the digits up to the end of the first full period
  int digit_count = 0;              // the digits produced from nonzero remainders
  int remainder = 0;                // the final remainder, the one met twice
  std::vector<DivisionStep> steps;  // one for each digit of the digit string

  // The digits in the period, 0 for a terminating expansion.
  int PeriodLength() const { return digit_count + 1 - remainder_table[remainder]; }
  // The 1-based step that the final remainder first started: the last step's new remainder
  // comes back to it, and the digits repeat from there. The step of remainder 0 for a
  // terminating expansion.
  int RepeatStep() const { return remainder_table[remainder]; }
  // The digits before the period; every digit when the expansion terminates.
  int DigitsBeforePeriod() const { return RepeatStep() - 1; }
  // The digits before the period, and the period.
  ExpansionParts Parts() const {
    return SplitExpansion(digit_string, PeriodLength(), remainder == 0);
  }
};

// The digit count to 0, the table entries 0 to B - 1 cleared, then the division of
// numerator/denominator in `base` until a remainder repeats.
void DivideLiterally(LiteralDivision& division, int numerator, int denominator, int base);

// The steps of the division as written by hand: a terminating one ends at the remainder 0, without
// the step from it that gives the result files their closing "0".
std::span<const DivisionStep> HandSteps(const LiteralDivision& division);

// The steps of the period in the order the division meets them, the wheel of remainders and
// digits; none when the expansion terminates.
std::span<const DivisionStep> PeriodSteps(const LiteralDivision& division);

// The 1-based place of `remainder` among the remainders that start the steps of the period:
// where the digits of remainder/B start in it; 0 when it is not among them.
int PlaceInPeriod(const LiteralDivision& division, int remainder);

// The period of the division written twice: what the comparison keeps of the division of 1/B.
std::string PeriodTwice(const LiteralDivision& division);

// The first start position at which `first_period_twice` spells `digit_string`, trying every
// start of the period in turn; never for numerator 1, nor for digits of another length. 0 when
// none matches.
int FindPositionLiterally(int numerator, const std::string& digit_string,
                          const std::string& first_period_twice);

}  // namespace periodos
