/*
 * Writes whole numbers as text by repeated division, which yields the lowest digit first.
 */
#include "engine/digits.h"

#include <algorithm>

namespace periodos {

std::string WholeNumberInBase(long long value, int base) {
  std::string digits;
  // The body runs once even for 0, which gives "0" and not an empty text.
  do {
    digits += DigitCharacter(static_cast<int>(value % base));
    value /= base;
  } while (value > 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace periodos
