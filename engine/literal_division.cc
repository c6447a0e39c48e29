/*
 * Divides digit by digit until a remainder comes up a second time, and reads the other results off
 * the record this leaves. The remainder table holds the 1-based step that each remainder started,
 * so the entry of the final remainder tells where the period begins, and the views of the steps
 * depend on it. Those views point into the division's own steps and last only until the next
 * division.
 */
#include "engine/literal_division.h"

#include "engine/digits.h"

namespace periodos {

void DivideLiterally(LiteralDivision& division, int numerator, int denominator, int base) {
  division.digit_count = 0;
  ClearRemainderTable(division.remainder_table, denominator - 1);
  auto& table = division.remainder_table;
  std::string& digits = division.digit_string;
  digits.clear();
  division.steps.clear();
  int remainder = numerator;
  // Entry 0 means not yet met, which is why steps count from 1. Each new remainder is below the
  // denominator, so the loop ends after at most as many turns as the denominator.
  while (table[remainder] == 0) {
    table[remainder] = static_cast<int16_t>(division.digit_count + 1);
    int32_t product = remainder * base;
    int32_t digit = product / denominator;
    int32_t next = product - denominator * digit;
    // The step from remainder 0 gets an entry and a digit but is not counted. For 1/4 in base 10
    // the count is 2 and the entry of 0 is 3, so the period length is 2 + 1 - 3 = 0.
    if (remainder != 0) ++division.digit_count;
    division.steps.push_back({remainder, product, digit, next});
    remainder = next;
    digits += DigitCharacter(digit);
  }
  division.remainder = remainder;
}

std::span<const DivisionStep> HandSteps(const LiteralDivision& division) {
  std::span<const DivisionStep> steps = division.steps;
  return division.remainder == 0 ? steps.first(division.DigitsBeforePeriod()) : steps;
}

std::span<const DivisionStep> PeriodSteps(const LiteralDivision& division) {
  if (division.remainder == 0) return {};
  return std::span<const DivisionStep>(division.steps).subspan(division.DigitsBeforePeriod());
}

int PlaceInPeriod(const LiteralDivision& division, int remainder) {
  std::span<const DivisionStep> period = PeriodSteps(division);
  for (size_t k = 0; k < period.size(); ++k) {
    if (period[k].remainder == remainder) return static_cast<int>(k + 1);
  }
  return 0;
}

std::string PeriodTwice(const LiteralDivision& division) {
  int length = division.PeriodLength();
  std::string period = division.digit_string.substr(division.digit_string.size() - length);
  return period + period;
}

int FindPositionLiterally(int numerator, const std::string& digit_string,
                          const std::string& first_period_twice) {
  size_t length = first_period_twice.size() / 2;
  // When 1/B terminates the length is 0, which no digit string of a division has.
  if (numerator == 1 || digit_string.size() != length) return 0;
  for (size_t start = 1; start <= length; ++start) {
    if (first_period_twice.compare(start - 1, length, digit_string) == 0) {
      return static_cast<int>(start);
    }
  }
  return 0;
}

}  // namespace periodos
