// Why 1/B terminates, is mixed or is purely periodic in a base, told by primes alone: the
// predictions that the lesson page sets beside the long division.
#pragma once

#include <vector>

namespace periodos {

// A prime and how often it divides a number.
struct PrimePower {
  int prime;
  int exponent;
  bool operator==(const PrimePower&) const = default;
};

// The primes of n >= 1 in increasing order; none for 1.
std::vector<PrimePower> Factorize(int n);

// Euler's phi: how many of 1 to n share no prime with n.
int Totient(int n);

// The smallest k >= 1 with base^k = 1 modulo `modulus`, for a modulus above 1 that shares no
// prime with the base.
int MultiplicativeOrder(int base, int modulus);

// base^1, base^2, ..., base^count, each modulo `modulus`.
std::vector<int> PowersModulo(int base, int modulus, int count);

// A prime of B that divides the base too: B has p^e, the base p^f.
struct SharedPrime {
  int prime;
  int in_denominator;  // e
  int in_base;         // f
  // ceil(e/f): the digits it needs before 1/B can repeat or end.
  int DigitsNeeded() const { return (in_denominator + in_base - 1) / in_base; }
};

// What the primes of B and of the base foretell about 1/B.
struct PeriodPrediction {
  std::vector<PrimePower> denominator_primes;
  std::vector<PrimePower> base_primes;
  std::vector<SharedPrime> shared;
  // The largest ceil(e/f) over the shared primes: the digits before the period, or every digit
  // when 1/B terminates.
  int digits_before = 0;
  int rest = 1;     // B': B without its shared primes
  int totient = 1;  // phi(B')
  int period = 0;   // the order of the base modulo B'; 0 when 1/B terminates

  // Every prime of B divides the base.
  bool Terminates() const { return rest == 1; }
};

PeriodPrediction PredictPeriod(int denominator, int base);

}  // namespace periodos
