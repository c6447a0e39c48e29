/*
 * Checks where the digits of n/B start inside the period of 1/B. One helper divides each numerator
 * of a base in rising order: the division of 1/B fills a FirstPeriod, and the later fractions are
 * looked up in it. Some tests compare the collected positions, others keep only the FirstPeriod
 * and call the lookup with digit strings and remainders of their own, to reach one branch at a
 * time.
 */
#include "engine/comparison.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/literal_division.h"

namespace periodos {
namespace {

// The positions of every numerator of one base, as the driver's order produces them.
std::map<int, int> Positions(int denominator, int base, FirstPeriod* first_out = nullptr) {
  auto division = std::make_unique<LiteralDivision>();
  FirstPeriod first;
  std::map<int, int> positions;
  for (int n = 1; n < denominator; ++n) {
    DivideLiterally(*division, n, denominator, base);
    // Has to come before 2/B is divided with the same object: it reads the digits and the
    // remainder table that 1/B left there.
    if (n == 1) {
      StoreFirstPeriod(division->digit_string, division->PeriodLength(), division->remainder_table,
                       denominator, first);
    }
    // Position 0 means no match and is left out, so a numerator missing from the map is one that
    // matched nowhere.
    if (int position = FindPeriodPositions(n, division->digit_string, division->remainder, first)) {
      positions[n] = position;
    }
  }
  if (first_out) *first_out = first;
  return positions;
}

TEST(ComparisonTest, WorkedExamples) {
  struct Case {
    int denominator, base;
    const char* twice;
    std::map<int, int> positions;
  } cases[] = {
      {7, 10, "142857142857", {{2, 3}, {3, 2}, {4, 5}, {5, 6}, {6, 4}}},
      {13, 10, "076923076923", {{3, 5}, {4, 6}, {9, 3}, {10, 2}, {12, 4}}},
      {12, 10, "33", {{4, 1}}},
      {14, 10, "714285714285", {{2, 2}, {4, 4}, {6, 3}, {8, 6}, {10, 1}, {12, 5}}},
      {6, 2, "0101", {{2, 1}, {3, 2}, {4, 2}}},
      {4, 2, "", {}},
      {8, 2, "", {}},
      {16, 2, "", {}},
      {5, 10, "", {}},
  };
  // Comparing whole maps also checks the numerators that must not match: 8/12 = 0.(6) has the
  // length of the period 3 of 1/12, but 8 is no remainder of that period.
  for (const Case& c : cases) {
    FirstPeriod first;
    EXPECT_EQ(Positions(c.denominator, c.base, &first), c.positions)
        << c.denominator << " base " << c.base;
    EXPECT_EQ(first.twice, c.twice);
    EXPECT_EQ(first.length * 2, static_cast<int>(first.twice.size()));
  }
}

// The powers of 10 run through all 16 nonzero remainders mod 17, so each numerator starts
// somewhere in the period. Position 1 belongs to numerator 1, which is not compared, and that
// leaves 15.
TEST(ComparisonTest, FullPeriodGivesEveryPositionOnce) {
  std::map<int, int> positions = Positions(17, 10);
  ASSERT_EQ(positions.size(), 15u);
  EXPECT_EQ(positions[2], 11);
  EXPECT_EQ(positions[10], 2);
  EXPECT_EQ(positions[16], 9);
  std::set<int> seen;
  for (const auto& [n, position] : positions) seen.insert(position);
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(ComparisonTest, NumeratorOneIsNeverCompared) {
  FirstPeriod first;
  Positions(7, 10, &first);
  // The digits would match at position 1; the numerator alone decides.
  EXPECT_EQ(FindPeriodPositions(1, "142857", 1, first), 0);
  EXPECT_EQ(FindPeriodPositions(3, "428571", 3, first), 2);
  // Seven digits against a period of six: the length rules it out, although 3 is a remainder of
  // the period.
  EXPECT_EQ(FindPeriodPositions(3, "4285714", 3, first), 0);
}

TEST(ComparisonTest, DigitsBeforeThePeriodAreComparedWindowByWindow) {
  FirstPeriod first;
  Positions(6, 2, &first);                               // 1/6 = 0.0(01)
  EXPECT_EQ(FindPeriodPositions(3, "10", 0, first), 2);  // terminating
  // Remainder 2 is not the numerator 5, so the windows of 0101 are searched, and none spells 11.
  EXPECT_EQ(FindPeriodPositions(5, "11", 2, first), 0);
  EXPECT_EQ(FindPeriodPositions(2, "01", 2, first), 1);  // purely periodic: by its remainder
  EXPECT_EQ(first.positions[2], 1);
  EXPECT_EQ(first.positions[4], 2);
  EXPECT_EQ(first.positions[1], 0);  // before the period
}

}  // namespace
}  // namespace periodos
