/*
 * Checks the literal division against digits, steps and table entries written out by hand, and
 * against ModelFraction over many denominators and bases. The search for a position is tested on
 * plain strings first; the last test then ties it to the division, by asking that a numerator's
 * place among the remainders of the period of 1/B equals the position found by comparing digits.
 * Divisions follow one another in the same object, so their results also depend on DivideLiterally
 * clearing what the one before left.
 */
#include "engine/literal_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/digits.h"
#include "engine/number_model.h"

namespace periodos {
namespace {

std::string Name(int n, int denominator, int base) {
  return std::to_string(n) + "/" + std::to_string(denominator) + " base " + std::to_string(base);
}

TEST(LiteralDivisionTest, EdgeCases) {
  // The digits of a terminating case include the closing "0", so 1/4 in base 10 is expected as
  // 250. Fractions are not reduced first: 2/4 in base 2 starts from remainder 2 and gives 10. The
  // period is 0 in exactly the rows that terminate.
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
      {2, 3, 16, "A", 1, false},
      {1, 7, 16, "249", 3, false},
      {15, 16, 16, "F0", 0, true},
      {1, 11, 12, "1", 1, false},
      {10, 11, 16, "E8BA2", 5, false},
  };
  auto division = std::make_unique<LiteralDivision>();
  for (const Case& c : cases) {
    DivideLiterally(*division, c.n, c.denominator, c.base);
    std::string name = Name(c.n, c.denominator, c.base);
    EXPECT_EQ(division->digit_string, c.digits) << name;
    EXPECT_EQ(division->PeriodLength(), c.period) << name;
    EXPECT_EQ(division->remainder == 0, c.terminating) << name;
  }
}

TEST(LiteralDivisionTest, TracesLeaveTheirTableEntries) {
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, 1, 6, 10);
  EXPECT_EQ(division->remainder_table[1], 1);
  // 1 leaves 4, and 40 = 6 × 6 + 4 leaves 4 again. It first started step 2, so the period length
  // is 2 + 1 - 2 = 1.
  EXPECT_EQ(division->remainder_table[4], 2);
  EXPECT_EQ(division->digit_count, 2);
  EXPECT_EQ(division->remainder, 4);

  // Clears only entries 0 to 3. Entry 4 still holds its 2 from the division above, which does no
  // harm, since remainders of 4 stay below 4.
  DivideLiterally(*division, 1, 4, 2);
  EXPECT_EQ(division->remainder_table[1], 1);
  EXPECT_EQ(division->remainder_table[2], 2);
  EXPECT_EQ(division->remainder_table[0], 3);
  EXPECT_EQ(division->digit_count, 2);
  EXPECT_EQ(division->remainder, 0);
}

TEST(LiteralDivisionTest, KeepsEveryStepAndWhereTheRemainderComesBack) {
  // A step lists its remainder, product, digit and next remainder, in that order. The next
  // remainder of the last step is the one that started repeat_step: 1/12 ends with 40 = 3 × 12 +
  // 4, and 4 started step 3. In the rows that terminate, that is the step from 0 back to 0.
  struct Case {
    int n, denominator, base;
    std::vector<DivisionStep> steps;
    int repeat_step;
  } cases[] = {
      {1,
       7,
       10,
       {{1, 10, 1, 3}, {3, 30, 4, 2}, {2, 20, 2, 6}, {6, 60, 8, 4}, {4, 40, 5, 5}, {5, 50, 7, 1}},
       1},
      {1, 12, 10, {{1, 10, 0, 10}, {10, 100, 8, 4}, {4, 40, 3, 4}}, 3},
      {1, 4, 10, {{1, 10, 2, 2}, {2, 20, 5, 0}, {0, 0, 0, 0}}, 3},
      {2, 4, 10, {{2, 20, 5, 0}, {0, 0, 0, 0}}, 2},
      {1, 2, 3, {{1, 3, 1, 1}}, 1},
  };
  auto division = std::make_unique<LiteralDivision>();
  for (const Case& c : cases) {
    DivideLiterally(*division, c.n, c.denominator, c.base);
    std::string name = Name(c.n, c.denominator, c.base);
    // Has to stop the test on a difference, because the loop below indexes both lists by the
    // expected length.
    ASSERT_EQ(division->steps.size(), c.steps.size()) << name;
    for (size_t k = 0; k < c.steps.size(); ++k) {
      const DivisionStep& got = division->steps[k];
      const DivisionStep& want = c.steps[k];
      // DivisionStep has no equality of its own, so its four fields are compared as a vector, and
      // a failure prints all of them.
      EXPECT_EQ(std::vector<int>({got.remainder, got.product, got.digit, got.next_remainder}),
                std::vector<int>({want.remainder, want.product, want.digit, want.next_remainder}))
          << name << " step " << k + 1;
    }
    EXPECT_EQ(division->RepeatStep(), c.repeat_step) << name;
  }
}

