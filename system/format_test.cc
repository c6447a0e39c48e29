/*
 * Checks the number formats and the rounding against tables of inputs and expected results, naming
 * the failing input in the message.
 */
#include "system/format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace periodos {
namespace {

TEST(FormatTest, NumberTextAndItem) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {{7, " 7"},         {-12, "-12"},  {0, " 0"},
               {10941, " 10941"}, {941, " 941"}, {123456789012345LL, " 123456789012345"},
               {-32768, "-32768"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberItem(c.value), std::string(c.text) + " ") << c.value;
  }
}

// The minus sign counts towards the width of four: -999 just fills the field, while -1000 needs
// five characters and takes the "%" form.
TEST(FormatTest, Field4) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {{1, "   1"},        {12, "  12"},      {941, " 941"},  {9999, "9999"},
               {0, "   0"},        {-5, "  -5"},      {-999, "-999"}, {10000, "%10000 "},
               {12345, "%12345 "}, {-1000, "%-1000 "}};
  for (const Case& c : cases) EXPECT_EQ(FormatField4(c.value), c.text) << c.value;
}

TEST(FormatTest, RoundHalfEven) {
  struct Case {
    double in, out;
  } cases[] = {{2.5, 2},   {2.51, 3},  {3.5, 4},   {9999.4, 9999}, {9999.5, 10000},
               {-2.5, -2}, {-3.5, -4}, {-0.4, 0},  {0.5, 0},       {1.5, 2},
               {7, 7},     {-5, -5},   {1e9, 1e9}, {2.4999, 2}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // Infinity minus its own floor is NaN, so both comparisons with 0.5 fail, and the last step
  // still returns infinity.
  EXPECT_TRUE(std::isinf(RoundHalfEven(INFINITY)));
}

}  // namespace
}  // namespace periodos
