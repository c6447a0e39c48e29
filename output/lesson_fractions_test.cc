/*
 * Checks the table of n/B on computed lessons: B = 12 in base 10 for the form of each kind of
 * fraction, B = 941 for the cuts in rows and digits and for the gap of the handout. Rows are cut
 * from the HTML at their opening tag and newline, so that a row can be compared as a whole.
 */
#include "output/lesson_fractions.h"

#include <gtest/gtest.h>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

TEST(LessonFractionsTest, EachFractionAsTextbooksWriteIt) {
  std::string html = LessonFractions(LessonFor(12, 10));
  std::vector<std::string> rows = AllBetween(html, "<tr><td>", "\n");
  // n = 1 to 11 in order, so n/12 stands at index n - 1.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0],
            "1/12<td><span role=\"img\" aria-label=\"0.083 with the period 3\">0.08<span "
            "class=\"period\">3</span></span><td>1<td>");  // mixed
  EXPECT_EQ(rows[2], "3/12<td>0.25<td>–<td>");             // terminating, without the files' "0"
  // 1/12 has the period 3. 4/12 = 0.333… runs through the same period from its first digit, hence
  // position 1; 8/12 = 0.666… has a digit that doesn't occur in it, so its last cell stays empty.
  EXPECT_EQ(rows[3],
            "4/12<td><span role=\"img\" aria-label=\"0.3 with the period 3\">0.<span "
            "class=\"period\">3</span></span><td>1<td>1");  // a rotation
  EXPECT_EQ(rows[7],
            "8/12<td><span role=\"img\" aria-label=\"0.6 with the period 6\">0.<span "
            "class=\"period\">6</span></span><td>1<td>");  // not one
  // 3, 6 and 9 twelfths terminate, 4 and 8 are purely periodic, and the other six, 1, 2, 5, 7, 10
  // and 11, have digits before their period.
  for (const char* count : {"<li>3 terminate</li>", "<li>6 have digits before their period</li>",
                            "<li>2 are purely periodic</li>", "Of the 11 fractions n/12:"}) {
    EXPECT_NE(html.find(count), std::string::npos) << count;
  }
  EXPECT_EQ(html.find("class=\"cut\""), std::string::npos);  // nothing left out
}

TEST(LessonFractionsTest, ALargeDenominatorIsCutAndSaysSo) {
  std::string html = LessonFractions(LessonFor(941, 10));
  EXPECT_EQ(AllBetween(html, "<tr><td>", "\n").size(), size_t(kFractionsShown));
  EXPECT_NE(html.find("The table shows n = 1 to 100 of the 940 fractions."), std::string::npos);
  EXPECT_NE(html.find("An expansion longer than 60 digits is cut short (…)"), std::string::npos);
  EXPECT_NE(html.find("The result files that “periodos 941” writes hold every fraction with all "
                      "its digits."),
            std::string::npos);
  std::string first = AllBetween(html, "<tr><td>", "\n")[0];
  // 1/941 has a period of 940 digits, the longest that B = 941 allows, so its row is cut after 60
  // digits but still gives the whole length.
  EXPECT_TRUE(first.ends_with("</span>…</span><td>940<td>1")) << first;
}

// The handout prints twelve rows and counts the others, which stand in a body of their own.
TEST(LessonFractionsTest, TheHandoutCountsTheRowsItLeavesOut) {
  std::string html = LessonFractions(LessonFor(941, 10));
  // 940 fractions less the twelve printed leave 928, and the row of 13/941 is the first of the new
  // body.
  EXPECT_NE(html.find("<tbody class=\"gap\"><tr><td colspan=\"4\">⋮ and 928 more fractions</td>"
                      "</tr></tbody><tbody class=\"more\">\n<tr><td>13/941<td>"),
            std::string::npos);
  // The body holds only what the table lists: 100 rows less the first twelve.
  EXPECT_EQ(
      AllBetween(Between(html, "<tbody class=\"more\">", "</tbody>"), "<tr><td>", "\n").size(),
      88u);
  // B = 13 has exactly twelve fractions, so there is nothing to count and no gap.
  EXPECT_EQ(LessonFractions(LessonFor(13, 10)).find("class=\"gap\""), std::string::npos);
}

}  // namespace
}  // namespace periodos
