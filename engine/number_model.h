// Fractions by number theory instead of division: a second model that the divisions are
// checked against. Tests only.
#pragma once

#include <string>

namespace periodos {

struct ModelledFraction {
  std::string digits;  // the DigitString: digits before the period, one period ("0" if none)
  int period = 0;      // PeriodLength: 0 for a terminating expansion
};

// n/B in base b: the digits before the period come from the factors that B / gcd(n, B) shares
// with b, the period from the order of b modulo what is left, and digit k from the remainder
// n * b^(k-1) mod B that stands before it.
ModelledFraction ModelFraction(int numerator, int denominator, int base);

}  // namespace periodos
