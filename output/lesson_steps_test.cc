/*
 * Checks the HTML that LessonSteps returns for lessons built by LessonFor from a denominator and a
 * base. Between and AllBetween cut the page into pieces, which are compared with literal text, so
 * a change of markup, attribute order or wording has to be made here too. Short divisions are
 * compared row by row. Long ones are checked by their row counts, their closing row and the way
 * the table is split for the handout.
 */
#include "output/lesson_steps.h"

#include <gtest/gtest.h>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

// The cases take the three ways a division can go: 1/7 repeats from step 1, 1/12 has digits before
// its period, and 1/8 in base 2 ends. In 1/12, step 3 turns remainder 4 into 40 = 3 × 12 + 4, so
// it starts and closes the period by itself and its row carries both "from" and "back".
TEST(LessonStepsTest, EveryStepWithTheOnesThatCloseThePeriodMarked) {
  struct Case {
    int denominator, base;
    std::vector<std::string> rows;
    const char* stops;
    const char* result;
  } cases[] = {
      {7,
       10,
       {"1 class=\"from\"><td>1<td>10<td>1<td>3", "2><td>3<td>30<td>4<td>2",
        "3><td>2<td>20<td>2<td>6", "4><td>6<td>60<td>8<td>4", "5><td>4<td>40<td>5<td>5",
        "6 class=\"back\"><td>5<td>50<td>7<td>1"},
       "Step 6 leaves the remainder 1, which step 1 started from. The digits repeat from step 1.",
       "1/7 = <span role=\"img\" aria-label=\"0.142857 with the period 142857\">0.<span "
       "class=\"period\">142857</span></span>"},
      {12,
       10,
       {"1><td>1<td>10<td>0<td>10", "2><td>10<td>100<td>8<td>4",
        "3 class=\"from back\"><td>4<td>40<td>3<td>4"},
       "Step 3 leaves the remainder 4, which step 3 started from. The digits repeat from step 3.",
       "1/12 = <span role=\"img\" aria-label=\"0.083 with the period 3\">0.08<span "
       "class=\"period\">3</span></span>"},
      {8,
       2,
       {"1><td>1<td>2<td>0<td>2", "2><td>2<td>4<td>0<td>4", "3 class=\"end\"><td>4<td>8<td>1<td>0"},
       "Step 3 leaves the remainder 0: the division ends.",
       "1/8 = 0.001"},
  };
  for (const Case& c : cases) {
    std::string html = LessonSteps(LessonFor(c.denominator, c.base));
    // Each piece starts right after "data-step=", so it holds the step number, the class if there
    // is one, and the cells up to the line break that ends the row.
    EXPECT_EQ(AllBetween(html, "<tr data-step=", "\n"), c.rows) << html;
    EXPECT_EQ(Between(html, "<p class=\"after\">", "</p>"), c.stops) << html;
    EXPECT_EQ(Between(html, "<p class=\"after result\">", "</p>"), c.result) << html;
  }
}

TEST(LessonStepsTest, HeadingsControlsAndTheDigitsSoFar) {
  std::string html = LessonSteps(LessonFor(7, 3));
  EXPECT_NE(html.find("<h3>2. The long division of 1/7</h3>"), std::string::npos);
  EXPECT_NE(html.find("<th>step</th><th>remainder</th><th>× 3</th><th>digit</th>"
                      "<th>new remainder</th>"),
            std::string::npos);
  // The script tells the buttons apart by these data-act values, so the names must agree with
  // those it compares.
  for (const char* act : {"back", "next", "all"}) {
    EXPECT_NE(html.find(std::string("data-act=\"") + act + "\""), std::string::npos) << act;
  }
  // The output element is empty in the HTML; the script fills it as steps are shown.
  EXPECT_NE(html.find("<p class=\"sofar\">The digits so far: <output></output></p>"),
            std::string::npos);
}

// However long the period, every step stays on the page; only the result line is cut.
// 1/11 in base 16 is 0.(1745D): the digit of 13 is written D.
TEST(LessonStepsTest, TheDigitsAboveNineAreLetters) {
  // The last step has remainder 9: 9 × 16 = 144 = 13 × 11 + 1, which brings back the remainder 1
  // of the start.
  std::string html = LessonSteps(LessonFor(11, 16));
  EXPECT_NE(html.find("<td>9<td>144<td>D<td>1\n"), std::string::npos) << html;
}

TEST(LessonStepsTest, ALongDivisionKeepsEveryStep) {
  std::string html = LessonSteps(LessonFor(9967, 10));
  // A period of 9966 is the longest that 9967 allows, since the remainders that can occur in it
  // are 1 to 9966.
  EXPECT_EQ(AllBetween(html, "<tr data-step=", "\n").size(), 9966u);
  EXPECT_NE(html.find("<tr data-step=9966 class=\"back\">"), std::string::npos);
  // The inner span closes the period and the outer one the whole fraction, so the ellipsis stands
  // between them, outside the overline.
  EXPECT_TRUE(Between(html, "<p class=\"after result\">", "</p>").ends_with("</span>…</span>"));
}

// The handout prints the first ten steps and the last: the others are a body of their own, with
// a row before them that counts them.
TEST(LessonStepsTest, TheHandoutsStepsStandApart) {
  std::string html = LessonSteps(LessonFor(941, 10));
  std::string middle = Between(html, "<tbody class=\"middle\">\n", "</tbody>");
  // Cutting at ">" instead of the line break leaves just the step number of a row without a class.
  std::vector<std::string> rows = AllBetween(middle, "<tr data-step=", ">");
  // 1/941 takes 940 steps: less the first ten and the last, 929 remain, numbered 11 to 939.
  ASSERT_EQ(rows.size(), 929u);
  EXPECT_EQ(rows.front(), "11");
  EXPECT_EQ(rows.back(), "939");
  // The cell spans five columns: the step number and the four cells of a step.
  EXPECT_NE(html.find("<tbody class=\"gap\"><tr><td colspan=\"5\">⋮ 929 more steps, printed by "
                      "“Print every step”</td></tr></tbody>"),
            std::string::npos);
  EXPECT_NE(html.find("</tbody><tbody>\n<tr data-step=940 class=\"back\">"), std::string::npos);
  // Eleven steps or fewer all print: nothing to leave out.
  EXPECT_EQ(LessonSteps(LessonFor(7, 10)).find("class=\"gap\""), std::string::npos);
  // With 11 steps, the first ten and the last are already the whole division.
  EXPECT_EQ(LessonSteps(LessonFor(23, 2)).find("class=\"gap\""), std::string::npos);  // 11 steps
}

}  // namespace
}  // namespace periodos
