/*
 * Checks the fast expander against the plain long division, one numerator at a time. CheckBase
 * runs both engines over a whole base and also checks FindPeriodPositions against a simple text
 * search. The numerators must go up from 1, because the first one fills the complete table and the
 * stored period that the later ones are compared with.
 */
#include "engine/base_expander.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/comparison.h"

namespace periodos {
namespace {

// `fast` keeps a reference to `table`, so `table` must be declared before it and both must stay
// together in one object.
struct Engines {
  Expansion literal;
  RemainderTable table{};
  BaseExpander fast{table};
  FirstPeriod first;
};

// Every numerator of one base through both engines: the same digits, counts, remainders and
// period lengths, and the same positions as a plain search of the doubled period.
void CheckBase(Engines& engines, int denominator, int base) {
  engines.fast.BeginBase(denominator, base);
  std::string period;
  for (int n = 1; n < denominator; ++n) {
    Expansion& literal = engines.literal;
    literal.digit_count = 0;
    ClearRemainderTable(literal.remainder_table, denominator - 1);
    ExpandFraction(literal, n, denominator, base);
    FractionDigits fast = engines.fast.Expand(n);
    std::string name =
        std::to_string(n) + "/" + std::to_string(denominator) + " base " + std::to_string(base);
    ASSERT_EQ(fast.digit_string, literal.digit_string) << name;
    ASSERT_EQ(fast.digit_count, literal.digit_count) << name;
    ASSERT_EQ(fast.remainder, literal.remainder) << name;
    ASSERT_EQ(fast.period_length, PeriodLength(literal)) << name;
    // Positions count from 1. For 1/6 in base 10 the digits are 16 and the final remainder 4 was
    // first met at position 2, so the period is 2 + 1 - 2 = 1.
    ASSERT_EQ(fast.period_length, fast.digit_count + 1 - engines.table[fast.remainder]) << name;
    // Later numerators may copy a known cycle and leave its remainders out of the table, so only
    // the first table is compared entry by entry.
    if (n == 1) {
      for (int r = 0; r < denominator; ++r) {
        ASSERT_EQ(engines.table[r], literal.remainder_table[r]) << name << " entry " << r;
      }
      StoreFirstPeriod(fast.digit_string, fast.period_length, engines.table, denominator,
                       engines.first);
      period = literal.digit_string.substr(literal.digit_string.size() - PeriodLength(literal));
    }
    std::optional<int> expected;
    size_t found = (period + period).find(literal.digit_string);
    // Only a fraction that is all period can match. For 1/7 in base 10 the period is 142857; 3/7
    // gives 428571, found at index 1, so position 2 is expected.
    if (n > 1 && literal.digit_string.size() == period.size() && found < period.size()) {
      expected = static_cast<int>(found) + 1;
    }
    ASSERT_EQ(FindPeriodPositions(n, fast.digit_string, fast.remainder, engines.first), expected)
        << name;
  }
}

TEST(BaseExpanderTest, AgreesWithTheLiteralDivisionForSmallDenominators) {
  auto engines = std::make_unique<Engines>();
  for (int denominator = 3; denominator <= 260; ++denominator) {
    for (int base = 2; base <= 10; ++base) CheckBase(*engines, denominator, base);
  }
}

TEST(BaseExpanderTest, AgreesWithTheLiteralDivisionForLargeDenominators) {
  auto engines = std::make_unique<Engines>();
  // Full periods, short periods, powers of the base, and digits before long periods.
  for (int denominator : {9967, 9999, 8192, 6561, 9998, 9986, 7776, 1001, 941}) {
    for (int base = 2; base <= 10; ++base) CheckBase(*engines, denominator, base);
  }
}

TEST(BaseExpanderTest, StartsEachBaseAfresh) {
  // The same base twice, then a smaller denominator, then a larger one: a cycle kept from an
  // earlier base would give wrong digits here.
  auto engines = std::make_unique<Engines>();
  CheckBase(*engines, 13, 10);
  CheckBase(*engines, 13, 10);
  CheckBase(*engines, 7, 3);
  CheckBase(*engines, 400, 7);
}

}  // namespace
}  // namespace periodos
