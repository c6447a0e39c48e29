/*
 * Checks the number theory against fixed tables and against the long division. The tables cover
 * factors, totients, orders, powers and predictions. The last two tests take LiteralDivision as
 * the reference, first for the lengths in every teaching base and then for the remainders in base
 * 10.
 */
#include "engine/number_theory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/digits.h"
#include "engine/literal_division.h"

namespace periodos {
namespace {

// 1 has no primes at all, 8192 is a single high power, and 9967 is a prime that the trial loop
// never divides, so it comes from the leftover.
TEST(NumberTheoryTest, Factorizations) {
  struct Case {
    int n;
    std::vector<PrimePower> primes;
  } cases[] = {
      {1, {}},
      {2, {{2, 1}}},
      {12, {{2, 2}, {3, 1}}},
      {1000, {{2, 3}, {5, 3}}},
      {8192, {{2, 13}}},
      {9801, {{3, 4}, {11, 2}}},
      {9967, {{9967, 1}}},
      {9999, {{3, 2}, {11, 1}, {101, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Factorize(c.n), c.primes) << c.n;
}

// The order of 2 modulo 9967 is 4983, half the totient 9966, so the two cannot be confused
// unnoticed. For base 3 modulo 2 the first power is already 1, and the order is 1.
TEST(NumberTheoryTest, TotientsAndOrders) {
  struct Case {
    int n, totient, base, order;
  } cases[] = {
      {7, 6, 10, 6},       {3, 2, 10, 1},          {13, 12, 10, 6},       {9, 6, 2, 6},
      {9999, 6000, 10, 4}, {9967, 9966, 10, 9966}, {9967, 9966, 2, 4983}, {2, 1, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Totient(c.n), c.totient) << c.n;
    EXPECT_EQ(MultiplicativeOrder(c.base, c.n), c.order) << c.base << " mod " << c.n;
  }
  // Each power is the one before times 10, modulo 7: 3, then 30 gives 2, then 20 gives 6. The
  // sixth is 1, which matches the order 6 above.
  EXPECT_EQ(PowersModulo(10, 7, 6), (std::vector<int>{3, 2, 6, 4, 5, 1}));
  EXPECT_EQ(PowersModulo(8, 3, 2), (std::vector<int>{2, 1}));
}

// For 36 in base 6 both shared primes need two digits, and the digits before are still 2, not 4.
// The pair 4 and 8 has a base with the higher power, where the need rounds up to one digit.
TEST(NumberTheoryTest, PredictionsFromThePrimes) {
  struct Case {
    int denominator, base;
    std::vector<int> shared_needs;  // ceil(e/f) per shared prime
    int digits_before, rest, totient, period;
  } cases[] = {
      {7, 10, {}, 0, 7, 6, 6},            // purely periodic
      {12, 10, {2}, 2, 3, 2, 1},          // 12 = 2^2 * 3, 10 = 2 * 5: 0.08(3)
      {8, 10, {3}, 3, 1, 1, 0},           // terminates: 0.125
      {4, 8, {1}, 1, 1, 1, 0},            // 2^2 against 2^3: one digit, 0.2
      {36, 6, {2, 2}, 2, 1, 1, 0},        // 2^2 3^2 against 2 3: 0.01
      {9, 3, {2}, 2, 1, 1, 0},            // 0.01
      {14, 10, {1}, 1, 7, 6, 6},          // 0.0(714285)
      {9999, 9, {1}, 1, 1111, 1000, 50},  // 3^2 * 11 * 101 against 3^2
      {2, 3, {}, 0, 2, 1, 1},             // 0.(1)
  };
  for (const Case& c : cases) {
    PeriodPrediction prediction = PredictPeriod(c.denominator, c.base);
    std::string name = std::to_string(c.denominator) + " base " + std::to_string(c.base);
    std::vector<int> needs;
    for (const SharedPrime& shared : prediction.shared) needs.push_back(shared.DigitsNeeded());
    EXPECT_EQ(needs, c.shared_needs) << name;
    EXPECT_EQ(prediction.digits_before, c.digits_before) << name;
    EXPECT_EQ(prediction.rest, c.rest) << name;
    EXPECT_EQ(prediction.totient, c.totient) << name;
    EXPECT_EQ(prediction.period, c.period) << name;
    // The table has no column for termination: period 0 stands for it, since a repeating expansion
    // has a period of at least 1.
    EXPECT_EQ(prediction.Terminates(), c.period == 0) << name;
  }
}

// The primes foretell exactly what the long division of 1/B then does.
TEST(NumberTheoryTest, PredictionsAgreeWithTheLongDivision) {
  // One object serves all pairs, so each DivideLiterally call has to replace the results of the
  // pair before.
  auto division = std::make_unique<LiteralDivision>();
  std::vector<int> denominators;
  for (int b = 2; b <= 600; ++b) denominators.push_back(b);
  // Single large denominators stand in for the range above 600: among them the powers 1024, 6561
  // and 8192, and the prime 9967 with its long periods.
  for (int b : {941, 1024, 3278, 6561, 8192, 9587, 9800, 9967, 9999}) denominators.push_back(b);
  for (int denominator : denominators) {
    for (int base = 2; base <= kLastTeachingBase; ++base) {
      DivideLiterally(*division, 1, denominator, base);
      PeriodPrediction prediction = PredictPeriod(denominator, base);
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      // The division ends at remainder 0 exactly when the expansion terminates.
      ASSERT_EQ(prediction.Terminates(), division->remainder == 0) << name;
      ASSERT_EQ(prediction.digits_before, division->DigitsBeforePeriod()) << name;
      ASSERT_EQ(prediction.period, division->PeriodLength()) << name;
      if (!prediction.Terminates()) {
        // The order of an element divides the size of its group, here phi(B'). A terminating 1/B
        // has period 0, by which the modulo could not be taken, so the check stays inside the
        // condition.
        ASSERT_EQ(prediction.totient % prediction.period, 0) << name;
      }
    }
  }
}

// With no prime in common, the powers of the base are the remainders that 1/B leaves.
TEST(NumberTheoryTest, PowersAreTheRemaindersOfOneOverB) {
  auto division = std::make_unique<LiteralDivision>();
  for (int denominator : {7, 13, 17, 21, 97}) {
    DivideLiterally(*division, 1, denominator, 10);
    std::vector<int> remainders;
    // The division of 1/B starts from remainder 1, so after digit k the remainder is 10^k mod B.
    // That is why next_remainder is compared, and why the powers start at 10^1.
    for (const DivisionStep& step : division->steps) remainders.push_back(step.next_remainder);
    EXPECT_EQ(PowersModulo(10, denominator, static_cast<int>(remainders.size())), remainders)
        << denominator;
  }
}

}  // namespace
}  // namespace periodos
