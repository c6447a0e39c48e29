#include "engine/expansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace periodos {
namespace {

struct Result {
  std::string digits;
  int period;
  int remainder;
};

Result Expand(Expansion& expansion, int n, int b_denominator, int base) {
  expansion.digit_count = 0;
  ClearRemainderTable(expansion.remainder_table, b_denominator - 1);
  ExpandFraction(expansion, n, b_denominator, base);
  return {expansion.digit_string, PeriodLength(expansion), expansion.remainder};
}

TEST(ExpansionTest, EdgeCases) {
  struct Case {
    int n, denominator, base;
    const char* digits;
    int period;
    bool terminating;
  } cases[] = {
      {1, 3, 2, "01", 2, false},
      {2, 3, 2, "10", 2, false},
      {1, 7, 10, "142857", 6, false},
      {2, 7, 10, "285714", 6, false},
      {6, 7, 10, "857142", 6, false},
      {1, 6, 10, "16", 1, false},
      {2, 6, 10, "3", 1, false},
      {3, 6, 10, "50", 0, true},
      {5, 6, 10, "83", 1, false},
      {1, 12, 10, "083", 1, false},
      {3, 12, 10, "250", 0, true},
      {6, 12, 10, "50", 0, true},
      {9, 12, 10, "750", 0, true},
      {1, 4, 2, "010", 0, true},
      {2, 4, 2, "10", 0, true},
      {3, 4, 2, "110", 0, true},
      {1, 8192, 2, "00000000000010", 0, true},
      {9998, 9999, 10, "9998", 4, false},
      {1, 4, 10, "250", 0, true},
      {1, 2, 10, "50", 0, true},
  };
  auto expansion = std::make_unique<Expansion>();
  for (const Case& c : cases) {
    Result result = Expand(*expansion, c.n, c.denominator, c.base);
    std::string name = std::to_string(c.n) + "/" + std::to_string(c.denominator) + " base " +
                       std::to_string(c.base);
    EXPECT_EQ(result.digits, c.digits) << name;
    EXPECT_EQ(result.period, c.period) << name;
    EXPECT_EQ(result.remainder == 0, c.terminating) << name;
  }
}

TEST(ExpansionTest, TracesLeaveTheirTableEntries) {
  auto expansion = std::make_unique<Expansion>();
  Expand(*expansion, 1, 6, 10);
  EXPECT_EQ(expansion->remainder_table[1], 1);
  EXPECT_EQ(expansion->remainder_table[4], 2);
  EXPECT_EQ(expansion->digit_count, 2);
  EXPECT_EQ(expansion->remainder, 4);

  Expand(*expansion, 1, 4, 2);
  EXPECT_EQ(expansion->remainder_table[1], 1);
  EXPECT_EQ(expansion->remainder_table[2], 2);
  EXPECT_EQ(expansion->remainder_table[0], 3);
  EXPECT_EQ(expansion->digit_count, 2);
  EXPECT_EQ(expansion->remainder, 0);
}

TEST(ExpansionTest, LargeProductsAndLongPeriods) {
  auto expansion = std::make_unique<Expansion>();
  EXPECT_EQ(Expand(*expansion, 3277, 3278, 10).period, 148);
  Result result = Expand(*expansion, 1, 9967, 10);
  EXPECT_EQ(result.period, 9966);
  EXPECT_EQ(result.digits.size(), 9966u);
}

TEST(ExpansionTest, TouchesOnlyEntriesBelowTheDenominator) {
  auto expansion = std::make_unique<Expansion>();
  expansion->remainder_table.fill(-7);
  for (int n = 1; n < 50; ++n) Expand(*expansion, n, 50, 3);
  for (int i = 50; i < kRemainderTableSize; ++i) ASSERT_EQ(expansion->remainder_table[i], -7);
}

long long PowMod(long long base, int exponent, long long modulus) {
  long long result = 1 % modulus;
  for (base %= modulus; exponent > 0; exponent >>= 1, base = base * base % modulus) {
    if (exponent & 1) result = result * base % modulus;
  }
  return result;
}

// Digit k of n/B by a second route: the remainder before it is n * b^(k-1) mod B.
int DigitAt(int n, int denominator, int base, int k) {
  long long remainder = n * PowMod(base, k - 1, denominator) % denominator;
  return static_cast<int>(remainder * base / denominator);
}

// Digits before the period: the smallest t with B / gcd(B, b^t) prime to b.
int PrePeriod(int denominator, int base, int* coprime_part) {
  int t = 0;
  int rest = denominator;
  for (int g = std::gcd(rest, base); g > 1; g = std::gcd(rest, base)) {
    rest /= g;
    ++t;
  }
  *coprime_part = rest;
  return t;
}

// The multiplicative order of b modulo m (1 when m is 1, meaning a terminating expansion).
int Order(int base, int m) {
  if (m == 1) return 1;
  int order = 1;
  for (long long power = base % m; power != 1; power = power * base % m) ++order;
  return order;
}

TEST(ExpansionTest, AgreesWithNumberTheoryAcrossDenominatorsAndBases) {
  auto expansion = std::make_unique<Expansion>();
  for (int denominator = 3; denominator <= 400; denominator += (denominator < 120 ? 1 : 37)) {
    for (int base = 2; base <= 10; ++base) {
      for (int n = 1; n < denominator; ++n) {
        Result result = Expand(*expansion, n, denominator, base);
        int g = std::gcd(n, denominator);
        int coprime_part;
        int pre = PrePeriod(denominator / g, base, &coprime_part);
        int period = Order(base, coprime_part);
        bool terminating = coprime_part == 1;
        std::string name =
            std::to_string(n) + "/" + std::to_string(denominator) + " base " + std::to_string(base);
        ASSERT_EQ(result.remainder == 0, terminating) << name;
        ASSERT_EQ(result.period, terminating ? 0 : period) << name;
        ASSERT_EQ(result.digits.size(), static_cast<size_t>(pre + period)) << name;
        for (int k = 1; k <= pre + period; ++k) {
          ASSERT_EQ(result.digits[k - 1] - '0', DigitAt(n, denominator, base, k))
              << name << " @" << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace periodos
