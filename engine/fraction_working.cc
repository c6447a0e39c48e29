/*
 * Turns a written expansion into its reduced fraction by reading digit strings as whole numbers.
 * Multiplying x by a power of the base takes no arithmetic here: it only decides how many digits
 * are read.
 */
#include "engine/fraction_working.h"

namespace periodos {

FractionWorking WorkOutFraction(const WrittenExpansion& x, int base) {
  FractionWorking working;
  working.x = x;
  working.base = base;
  working.k = static_cast<int>(x.before.size());
  working.m = static_cast<int>(x.period.size());
  working.power_k = BigNumber::Power(base, working.k);
  working.power_k_plus_m = BigNumber::Power(base, working.k + working.m);
  std::string digits = x.whole + x.before;
  working.whole_times_k = BigNumber::FromDigits(digits, base);
  working.whole_times_k_m = BigNumber::FromDigits(digits + x.period, base);
  // Without a period these copies stand as they are: 57,92 gives 5792 over 100.
  working.difference = working.whole_times_k_m;
  working.denominator = working.power_k_plus_m;
  if (working.HasPeriod()) {
    // b^(k+m) x and b^k x have the same digits after the radix mark: the period, repeated.
    working.difference.Subtract(working.whole_times_k);
    working.denominator.Subtract(working.power_k);
  }
  // The denominator is at least 1, so the divisor is never 0; 0.(0) gives 0 over 9, divisor 9, and
  // so 0/1.
  working.divisor = Gcd(working.difference, working.denominator);
  BigNumber rest;
  Divide(working.difference, working.divisor, &working.numerator_reduced, &rest);
  Divide(working.denominator, working.divisor, &working.denominator_reduced, &rest);
  working.shortest = ShortestForm(x, base);
  return working;
}

}  // namespace periodos
