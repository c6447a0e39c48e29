/*
 * Predicts the shape of 1/B from prime factors alone. PredictPeriod factors the denominator and
 * the base, divides the shared primes out of the denominator, and takes the totient and the order
 * from what is left.
 */
#include "engine/number_theory.h"

#include <algorithm>

namespace periodos {

std::vector<PrimePower> Factorize(int n) {
  std::vector<PrimePower> primes;
  for (int p = 2; p * p <= n; ++p) {
    if (n % p != 0) continue;
    int exponent = 0;
    for (; n % p == 0; n /= p) ++exponent;
    primes.push_back({p, exponent});
  }
  // Whatever is left has no prime factor up to its own square root, so it is itself prime.
  if (n > 1) primes.push_back({n, 1});
  return primes;
}

int Totient(int n) {
  int phi = n;
  // Dividing first is exact, as the prime still divides phi, and keeps the product small: 12 goes
  // to 6, then 4.
  for (const PrimePower& power : Factorize(n)) phi = phi / power.prime * (power.prime - 1);
  return phi;
}

int MultiplicativeOrder(int base, int modulus) {
  int order = 1;
  // Would not end for a base that shares a prime with the modulus, nor for modulus 1, where the
  // powers are 0; hence the test of Terminates() in PredictPeriod.
  for (int power = base % modulus; power != 1; power = power * base % modulus) ++order;
  return order;
}

std::vector<int> PowersModulo(int base, int modulus, int count) {
  std::vector<int> powers;
  for (int k = 1, power = base % modulus; k <= count; ++k, power = power * base % modulus) {
    powers.push_back(power);
  }
  return powers;
}

PeriodPrediction PredictPeriod(int denominator, int base) {
  PeriodPrediction prediction;
  prediction.denominator_primes = Factorize(denominator);
  prediction.base_primes = Factorize(base);
  prediction.rest = denominator;
  for (const PrimePower& power : prediction.denominator_primes) {
    for (const PrimePower& of_base : prediction.base_primes) {
      if (of_base.prime != power.prime) continue;
      SharedPrime shared{power.prime, power.exponent, of_base.exponent};
      prediction.shared.push_back(shared);
      // The largest need counts, not the sum, because the same digits serve all shared primes.
      prediction.digits_before = std::max(prediction.digits_before, shared.DigitsNeeded());
      for (int e = 0; e < power.exponent; ++e) prediction.rest /= power.prime;
    }
  }
  prediction.totient = Totient(prediction.rest);
  if (!prediction.Terminates()) prediction.period = MultiplicativeOrder(base, prediction.rest);
  return prediction;
}

}  // namespace periodos