TEST(LiteralDivisionTest, LargeProductsAndLongPeriods) {
  auto division = std::make_unique<LiteralDivision>();
  // The first product is 3277 × 10 = 32770, just past 32767, the largest signed 16-bit value, so a
  // product kept as narrow as the table entries would go wrong.
  DivideLiterally(*division, 3277, 3278, 10);
  EXPECT_EQ(division->PeriodLength(), 148);
  DivideLiterally(*division, 1, 9967, 10);
  EXPECT_EQ(division->PeriodLength(), 9966);
  EXPECT_EQ(division->digit_string.size(), 9966u);
}

TEST(LiteralDivisionTest, TouchesOnlyEntriesBelowTheDenominator) {
  auto division = std::make_unique<LiteralDivision>();
  // -7 is a value the division never writes, so a changed entry shows. It is also not 0: an entry
  // below 50 left uncleared would look like a remainder already met and end a division too early.
  division->remainder_table.fill(-7);
  for (int n = 1; n < 50; ++n) DivideLiterally(*division, n, 50, 3);
  for (int i = 50; i < kRemainderTableSize; ++i) ASSERT_EQ(division->remainder_table[i], -7);
}

TEST(LiteralDivisionTest, AgreesWithNumberTheoryAcrossDenominatorsAndBases) {
  auto division = std::make_unique<LiteralDivision>();
  // Takes every denominator from 3 to 120, then 157, 194 and so on in steps of 37 up to 379.
  for (int denominator = 3; denominator <= 400; denominator += (denominator < 120 ? 1 : 37)) {
    for (int base = 2; base <= kLastTeachingBase; ++base) {
      for (int n = 1; n < denominator; ++n) {
        DivideLiterally(*division, n, denominator, base);
        ModelledFraction model = ModelFraction(n, denominator, base);
        std::string name = Name(n, denominator, base);
        ASSERT_EQ(division->digit_string, model.digits) << name;
        ASSERT_EQ(division->PeriodLength(), model.period) << name;
        ASSERT_EQ(division->remainder == 0, model.period == 0) << name;
        // The steps chain, and the last one leads back to the step that starts the period.
        const std::vector<DivisionStep>& steps = division->steps;
        // Equal sizes also mean there is at least one step, which the use of steps.back() below
        // relies on.
        ASSERT_EQ(steps.size(), division->digit_string.size()) << name;
        for (size_t k = 0; k + 1 < steps.size(); ++k) {
          ASSERT_EQ(steps[k].next_remainder, steps[k + 1].remainder) << name;
        }
        // A terminating expansion has period 0, but its closing step from remainder 0 leads back
        // to itself and so counts as a cycle of one step. 1/4 in base 10 has 3 steps and repeats
        // from 3 + 1 - 1 = 3; 1/7 has 6 and repeats from 6 + 1 - 6 = 1.
        int period_start = static_cast<int>(steps.size()) + 1 - std::max(model.period, 1);
        ASSERT_EQ(division->RepeatStep(), period_start) << name;
        ASSERT_EQ(steps.back().next_remainder, steps[period_start - 1].remainder) << name;
      }
    }
  }
}

TEST(LiteralDivisionTest, FindPositionTriesEveryStart) {
  // The search looks at the numerator only to see whether it is 1 and goes by the strings for the
  // rest, so a row need not be a fraction that a division could produce.
  struct Case {
    int n;
    const char* digits;
    const char* twice;
    int position;
  } cases[] = {
      {3, "428571", "142857142857", 2},
      {6, "857142", "142857142857", 4},
      {1, "142857", "142857142857", 0},   // numerator 1 is never compared
      {3, "4285714", "142857142857", 0},  // another length
      {2, "01", "0101", 1},               // the first of two matches
      {3, "10", "0101", 2},
      {5, "11", "0101", 0},
      {2, "5", "", 0},  // 1/B terminates
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPositionLiterally(c.n, c.digits, c.twice), c.position) << c.digits;
  }
}

