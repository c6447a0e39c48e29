/*
 * Holds the expander, which divides each remainder of a base only once, to the literal division,
 * which divides every fraction from scratch. CheckBase walks the numerators of one base upwards
 * through both and leaves that base at the first difference; the tests choose the denominators and
 * bases it runs on. One test instead compares the kind and the two parts of an expansion with
 * values written out by hand.
 */
#include "engine/expansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/digits.h"
#include "engine/literal_division.h"

namespace periodos {
namespace {

// One pair serves all the bases of a test, so whatever a base leaves behind in the expander is
// still there when the next one begins.
struct Engines {
  LiteralDivision literal;
  Expander expander;
};

// Every numerator of one base through the expander and the literal division: the same digits,
// counts, remainders, period lengths and positions.
void CheckBase(Engines& engines, int denominator, int base) {
  engines.expander.BeginBase(denominator, base);
  std::string first_period_twice;
  // Numerator 1 must come first: on both sides the period that later numerators are looked up in
  // comes from the division of 1/B.
  for (int n = 1; n < denominator; ++n) {
    LiteralDivision& literal = engines.literal;
    DivideLiterally(literal, n, denominator, base);
    // The digit string is a view into the expander's own storage and lasts until the next call, so
    // it is compared within the same turn.
    Expansion expansion = engines.expander.ExpandFraction(n);
    std::string name =
        std::to_string(n) + "/" + std::to_string(denominator) + " base " + std::to_string(base);
    ASSERT_EQ(expansion.digit_string, literal.digit_string) << name;
    ASSERT_EQ(expansion.digit_count, literal.digit_count) << name;
    ASSERT_EQ(expansion.remainder, literal.remainder) << name;
    ASSERT_EQ(expansion.period_length, literal.PeriodLength()) << name;
    // Copied now, since the next turn overwrites the literal division. When 1/B terminates the
    // string is empty, and each position of the base is 0.
    if (n == 1) first_period_twice = PeriodTwice(literal);
    ASSERT_EQ(engines.expander.FindPeriodPositions(n, expansion),
              FindPositionLiterally(n, literal.digit_string, first_period_twice))
        << name;
  }
}

TEST(ExpanderTest, AgreesWithTheLiteralDivisionForSmallDenominators) {
  auto engines = std::make_unique<Engines>();
  for (int denominator = 3; denominator <= 260; ++denominator) {
    // A failed ASSERT returns from CheckBase only, so the remaining bases still run and report
    // their own first difference.
    for (int base = 2; base <= kLastTeachingBase; ++base) CheckBase(*engines, denominator, base);
  }
}

TEST(ExpanderTest, AgreesWithTheLiteralDivisionForLargeDenominators) {
  auto engines = std::make_unique<Engines>();
  // Full periods, short periods, powers of the base, and digits before long periods.
  for (int denominator : {9967, 9999, 8192, 6561, 9998, 9986, 7776, 1001, 941}) {
    for (int base = 2; base <= 10; ++base) CheckBase(*engines, denominator, base);
  }
}

// Digits A to F, and the most digits before a period: 8192 = 2^13 and 16 = 2^4 need four.
TEST(ExpanderTest, AgreesWithTheLiteralDivisionInTheBasesAboveTen) {
  auto engines = std::make_unique<Engines>();
  for (int denominator : {9967, 8192, 7776, 941}) {
    for (int base = 11; base <= kLastTeachingBase; ++base) CheckBase(*engines, denominator, base);
  }
}

TEST(ExpansionTest, SaysWhatKindItIsAndGivesItsTwoParts) {
  struct Case {
    int n, denominator, base;
    bool terminating, purely_periodic, mixed;
    const char* before;
    const char* period;
  } cases[] = {
      {1, 4, 10, true, false, false, "25", ""},       {3, 8, 2, true, false, false, "011", ""},
      {1, 7, 10, false, true, false, "", "142857"},   {3, 7, 10, false, true, false, "", "428571"},
      {1, 6, 10, false, false, true, "1", "6"},       {5, 12, 10, false, false, true, "41", "6"},
      {1, 14, 10, false, false, true, "0", "714285"}, {2, 3, 2, false, true, false, "", "10"},
  };
  auto expander = std::make_unique<Expander>();
  for (const Case& c : cases) {
    expander->BeginBase(c.denominator, c.base);
    Expansion expansion;
    // Walks up from 1 as CheckBase does. Only the last result is looked at, because each call ends
    // the life of the digits before it.
    for (int n = 1; n <= c.n; ++n) expansion = expander->ExpandFraction(n);
    std::string name = std::to_string(c.n) + "/" + std::to_string(c.denominator) + " base " +
                       std::to_string(c.base);
    EXPECT_EQ(expansion.terminating(), c.terminating) << name;
    EXPECT_EQ(expansion.purely_periodic(), c.purely_periodic) << name;
    EXPECT_EQ(expansion.mixed(), c.mixed) << name;
    EXPECT_EQ(expansion.parts().before, c.before) << name;
    EXPECT_EQ(expansion.parts().period, c.period) << name;
  }
}

TEST(ExpanderTest, StartsEachBaseAfresh) {
  // Running 13 in base 10 twice would show cycles wrongly kept from the first round. Then 7 has
  // fewer remainders than 13, and 400 has more, so the remainders of both earlier denominators lie
  // within its range.
  auto engines = std::make_unique<Engines>();
  CheckBase(*engines, 13, 10);
  CheckBase(*engines, 13, 10);
  CheckBase(*engines, 7, 3);
  CheckBase(*engines, 400, 7);
}

}  // namespace
}  // namespace periodos
