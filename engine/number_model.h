// Fractions by number theory instead of division: a second model that the divisions are
// checked against. Tests only.
#pragma once

#include <map>
#include <string>

namespace periodos {

struct ModelledFraction {
  std::string digits;  // the digit string: digits before the period, one period ("0" if none)
  int period = 0;      // the period length: 0 for a terminating expansion
};

// n/B in base b: the digits before the period come from the factors that B / gcd(n, B) shares
// with b, the period from the order of b modulo what is left, and digit k from the remainder
// n * b^(k-1) mod B that stands before it.
ModelledFraction ModelFraction(int numerator, int denominator, int base);

// How the fractions n/B, n = 1 to B - 1, of one base fall, counted by number theory. With B'
// the part of B prime to b and B'' the rest: n/B terminates when B / gcd(n, B) divides B'',
// and is purely periodic when it divides B'. The purely periodic ones with the reduced
// denominator d form phi(d) / ord_d(b) cycles of ord_d(b) remainders; the rotations of the
// period of 1/B are the other remainders of the cycle of 1/B.
struct ModelledBase {
  int terminating = 0;
  int mixed = 0;
  int purely_periodic = 0;
  int rotations = 0;
  int other_cycles = 0;
  std::map<int, int> cycles;  // period length -> cycles
};

ModelledBase ModelBase(int denominator, int base);

}  // namespace periodos
