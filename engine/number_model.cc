/*
 * Works out fractions by gcds, totients and multiplicative orders instead of dividing step by
 * step. Both entry points first strip from the denominator what it shares with the base, because
 * Order ends only when the two are prime to each other, and then take the period lengths from
 * Order. ModelBase counts over the divisors of the stripped denominator, while ModelFraction
 * computes each digit on its own from a power of the base.
 */
#include "engine/number_model.h"

#include <numeric>

#include "engine/digits.h"

namespace periodos {

namespace {

// Squares the base once per bit of the exponent and multiplies in the squares whose bit is set.
// The start value 1 % modulus makes modulus 1 give 0.
long long PowMod(long long base, int exponent, long long modulus) {
  long long result = 1 % modulus;
  for (base %= modulus; exponent > 0; exponent >>= 1, base = base * base % modulus) {
    if (exponent & 1) result = result * base % modulus;
  }
  return result;
}

// The multiplicative order of `base` modulo `modulus` > 1, which is prime to it.
int Order(int base, int modulus) {
  int order = 1;
  for (long long power = base % modulus; power != 1; power = power * base % modulus) ++order;
  return order;
}

int Totient(int n) {
  int totient = n;
  for (int p = 2; p * p <= n; ++p) {
    if (n % p) continue;
    while (n % p == 0) n /= p;
    // Takes away the share of multiples of p: 12 goes to 6 for 2, then to 4 for 3.
    totient -= totient / p;
  }
  if (n > 1) totient -= totient / n;
  return totient;
}

}  // namespace

ModelledBase ModelBase(int denominator, int base) {
  int coprime = denominator;  // B'
  // One gcd may not be enough: 12 in base 10 goes to 6 and only then to 3.
  for (int g = std::gcd(coprime, base); g > 1; g = std::gcd(coprime, base)) coprime /= g;
  ModelledBase model;
  // n/B terminates when n is a multiple of B'. For 12 in base 10 these are 3, 6 and 9, so 12 / 3 -
  // 1 = 3; two more are purely periodic and 6 mixed.
  model.terminating = denominator / coprime - 1;
  model.purely_periodic = coprime - 1;
  model.mixed = denominator - 1 - model.terminating - model.purely_periodic;
  for (int d = 2; d <= coprime; ++d) {
    if (coprime % d) continue;
    int length = Order(base, d);
    // Added up, since divisors can share an order: for 21 in base 10, d = 7 gives one cycle of
    // length 6 and d = 21 gives two.
    model.cycles[length] += Totient(d) / length;
  }
  bool one_purely_periodic = coprime == denominator;
  // 1/B is no rotation of itself, so it is taken off when it lies in the cycle; a mixed 1/B does
  // not.
  if (coprime > 1) model.rotations = Order(base, coprime) - one_purely_periodic;
  model.other_cycles = model.purely_periodic - model.rotations - one_purely_periodic;
  return model;
}

ModelledFraction ModelFraction(int numerator, int denominator, int base) {
  int reduced = denominator / std::gcd(numerator, denominator);
  int before_period = 0;
  for (int g = std::gcd(reduced, base); g > 1; g = std::gcd(reduced, base)) {
    reduced /= g;
    ++before_period;
  }
  ModelledFraction model;
  if (reduced > 1) model.period = Order(base, reduced);
  // A terminating fraction gets one digit more, its period "0": 1/8 in base 10 becomes 1250.
  int length = before_period + (model.period ? model.period : 1);
  for (int k = 1; k <= length; ++k) {
    long long remainder = numerator * PowMod(base, k - 1, denominator) % denominator;
    model.digits += DigitCharacter(static_cast<int>(remainder * base / denominator));
  }
  return model;
}

}  // namespace periodos
