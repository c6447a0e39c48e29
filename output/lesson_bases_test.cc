/*
 * Checks the table of bases by cutting its HTML into rows, each from its opening tag to the
 * newline, and comparing them with the expected markup. The lessons are computed by the fixtures,
 * so the tests cover the numbers as well as the wording.
 */
#include "output/lesson_bases.h"

#include <gtest/gtest.h>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

// Each row against the primes: 12 = 2^2 · 3 ends in base 6, has digits before its period in
// base 10 and shares no prime with 7.
TEST(LessonBasesTest, ARowForEachBaseWithWhyFromThePrimes) {
  std::string html = LessonBasesTable(LessonsFor(12));
  std::vector<std::string> rows = AllBetween(html, "<tr data-base=", "\n");
  // The bases 2 to 10 in order, so base b stands at index b - 2: rows[4] is base 6 and rows[8] is
  // base 10.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[4],
            "\"6\" data-preperiod=\"2\" data-period=\"0\"><td><a href=\"#base-6\">6</a><td>0.03<td>"
            "2<td>–<td>12 and 6 share 2, 3, every prime of 12: the digits end.");
  EXPECT_EQ(rows[5],
            "\"7\" data-preperiod=\"0\" data-period=\"2\"><td><a href=\"#base-7\">7</a><td><span "
            "role=\"img\" aria-label=\"0.04 with the period 04\">0.<span "
            "class=\"period\">04</span></span><td>0<td>2<td>12 and 7 share no prime: the period "
            "starts at once.");
  // 1/12 = 0.08333…: the digits 0 and 8 come before the period, and the period is the single digit
  // 3.
  EXPECT_EQ(
      rows[8],
      "\"10\" data-preperiod=\"2\" data-period=\"1\"><td><a href=\"#base-10\">10</a><td><span "
      "role=\"img\" aria-label=\"0.083 with the period 3\">0.08<span "
      "class=\"period\">3</span></span><td>2<td>1<td>12 and 10 share 2, but 12 has other "
      "primes too: digits come before the period.");
  EXPECT_NE(html.find("<h2>1/12 in every base, side by side</h2>"), std::string::npos);
}

TEST(LessonBasesTest, OnlyTheBasesOfThePageAndLongExpansionsCut) {
  std::string html = LessonBasesTable(LessonsFor(9967, {2, 10}));
  std::vector<std::string> rows = AllBetween(html, "<tr data-base=", "\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[1].find("data-period=\"9966\""), std::string::npos);
  // The mark of the cut stands inside the outer span, after the bar, while the cells beside it
  // still give the whole length, 9966 = B - 1.
  EXPECT_NE(rows[1].find("…</span><td>0<td>9966<td>"), std::string::npos) << rows[1];
}

}  // namespace
}  // namespace periodos
