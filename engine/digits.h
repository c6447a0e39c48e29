// The digits of the bases that periodos teaches, 0 to 9 and A to F.
#pragma once

#include <string>

#include "engine/ranges.h"

namespace periodos {

// The digit characters of every teaching base, by value.
inline constexpr char kDigitCharacters[] = "0123456789ABCDEF";
static_assert(sizeof kDigitCharacters - 1 == kLastTeachingBase);

// The character of `digit`, 0 to 15: a lookup, for the division's inner loop.
constexpr char DigitCharacter(int digit) {
  return kDigitCharacters[digit];
}

// The value of the digit `c` in `base`, A to F in either case; -1 when it is none.
constexpr int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

// `value` written with the digits of `base`: "101" for 5 in base 2.
std::string WholeNumberInBase(long long value, int base);

}  // namespace periodos
