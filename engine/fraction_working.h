// The fraction of a written expansion, worked out as the textbook does it: let x be the number,
// multiply it by b^k and by b^(k+m), subtract, divide and reduce.
#pragma once

#include "engine/big_number.h"
#include "engine/written_expansion.h"

namespace periodos {

// Every number of the working, for x = 2.29(54) in base 10: k = 2, m = 2; 100x = 229.(54) and
// 10000x = 22954.(54); 10000x - 100x = 22954 - 229 = 22725 = 9900x; x = 22725/9900, and
// gcd(22725, 9900) = 225 gives x = 101/44. Without a period, m is 0 and x = (b^k x)/b^k.
struct FractionWorking {
  WrittenExpansion x;  // the expansion worked on
  int base = 10;
  int k = 0;                      // the digits before the period
  int m = 0;                      // the digits of the period; 0 when there is none
  BigNumber power_k;              // b^k
  BigNumber power_k_plus_m;       // b^(k+m); b^k again without a period
  BigNumber whole_times_k;        // the whole part of b^k x: the digits of x up to its period
  BigNumber whole_times_k_m;      // the whole part of b^(k+m) x: those and one period more
  BigNumber difference;           // (b^(k+m) - b^k) x, a whole number; b^k x without a period
  BigNumber denominator;          // b^k (b^m - 1) = b^(k+m) - b^k; b^k without a period
  BigNumber divisor;              // the greatest common divisor of the difference and denominator
  BigNumber numerator_reduced;    // N: the difference divided by it
  BigNumber denominator_reduced;  // D: the denominator divided by it, 1 for a whole number
  WrittenExpansion shortest;      // the same number as the long division of N/D writes it

  bool HasPeriod() const { return m > 0; }
  bool Whole() const { return denominator_reduced == BigNumber(1); }
};

// The working for `x`, read in `base` (2 to 16).
FractionWorking WorkOutFraction(const WrittenExpansion& x, int base);

}  // namespace periodos
