/*
 * Checks the question, answer and working of worksheet exercises, along with the barred numbers
 * inside them, against exact wording. Each exercise is built by hand with its expansions already
 * filled in, so the tests cover the writing and the steps of the working, not the making of
 * exercises. Wording is mostly compared after the tags are stripped; the raw HTML is searched
 * where the bar, the row classes or the paragraph breaks matter.
 */
#include "output/worksheet_key.h"

#include <gtest/gtest.h>

#include <regex>

#include "output/worksheet_number.h"

namespace periodos {
namespace {

// The text of some HTML, as a reader sees it, entities left as they are.
std::string TextOf(const std::string& html) {
  // Tags go without leaving a space, so the end of one paragraph touches the start of the next:
  // hence "multiply x by 10:10x" and "0.9 = 1.So" in the expected texts. An aria-label goes with
  // its tag.
  return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

// Nothing here checks that the values agree, so the caller must pass digits that really are those
// of numerator/denominator in `base`. A fraction's working starts from `expansion` while its
// answer prints the numerator and denominator; `periodic` matters only to kOther.
Exercise Made(ExerciseKind kind, int base, int64_t numerator, int denominator,
              WrittenExpansion expansion, WrittenExpansion periodic = {},
              bool periodic_asked = false) {
  Exercise exercise;
  exercise.kind = kind;
  exercise.base = base;
  exercise.numerator = numerator;
  exercise.denominator = denominator;
  exercise.expansion = std::move(expansion);
  exercise.periodic = std::move(periodic);
  exercise.asks_periodic_form = periodic_asked;
  return exercise;
}

TEST(WorksheetKeyTest, TheQuestionsInTheTextbooksWords) {
  struct Case {
    Exercise exercise;
    const char* text;
  } cases[] = {
      {Made(ExerciseKind::kDigits, 10, 5, 12, {"0", "41", "6"}), "Find the decimal form of 5/12"},
      {Made(ExerciseKind::kDigits, 2, 5, 12, {"0", "01", "10"}), "Find the form of 5/12 in base 2"},
      {Made(ExerciseKind::kFraction, 10, 13, 44, {"0", "29", "54"}),
       "Find the fractional form of 0.2954"},
      {Made(ExerciseKind::kFraction, 16, 5, 11, {"0", "", "745D1"}),
       "Find the fractional form of 0.745D1 in base 16"},
      {Made(ExerciseKind::kOther, 10, 3, 1, {"3", "", ""}, {"2", "", "9"}, true),
       "Find another form of 2.9"},
      {Made(ExerciseKind::kOther, 2, 1, 2, {"0", "1", ""}, {"0", "0", "1"}, false),
       "Find another form of 0.1 in base 2"},
  };
  // The bar is lost in this comparison, so 0.29 with the period 54 reads 0.2954. The check after
  // the loop takes cases[2] by its index: keep that case third.
  for (const Case& c : cases) EXPECT_EQ(TextOf(QuestionHtml(c.exercise)), c.text);
  // The bar is over the period alone.
  EXPECT_NE(QuestionHtml(cases[2].exercise).find("0.29<span class=\"period\">54</span>"),
            std::string::npos);
}

// Without a period there is neither role nor label. Base 10 is not named even when the last
// argument asks for the base, as the 7 shows.
TEST(WorksheetKeyTest, TheBarHasAnAccessibleText) {
  EXPECT_EQ(HtmlNumber({"0", "41", "6"}, 10),
            "<span class=\"number\" role=\"img\" aria-label=\"0.416 with the period 6\">0.41<span "
            "class=\"period\">6</span></span>");
  EXPECT_EQ(HtmlNumber({"2", "", "1"}, 2, true),
            "<span class=\"number\" role=\"img\" aria-label=\"2.1 with the period 1 in base "
            "2\">2.<span class=\"period\">1</span><sub>2</sub></span>");
  EXPECT_EQ(HtmlNumber({"0", "25", ""}, 10), "<span class=\"number\">0.25</span>");
  EXPECT_EQ(HtmlNumber({"7", "", ""}, 10, true), "<span class=\"number\">7</span>");
}

// The textbook's own exercise: 2,29(54) takes 100 and 10000, leaves 22725 over 9900, and 225
// reduces it.
TEST(WorksheetKeyTest, TheFractionByTheTwoMultipliers) {
  Exercise exercise = Made(ExerciseKind::kFraction, 10, 101, 44, {"2", "29", "54"});
  std::string text = TextOf(WorkingHtml(exercise));
  for (const char* step :
       {"Let x = 2.295454…", "k = 2", "m = 2", "multiply x by 100 and by 10000",
        "100x = 229.5454…, 10000x = 22954.5454…", "10000x − 100x = 22954 − 229", "9900x = 22725",
        "x = 22725/9900", "greatest common divisor of 22725 and 9900 is 225, so x = 101/44"}) {
    EXPECT_NE(text.find(step), std::string::npos) << step << "\n" << text;
  }
  EXPECT_EQ(TextOf(AnswerHtml(exercise)), "101/44");
  // In another base the numbers that come from its digits are given in it too.
  Exercise binary = Made(ExerciseKind::kFraction, 2, 5, 6, {"0", "1", "10"});
  // 5/6 is 0.1 and the period 10 in base 2, so k = 1 and m = 2 give the multipliers 2 and 8.
  text = TextOf(WorkingHtml(binary));
  EXPECT_NE(text.find("multiply x by 2 (10 in base 2) and by 8 (1000 in base 2)"),
            std::string::npos)
      << text;
  // The subtraction and its result on lines of their own, which a wrap never breaks.
  std::string html = WorkingHtml(binary);
  // 8x is 110.1010… in base 2 and 2x is 1.1010…, so the whole parts are 6 and 1. The 1 has no base
  // beside it because it is written alike in both bases.
  EXPECT_NE(html.find("<p>8x − 2x = 6 (110 in base 2) − 1</p><p>6x = 5</p>"), std::string::npos)
      << html;
  // The textbook's 2,8̄: one multiplier, and x itself.
  Exercise eight = Made(ExerciseKind::kFraction, 10, 26, 9, {"2", "", "8"});
  // With k = 0 the smaller multiplier is 1, written as plain x, and the line of multiples shows
  // 10x alone.
  text = TextOf(WorkingHtml(eight));
  EXPECT_NE(text.find("No digits before the period; digits in the period: m = 1. So we "
                      "multiply x by 10:10x = 28.88…We subtract, and the digits after the "
                      "point cancel:10x − x = 28 − 2"),
            std::string::npos)
      << text;
  html = WorkingHtml(eight);
  EXPECT_NE(html.find("<p>10x − x = 28 − 2</p><p>9x = 26</p>"), std::string::npos) << html;
  // Nothing to reduce: no second "so x =" that repeats the first.
  EXPECT_NE(text.find("So x = 26/9. The greatest common divisor of 26 and 9 is 1: the fraction "
                      "is in lowest terms."),
            std::string::npos)
      << text;
  Exercise ends = Made(ExerciseKind::kFraction, 10, 1448, 25, {"57", "92", ""});
  // No period, so a single multiplier: two digits after the point give 100, and 5792/100 reduces
  // by 4.
  text = TextOf(WorkingHtml(ends));
  EXPECT_NE(text.find("100x = 5792"), std::string::npos) << text;
  EXPECT_NE(text.find("divisor of 5792 and 100 is 4, so x = 1448/25"), std::string::npos) << text;
}

TEST(WorksheetKeyTest, TheOtherFormAndWhy) {
  Exercise three = Made(ExerciseKind::kOther, 10, 3, 1, {"3", "", ""}, {"2", "", "9"}, true);
  // No digit stands before the period, so the unit is a whole 1. The question shows the periodic
  // form, so the sum runs from 2.9 to 3 and the answer is the plain form.
  EXPECT_EQ(TextOf(WorkingHtml(three)),
            "A period of 9, the largest digit of base 10, is worth one unit of the place before "
            "it: 0.9 = 1.So 2.9 = 2 + 0.9 = 2 + 1 = 3. Both are the number 3.");
  EXPECT_EQ(TextOf(AnswerHtml(three)), "3");
  Exercise half = Made(ExerciseKind::kOther, 16, 1, 2, {"0", "8", ""}, {"0", "7", "F"}, false);
  // One digit before the period puts the unit at 0.1, and the sum runs the other way, from 0.8 to
  // the periodic form.
  EXPECT_EQ(TextOf(WorkingHtml(half)),
            "A period of F, the largest digit of base 16, is worth one unit of the place before "
            "it: 0.0F = 0.1.So 0.8 = 0.7 + 0.1 = 0.7 + 0.0F = 0.7F. Both are the number 1/2.");
  // The closing 16 is the base's subscript with its tag stripped, not digits of the number.
  EXPECT_EQ(TextOf(AnswerHtml(half)), "0.7F16");
}

TEST(WorksheetKeyTest, TheDigitsByTheStepsOfTheDivision) {
  Exercise exercise = Made(ExerciseKind::kDigits, 10, 17, 12, {"1", "41", "6"});
  std::string html = WorkingHtml(exercise);
  std::string text = TextOf(html);
  EXPECT_NE(
      text.find("17 = 1 × 12 + 5: the integer part is 1, and the division goes on with 5/12."),
      std::string::npos)
      << text;
  // 50 = 4 × 12 + 2, 20 = 1 × 12 + 8, 80 = 6 × 12 + 8. Step 3 ends on the remainder it began with,
  // so its row is both the start of the cycle and the return to it.
  EXPECT_NE(html.find("<tr><td>1</td><td>5</td><td>50</td><td>4</td><td>2</td></tr>"
                      "<tr><td>2</td><td>2</td><td>20</td><td>1</td><td>8</td></tr>"
                      "<tr class=\"from "
                      "back\"><td>3</td><td>8</td><td>80</td><td>6</td><td>8</td></tr></tbody>"),
            std::string::npos)
      << html;
  EXPECT_NE(text.find("Step 3 leaves the remainder 8, which step 3 started from. The digits repeat "
                      "from step 3."),
            std::string::npos);
  // A whole part in another base is said in it; the digits above 9 are letters.
  Exercise hex = Made(ExerciseKind::kDigits, 16, 53, 4, {"D", "4", ""});
  // 53 = 13 × 4 + 1. The sentence on the base appears only when the whole part's digits differ
  // from its decimal form, as D does from 13.
  text = TextOf(WorkingHtml(hex));
  EXPECT_NE(text.find("13 is written D in base 16."), std::string::npos) << text;
  EXPECT_NE(text.find("Step 1 leaves the remainder 0: the division ends."), std::string::npos);
  // 11 × 16 = 176 = 14 × 12 + 8, and the digit 14 is written E.
  EXPECT_NE(WorkingHtml(Made(ExerciseKind::kDigits, 16, 11, 12, {"0", "E", "A"}))
                .find("<td>11</td><td>176</td><td>E</td><td>8</td>"),
            std::string::npos);
}

}  // namespace
}  // namespace periodos
