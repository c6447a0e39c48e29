#include "engine/number_model.h"

#include <numeric>

namespace periodos {

namespace {

long long PowMod(long long base, int exponent, long long modulus) {
  long long result = 1 % modulus;
  for (base %= modulus; exponent > 0; exponent >>= 1, base = base * base % modulus) {
    if (exponent & 1) result = result * base % modulus;
  }
  return result;
}

}  // namespace

ModelledFraction ModelFraction(int numerator, int denominator, int base) {
  int reduced = denominator / std::gcd(numerator, denominator);
  int before_period = 0;
  for (int g = std::gcd(reduced, base); g > 1; g = std::gcd(reduced, base)) {
    reduced /= g;
    ++before_period;
  }
  ModelledFraction model;
  if (reduced > 1) {
    model.period = 1;
    for (long long power = base % reduced; power != 1; power = power * base % reduced) {
      ++model.period;
    }
  }
  int length = before_period + (model.period ? model.period : 1);
  for (int k = 1; k <= length; ++k) {
    long long remainder = numerator * PowMod(base, k - 1, denominator) % denominator;
    model.digits += static_cast<char>('0' + remainder * base / denominator);
  }
  return model;
}

}  // namespace periodos
