/*
 * Checks the explanation as a reader sees it: two complete texts, then a table of single lines and
 * results, then a very long division, and last the cases where no position in the period may be
 * told. Explain prepares the two divisions that Explanation needs and returns the text. LastLine
 * cuts out the result, which closes the explanation, so that it can be compared exactly while the
 * other lines are only searched for.
 */
#include "output/explanation.h"

#include <gtest/gtest.h>

#include <memory>

namespace periodos {
namespace {

// The two divisions must share the denominator and the base, or the position in the period of 1/B
// would mean nothing. For 10/7 they are 3/7 and 1/7.
std::string Explain(Fraction fraction, int base) {
  auto division = std::make_unique<LiteralDivision>();
  auto first = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, fraction.numerator % fraction.denominator, fraction.denominator, base);
  DivideLiterally(*first, 1, fraction.denominator, base);
  return Explanation(fraction, base, *division, *first);
}

// The text must end in a newline, whose index is `end`; the search for the newline before it
// starts one character earlier. For "a\nbc\n" that finds index 1 and returns "bc". A text of one
// line works too: npos + 1 wraps to 0, the start of the text.
std::string LastLine(const std::string& text) {
  size_t end = text.size() - 1;
  return text.substr(text.rfind('\n', end - 1) + 1, end - text.rfind('\n', end - 1) - 1);
}

// Each new remainder starts the next row: 30 = 4 x 7 + 2, then 2 x 10 = 20, until step 6 leaves
// the 3 of step 1. There is no whole part, so the board goes from 3 straight to 30. In 1/7 the
// remainder 3 starts step 2, which is the position told near the end.
TEST(ExplanationTest, ThreeSeventhsInBaseTen) {
  EXPECT_EQ(Explain({3, 7}, 10),
            "3/7 in base 10, by long division:\n"
            "\n"
            "step  remainder  times 10  digit  new remainder\n"
            "   1          3        30      4              2\n"
            "   2          2        20      2              6\n"
            "   3          6        60      8              4\n"
            "   4          4        40      5              5\n"
            "   5          5        50      7              1\n"
            "   6          1        10      1              3\n"
            "\n"
            "On the board:\n"
            "\n"
            "  3         | 7\n"
            "  30        |-------------\n"
            "- 28        | 0.428571...\n"
            "   20\n"
            " - 14\n"
            "    60\n"
            "  - 56\n"
            "     40\n"
            "   - 35\n"
            "      50\n"
            "    - 49\n"
            "       10\n"
            "      - 7\n"
            "        3   <- the remainder 3 comes back: the digits repeat from step 1\n"
            "\n"
            "Step 6 leaves the remainder 3, which step 1 started from.\n"
            "The digits repeat from step 1.\n"
            "The period has 6 digits.\n"
            "The digits of 3/7 start at position 2 of the period of 1/7 = 0.(142857).\n"
            "3/7 = 0.(428571)\n");
}

// 10 = 2 x 4 + 2 and 20 = 5 x 4 + 0, so both digits come before the end and none repeats. The
// numerator 1 also means that no sentence on the position appears.
TEST(ExplanationTest, ATerminatingFractionStopsAtTheRemainderZero) {
  EXPECT_EQ(Explain({1, 4}, 10),
            "1/4 in base 10, by long division:\n"
            "\n"
            "step  remainder  times 10  digit  new remainder\n"
            "   1          1        10      2              2\n"
            "   2          2        20      5              0\n"
            "\n"
            "On the board:\n"
            "\n"
            " 1     | 4\n"
            " 10    |------\n"
            "- 8    | 0.25\n"
            "  20\n"
            "- 20\n"
            "   0   <- the remainder 0: the division ends\n"
            "\n"
            "Step 2 leaves the remainder 0: the division ends.\n"
            "1/4 terminates after 2 digits: it has no period.\n"
            "1/4 = 0.25\n");
}

// A fraction is listed again for each further line to look for. Fractions stay as given: 4/12 is
// not turned into 1/3, and its remainder 4 is the one that the period of 1/12 starts from, hence
// position 1. In 100/7 the remainder 2 gives 4, 8 and 2 in base 2, so the digits are 0, 1, 0 and
// then 2 is back.
TEST(ExplanationTest, ResultLinesAndWhatComesBeforeThem) {
  struct Case {
    Fraction fraction;
    int base;
    const char* result;
    // It may span several lines. An empty text is found in any string, so such a case checks the
    // result alone.
    const char* told;  // a line that the explanation holds, or ""
  } cases[] = {
      {{3, 7}, 10, "3/7 = 0.(428571)", "The period has 6 digits."},
      {{1, 12}, 10, "1/12 = 0.08(3)", "2 digits come before it."},
      {{1, 12}, 10, "1/12 = 0.08(3)", "The period has 1 digit."},
      {{1, 12},
       10,
       "1/12 = 0.08(3)",
       "Step 3 leaves the remainder 4, which step 3 started from.\nThe digits repeat from step 3."},
      {{4, 12},
       10,
       "4/12 = 0.(3)",
       "The digits of 4/12 start at position 1 of the period of 1/12 = 0.08(3)."},
      {{1, 4}, 10, "1/4 = 0.25", ""},
      {{2, 4}, 10, "2/4 = 0.5", "   1          2        20      5              0\n"},
      {{2, 4}, 10, "2/4 = 0.5", "2/4 terminates after 1 digit: it has no period."},
      {{1, 2},
       2,
       "1/2 = 0.1 (base 2)",
       "step  remainder  times 2 (decimal)  digit  new remainder\n"},
      {{1, 2}, 2, "1/2 = 0.1 (base 2)", "The remainders and the products are decimal numbers"},
      {{1, 3}, 2, "1/3 = 0.(01) (base 2)", ""},
      {{2, 14},
       10,
       "2/14 = 0.(142857)",
       "The digits of 2/14 start at position 2 of the period of 1/14 = 0.0(714285)."},
      {{1, 6}, 6, "1/6 = 0.1 (base 6)", ""},
      {{5, 6}, 2, "5/6 = 0.1(10) (base 2)", "1 digit comes before it."},
      {{5, 12}, 6, "5/12 = 0.23 (base 6)", ""},
      {{5, 11},
       16,
       "5/11 = 0.(745D1) (base 16)",
       "   1          5                  80      7              3\n"},
      {{11, 12}, 16, "11/12 = 0.E(A) (base 16)", "The digits above 9 are A = 10, B = 11, C = 12"},
      {{10, 7}, 10, "10/7 = 1.(428571)", "10 : 7 = 1, remainder 3: the whole part is 1.\n"},
      {{10, 7},
       10,
       "10/7 = 1.(428571)",
       "The digits of 10/7 after the radix mark start at position 2 of the period of 1/7\n"
       "= 0.(142857).\n"},
      {{14, 7}, 10, "14/7 = 2", "  14   | 7\n- 14   |---\n   0   | 2   <- the remainder 0"},
      {{100, 7}, 2, "100/7 = 1110.(010) (base 2)", "In base 2 the whole part is written 1110.\n"},
      {{5, 12},
       2,
       "5/12 = 0.01(10) (base 2)",
       "          5   | 12\n"
       " 5 x 2 = 10   |--------------------\n"
       "        - 0   | 0.0110... (base 2)\n"
       "10 x 2 = 20\n"
       "       - 12\n"
       " 8 x 2 = 16\n"
       "       - 12\n"
       " 4 x 2 =  8\n"
       "        - 0\n"
       "          8   <- the remainder 8 comes back: the digits repeat from step 3\n"},
      {{9998, 9999},
       10,
       "9998/9999 = 0.(9998)",
       "   1       9998     99980      9           9989\n"},
  };
  for (const Case& c : cases) {
    std::string text = Explain(c.fraction, c.base);
    // Only the last line is compared, so a result in this table has to fit in one line.
    EXPECT_EQ(LastLine(text), c.result) << text;
    EXPECT_NE(text.find(c.told), std::string::npos) << text;
  }
}

// 1/9967 has 9,966 digits in its period: too many for a board, and its result goes on in lines
// of 80 characters under the start of the expansion.
TEST(ExplanationTest, ALongDivisionKeepsToEightyColumns) {
  std::string text = Explain({1, 9967}, 10);
  EXPECT_NE(text.find("The division has 9966 steps, too many for a board 80 columns wide"),
            std::string::npos);
  // The newline in front makes the search find the result at the start of a line; it comes last,
  // so the rest of the text belongs to it.
  std::string result = text.substr(text.find("\n1/9967 = ") + 1);
  std::string joined;
  for (size_t start = 0; start < result.size();) {
    size_t end = result.find('\n', start);
    std::string line = result.substr(start, end - start);
    EXPECT_LE(line.size(), 80u) << line;
    // 9 is the length of "1/9967 = ", the indent of each further line. The first line keeps these
    // characters, because the comparison below includes them.
    joined += start == 0 ? line : line.substr(9);
    if (start > 0) {
      // Makes sure that the nine characters just cut off held no digits.
      EXPECT_EQ(line.substr(0, 9), std::string(9, ' '));
    }
    start = end + 1;
  }
  auto division = std::make_unique<LiteralDivision>();
  // Runs the division again to have the digits to compare with. All of them stand in the brackets,
  // because the remainder that comes back is the 1 of step 1.
  DivideLiterally(*division, 1, 9967, 10);
  EXPECT_EQ(joined, "1/9967 = 0.(" + division->digit_string + ")");
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // Covers the table and the sentences as well. ASSERT leaves the test at the first line that is
    // too long, where EXPECT could report thousands.
    ASSERT_LE(end - start, 80u) << text.substr(start, end - start);
    start = end + 1;
  }
}

// Each pair has its own reason. 1/7 is the period's own fraction. 3/14 and 8/12 have remainders
// that 1/14 and 1/12 never reach, and so has 3/6 in base 2, where 1/6 runs through 1, 2, 4 and
// back to 2. 2/4 in base 2 does meet its remainder in 1/4, but that division ends and has no
// period.
TEST(ExplanationTest, NoPositionWithoutARotationOfThePeriodOfOneOverB) {
  for (auto [fraction, base] :
       {std::pair{Fraction{1, 7}, 10}, {{3, 14}, 10}, {{3, 6}, 2}, {{8, 12}, 10}, {{2, 4}, 2}}) {
    std::string text = Explain(fraction, base);
    // These words stand in both forms of the sentence, with a whole part and without.
    EXPECT_EQ(text.find("start at position"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace periodos
