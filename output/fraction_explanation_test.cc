/*
 * Holds explanations against texts written out beforehand. Explained takes an expansion the whole
 * way, from reading it through its fraction to the text. One test compares a complete explanation,
 * a table compares the last line and one passage of each case, and the last test measures the
 * lines of a very long one. Flat lets the table leave aside where lines break.
 */
#include "output/fraction_explanation.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

std::string Explained(const char* text, int base) {
  ExpansionReading reading = ReadWrittenExpansion(text, base);
  // ASSERT_EQ would not compile here, as it can only return from a void function.
  EXPECT_EQ(reading.fault, ReadingFault::kNone) << text;
  return FractionExplanation(WorkOutFraction(reading.expansion, base));
}

// The text with its lines joined, for a look for words that a line may break.
std::string Flat(std::string text) {
  for (char& c : text) c = c == '\n' ? ' ' : c;
  return text;
}

std::string LastLine(const std::string& text) {
  // The search starts just before the closing newline, which the text must have, and so finds the
  // one in front of the last line. In a text of one line none is found: npos + 1 is 0, and the
  // whole line comes back without its newline.
  size_t start = text.rfind('\n', text.size() - 2);
  return text.substr(start + 1, text.size() - start - 2);
}

TEST(FractionExplanationTest, TheTextbooksWorkingOfTwoPointTwoNineFiftyFour) {
  // The comma is read as the radix mark and comes back as a point.
  EXPECT_EQ(Explained("2,29(54)", 10),
            "The fraction of 2.29(54), as the textbook works it out:\n"
            "\n"
            "Let x = 2.29545454...\n"
            "The period 54 has m = 2 digits.\n"
            "k = 2 digits stand before it.\n"
            "Multiply x by 10^k = 10^2 = 100:\n"
            "  100x = 229.545454...\n"
            "Multiply x by 10^(k+m) = 10^4 = 10000:\n"
            "  10000x = 22954.545454...\n"
            "Both have the same digits after the radix mark, so their difference is a whole\n"
            "number:\n"
            "  10000x - 100x = 22954 - 229\n"
            "  9900x = 22725\n"
            "Divide by 9900:\n"
            "  x = 22725/9900\n"
            "The greatest common divisor of 22725 and 9900 is 225; divide both by it:\n"
            "  x = 101/44\n"
            "Check: the long division of 101/44 gives 2.29(54) back. See it step by step:\n"
            "  periodos --explain=101/44\n"
            "2.29(54) = 101/44\n");
}

TEST(FractionExplanationTest, WhatEachKindOfExpansionSays) {
  struct Case {
    const char* text;
    int base;
    const char* last;
    const char* told;  // a part of the working, wherever its lines break
  } cases[] = {
      {"2,(8)", 10, "2.(8) = 26/9", "  10x - x = 28 - 2\n  9x = 26\n"},
      {"2,(8)", 10, "2.(8) = 26/9", "No digits stand before it: k = 0, and x itself stands for"},
      {"2,(8)", 10, "2.(8) = 26/9", "is 1: the fraction is in lowest terms.\n"},
      {"7,4(561)", 10, "7.4(561) = 24829/3330", "  9990x = 74487\n"},
      {"2,(9)", 10, "2.(9) = 3",
       "  x = 3\nThe period is the largest digit of base 10, 9, alone: "
       "2.(9) is the same number\nas 3, which is written without"},
      {"0.4(9)", 10, "0.4(9) = 1/2", "is the same number as 0.5, which is written"},
      {"0.(9)", 10, "0.(9) = 1", "0.(9) is the same number as 1,"},
      {"0.7(F)", 16, "0.7(F) (base 16) = 1/2", "as 0.8, which is written without a period"},
      {"0.(1)", 2, "0.(1) (base 2) = 1", "The period is the largest digit of base 2, 1, alone"},
      {"57,92", 10, "57.92 = 1448/25", "It has no period: k = 2 digits follow the radix mark.\n"},
      {"7", 10, "7 = 7", "It has no digits after the radix mark: it is a whole number.\n"},
      {"0.(33)", 10, "0.(33) = 1/3", "gives 0.(3), the same number written as short as it"},
      {"0.(745D1)", 16, "0.(745D1) (base 16) = 5/11", "  1048576x - x = 476625 - 0\n"},
      {"0.(745D1)", 16, "0.(745D1) (base 16) = 5/11",
       "Multiply x by 16^(k+m) = 16^5 = 1048576 (100000 in base 16):\n"
       "  1048576x = 745D1.745D1745D1... (base 16)\n"
       "  its whole part 745D1 (base 16) is 476625\n"},
      {"0.(745D1)", 16, "0.(745D1) (base 16) = 5/11", "  periodos --explain=5/11 --base=16\n"},
      {"0.01(10)", 2, "0.01(10) (base 2) = 5/12", "Multiply x by 2^k = 2^2 = 4 (100 in base 2):\n"},
      {"0.01(10)", 2, "0.01(10) (base 2) = 5/12", "digits of x and of its multiples are"},
      {"0.(0001)", 10, "0.(0001) = 1/9999", "  periodos --explain=1/9999\n"},
      {"0.(00001)", 10, "0.(00001) = 1/99999",
       "back. periodos --explain divides by at most 9999.\n"},
      {"0.(0)", 10, "0.(0) = 0", "  x = 0\n"},
  };
  for (const Case& c : cases) {
    std::string text = Explained(c.text, c.base);
    EXPECT_EQ(LastLine(text), c.last) << text;
    // Both sides are flattened, so a newline in the table matches a space, and the passage may
    // break elsewhere than the table has it.
    EXPECT_NE(Flat(text).find(Flat(c.told)), std::string::npos) << text;
  }
}

TEST(FractionExplanationTest, ALongPeriodKeepsToEightyColumns) {
  std::string period;
  // 7 shares no factor with 10, so each run of ten holds all ten digits, and i / 10 raises the
  // next run by one: 0741852963, then 1852963074.
  for (int i = 0; i < 10000; ++i) period += "0123456789"[(i * 7 + i / 10) % 10];
  std::string text = Explained(("3.1(" + period + ")").c_str(), 10);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // This has to be an ASSERT: a last line without a newline makes end npos and fails here, while
    // going on would set start back to 0 and loop for ever.
    ASSERT_LE(end - start, 80u) << text.substr(start, end - start);
    start = end + 1;
  }
  // "Let x = 3.1" takes 11 columns, so 69 digits fill the line to exactly 80.
  EXPECT_NE(text.find("Let x = 3.1" + period.substr(0, 69) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace periodos
