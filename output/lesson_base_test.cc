/*
 * Compares collected lessons with long divisions done afresh. The first test takes small
 * denominators in bases 2 to 10 and recomputes the rows, the steps of 1/B, the cycles and the
 * counts. The second takes a large denominator, where rows and digits are cut but the steps of 1/B
 * stay whole.
 */
#include "output/lesson_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

// The rows, the division of 1/B and the cycles against the long division of each fraction.
TEST(LessonCollectorTest, AgreesWithTheLongDivision) {
  // Two divisions are held at once: first keeps 1/B, in which PlaceInPeriod looks up the
  // numerators, while division is overwritten for each row.
  auto division = std::make_unique<LiteralDivision>();
  auto first = std::make_unique<LiteralDivision>();
  for (int denominator : {3, 4, 6, 7, 12, 13, 14, 28, 41, 97, 120, 243, 941}) {
    for (int base = 2; base <= 10; ++base) {
      BaseLesson lesson = LessonFor(denominator, base);
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      DivideLiterally(*first, 1, denominator, base);
      std::span<const DivisionStep> hand = HandSteps(*first);
      ASSERT_EQ(lesson.steps.size(), hand.size()) << name;
      for (size_t k = 0; k < hand.size(); ++k) {
        const DivisionStep& step = lesson.steps[k];
        // As vectors, the four numbers of a step are compared at once, and a failure prints both
        // lists.
        ASSERT_EQ(std::vector<int>({step.remainder, step.product, step.digit, step.next_remainder}),
                  std::vector<int>(
                      {hand[k].remainder, hand[k].product, hand[k].digit, hand[k].next_remainder}))
            << name << " step " << k + 1;
      }
      ASSERT_EQ(lesson.digits_before, first->DigitsBeforePeriod()) << name;
      ASSERT_EQ(lesson.period, first->PeriodLength()) << name;
      ASSERT_EQ(lesson.Wheel().size(), PeriodSteps(*first).size()) << name;

      ASSERT_EQ(lesson.fractions.size(), size_t(std::min(denominator - 1, kFractionsShown)));
      for (const LessonFraction& row : lesson.fractions) {
        DivideLiterally(*division, row.numerator, denominator, base);
        std::string digits = division->digit_string;
        // A remainder of 0 means that the division ended; its digit string then has a closing 0
        // that the row does not count.
        if (division->remainder == 0) digits.pop_back();
        std::string row_name = std::to_string(row.numerator) + "/" + name;
        ASSERT_EQ(row.digits, int(digits.size())) << row_name;
        ASSERT_EQ(row.before + row.period, digits.substr(0, kDigitsShown)) << row_name;
        ASSERT_EQ(row.period_length, division->PeriodLength()) << row_name;
        bool purely = division->remainder != 0 && division->DigitsBeforePeriod() == 0;
        ASSERT_EQ(row.position, purely ? PlaceInPeriod(*first, row.numerator) : 0) << row_name;
        // Below the limit no digit before the period was cut, so their number must be exact; at
        // the limit only the joined text can be compared.
        if (row.before.size() < size_t(kDigitsShown)) {
          ASSERT_EQ(row.before.size(), size_t(division->DigitsBeforePeriod())) << row_name;
        }
      }

      // The wheel and the other cycles hold each purely periodic numerator once.
      std::multiset<int> on_cycles;
      for (const DivisionStep& step : lesson.Wheel()) on_cycles.insert(step.remainder);
      for (const RemainderCycle& cycle : lesson.other_cycles) {
        ASSERT_EQ(cycle.back().next_remainder, cycle.front().remainder) << name;
        for (const DivisionStep& step : cycle) {
          // A cycle begins with its smallest remainder: for B = 7 in base 2 the wheel is 1, 2, 4
          // and the other cycle 3, 6, 5.
          ASSERT_GE(step.remainder, cycle.front().remainder) << name;
          on_cycles.insert(step.remainder);
        }
      }
      std::multiset<int> purely_periodic;
      for (int n = 1; n < denominator; ++n) {
        DivideLiterally(*division, n, denominator, base);
        if (division->remainder != 0 && division->DigitsBeforePeriod() == 0) {
          purely_periodic.insert(n);
        }
      }
      // With multisets a remainder held by two cycles shows up as a difference; sets would hide
      // it.
      ASSERT_EQ(on_cycles, purely_periodic) << name;
      ASSERT_EQ(lesson.purely_periodic, int(purely_periodic.size())) << name;
      ASSERT_EQ(lesson.terminating + lesson.mixed + lesson.purely_periodic, denominator - 1);
    }
  }
}

TEST(LessonCollectorTest, KeepsFewRowsAndDigitsOfALargeDenominator) {
  BaseLesson lesson = LessonFor(9967, 10);
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, 1, 9967, 10);
  // The period of 1/9967 has 9966 digits: every step is kept, yet only 60 digits of the row.
  EXPECT_EQ(lesson.steps.size(), 9966u);
  ASSERT_EQ(lesson.fractions.size(), size_t(kFractionsShown));
  const LessonFraction& one = lesson.fractions[0];
  EXPECT_EQ(one.before, "");
  EXPECT_EQ(one.period, division->digit_string.substr(0, kDigitsShown));
  EXPECT_EQ(one.digits, 9966);
  EXPECT_EQ(one.position, 1);
  EXPECT_EQ(lesson.fractions[1].position, PlaceInPeriod(*division, 2));
  EXPECT_TRUE(lesson.other_cycles.empty());  // 10 has the order 9966 modulo 9967
}

}  // namespace
}  // namespace periodos
