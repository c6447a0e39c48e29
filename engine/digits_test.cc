/*
 * Checks that digit characters and digit values undo each other in each teaching base, that other
 * characters are refused, and that whole numbers are written correctly.
 */
#include "engine/digits.h"

#include <gtest/gtest.h>

#include <cctype>

namespace periodos {
namespace {

TEST(DigitsTest, EveryDigitOfEveryTeachingBaseReadsBackAsItself) {
  for (int base = kFirstTeachingBase; base <= kLastTeachingBase; ++base) {
    for (int digit = 0; digit < base; ++digit) {
      char c = DigitCharacter(digit);
      EXPECT_EQ(DigitValue(c, base), digit) << c << " base " << base;
      // Lower case must read the same; tolower leaves 0 to 9 as they are.
      EXPECT_EQ(DigitValue(static_cast<char>(std::tolower(c)), base), digit) << c;
    }
    // The first character past the base is no digit of it.
    EXPECT_EQ(DigitValue(static_cast<char>(DigitCharacter(base - 1) + 1), base), -1) << base;
  }
}

TEST(DigitsTest, RefusesWhatIsNoDigit) {
  // Mostly the ASCII neighbours of the three accepted ranges, where a bound wrong by one would
  // show: / and : around 0 to 9, @ and G around A to F.
  for (char c : {'G', 'g', '/', ':', '@', '`', ' ', '(', '.', '\xce'}) {
    EXPECT_EQ(DigitValue(c, kLastTeachingBase), -1) << c;
  }
  // Real digit characters, but their value equals the base, one more than its largest digit.
  EXPECT_EQ(DigitValue('2', 2), -1);
  EXPECT_EQ(DigitValue('A', 10), -1);
}

TEST(DigitsTest, WholeNumbersInABase) {
  struct Case {
    long long value;
    int base;
    const char* text;
  } cases[] = {{0, 2, "0"},        {5, 2, "101"},  {255, 16, "FF"}, {10, 11, "A"},
               {9999, 10, "9999"}, {16, 16, "10"}, {7, 8, "7"},     {35, 6, "55"}};
  for (const Case& c : cases) EXPECT_EQ(WholeNumberInBase(c.value, c.base), c.text) << c.value;
}

}  // namespace
}  // namespace periodos