// The remainders that start each step, for comparing spans of steps.
std::vector<int> Remainders(std::span<const DivisionStep> steps) {
  std::vector<int> remainders;
  for (const DivisionStep& step : steps) remainders.push_back(step.remainder);
  return remainders;
}

TEST(LiteralDivisionTest, HandStepsPeriodStepsAndPlaces) {
  // In 1/14 in base 10 the step from 1 comes before the period, whose steps start from 10, 2, 6,
  // 4, 12 and 8, so remainder 12 has place 5. A remainder that the division met only before its
  // period has place 0, like one it never met.
  struct Case {
    int n, denominator, base;
    std::vector<int> hand, period;  // the remainders that start the steps
    int digits_before;
    int remainder;
    int place;  // 0: none
  } cases[] = {
      {1, 7, 10, {1, 3, 2, 6, 4, 5}, {1, 3, 2, 6, 4, 5}, 0, 2, 3},
      {1, 12, 10, {1, 10, 4}, {4}, 2, 4, 1},
      {1, 12, 10, {1, 10, 4}, {4}, 2, 10, 0},  // before the period
      {1, 14, 10, {1, 10, 2, 6, 4, 12, 8}, {10, 2, 6, 4, 12, 8}, 1, 12, 5},
      {1, 4, 10, {1, 2}, {}, 2, 2, 0},  // terminates: no closing step
      {2, 4, 10, {2}, {}, 1, 2, 0},     // divided as written
      {1, 2, 2, {1}, {}, 1, 1, 0},
      {1, 2, 3, {1}, {1}, 0, 1, 1},
  };
  auto division = std::make_unique<LiteralDivision>();
  for (const Case& c : cases) {
    DivideLiterally(*division, c.n, c.denominator, c.base);
    std::string name = Name(c.n, c.denominator, c.base);
    EXPECT_EQ(Remainders(HandSteps(*division)), c.hand) << name;
    EXPECT_EQ(Remainders(PeriodSteps(*division)), c.period) << name;
    EXPECT_EQ(division->DigitsBeforePeriod(), c.digits_before) << name;
    EXPECT_EQ(PlaceInPeriod(*division, c.remainder), c.place) << name;
  }
}

// Where n stands among the remainders of the period of 1/B is where the files find the digits
// of a purely periodic n/B in that period.
TEST(LiteralDivisionTest, PlacesInThePeriodAreTheFilesPositions) {
  auto first = std::make_unique<LiteralDivision>();
  auto division = std::make_unique<LiteralDivision>();
  for (int denominator : {3, 6, 7, 12, 13, 14, 17, 21, 28, 41, 96, 97, 243}) {
    for (int base = 2; base <= kLastTeachingBase; ++base) {
      DivideLiterally(*first, 1, denominator, base);
      // When 1/B terminates, so does every n/B, and the loop below passes over them all.
      std::string twice = first->remainder == 0 ? "" : PeriodTwice(*first);
      // Starts at 2 because the search answers 0 for numerator 1, while remainder 1 has place 1
      // whenever 1/B is purely periodic.
      for (int n = 2; n < denominator; ++n) {
        DivideLiterally(*division, n, denominator, base);
        bool purely_periodic = division->remainder != 0 && division->DigitsBeforePeriod() == 0;
        // A remainder inside a cycle is the first to come back when it is divided itself, so only
        // purely periodic fractions can have a place in the period.
        if (!purely_periodic) continue;
        // 1/7 in base 10 meets the remainders 1, 3, 2, 6, 4, 5, so 3 has place 2, and 428571
        // starts at the second digit of 142857. Both sides are 0 for a numerator outside the
        // cycle, such as 2/6: 1/6 repeats from remainder 4 with digit 6, and 2/6 has digit 3.
        ASSERT_EQ(PlaceInPeriod(*first, n), FindPositionLiterally(n, division->digit_string, twice))
            << Name(n, denominator, base);
      }
    }
  }
}

}  // namespace
}  // namespace periodos
