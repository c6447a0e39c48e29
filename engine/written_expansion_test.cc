/*
 * Runs tables of texts and expansions through ReadWrittenExpansion, ShortestForm and
 * PeriodOfTheLargestDigit and compares the results with values written out by hand. The first two
 * tables exercise the reader, one on text it accepts and one on the fault it reports and the byte
 * it points at. The third starts from parts already split, so a broken reader cannot disturb it.
 * The checks are EXPECTs labelled with the case, so one bad row does not hide the rows after it.
 */
#include "engine/written_expansion.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

// Reading splits the text and simplifies nothing: "007.50" keeps its zeros and "0.(0)" its period.
// Only the case of letters changes, so "fF.7(Fa)" gives FF, 7 and FA.
TEST(WrittenExpansionTest, ReadsWhatPeriodosWrites) {
  struct Case {
    const char* text;
    int base;
    WrittenExpansion expansion;
  } cases[] = {
      {"0.29(54)", 10, {"0", "29", "54"}},
      {"2,29(54)", 10, {"2", "29", "54"}},
      {"0.(142857)", 10, {"0", "", "142857"}},
      {"0.25", 10, {"0", "25", ""}},
      {"7", 10, {"7", "", ""}},
      {"0.(745d1)", 16, {"0", "", "745D1"}},
      {"fF.7(Fa)", 16, {"FF", "7", "FA"}},
      {"0,01(10)", 2, {"0", "01", "10"}},
      {"0.(0)", 3, {"0", "", "0"}},
      {"007.50", 10, {"007", "50", ""}},
  };
  for (const Case& c : cases) {
    ExpansionReading reading = ReadWrittenExpansion(c.text, c.base);
    EXPECT_EQ(reading.fault, ReadingFault::kNone) << c.text;
    EXPECT_EQ(reading.expansion, c.expansion) << c.text;
  }
}

// Positions count bytes from 0. Where something is missing, the fault lies where it was due:
// "0.(3" ends unclosed at 4, its length, and "0.()" fails at 3, on the closing parenthesis.
TEST(WrittenExpansionTest, SaysWhatIsWrongAndWhere) {
  struct Case {
    const char* text;
    int base;
    ReadingFault fault;
    size_t at;
  } cases[] = {
      {"0.(3", 10, ReadingFault::kUnclosedPeriod, 4},
      {"0.()", 10, ReadingFault::kEmptyPeriod, 3},
      {"0.3)", 10, ReadingFault::kClosingWithoutPeriod, 3},
      {"(3)", 10, ReadingFault::kNoWholePart, 0},
      {".5", 10, ReadingFault::kNoWholePart, 0},
      {"", 10, ReadingFault::kEmpty, 0},
      {"abc", 10, ReadingFault::kNotADigit, 0},
      {"0.(2)", 2, ReadingFault::kNotADigit, 3},
      {"0.(G)", 16, ReadingFault::kNotADigit, 3},
      {"0.(A)", 10, ReadingFault::kNotADigit, 3},
      {"1.2(3)4", 10, ReadingFault::kAfterPeriod, 6},
      {"0.(3).", 10, ReadingFault::kAfterPeriod, 5},
      {"0..1", 10, ReadingFault::kSecondRadixMark, 2},
      {"0,1.2", 10, ReadingFault::kSecondRadixMark, 3},
      {"-0.5", 10, ReadingFault::kSign, 0},
      {"+1", 10, ReadingFault::kSign, 0},
      {"0.(3)(4)", 10, ReadingFault::kSecondPeriod, 5},
      {"0.(3(4))", 10, ReadingFault::kSecondPeriod, 4},
      {" 0.5", 10, ReadingFault::kSpace, 0},
      {"0.5 ", 10, ReadingFault::kSpace, 3},
      {"0.5\t", 10, ReadingFault::kSpace, 3},
      {"0. 5", 10, ReadingFault::kSpace, 2},
      {"0.\xd9\xa5", 10, ReadingFault::kNotADigit, 2},    // ARABIC-INDIC DIGIT FIVE
      {"\xef\xbc\x91", 10, ReadingFault::kNotADigit, 0},  // FULLWIDTH DIGIT ONE
      {"7.", 10, ReadingFault::kNoDigitsAfterRadix, 2},
      {"1(3)", 10, ReadingFault::kPeriodWithoutRadix, 1},
  };
  for (const Case& c : cases) {
    ExpansionReading reading = ReadWrittenExpansion(c.text, c.base);
    EXPECT_EQ(reading.fault, c.fault) << c.text;
    EXPECT_EQ(reading.at, c.at) << c.text;
  }
  // The "0." in front puts the text two characters over the limit.
  std::string too_long = "0." + std::string(kLongestWrittenExpansion, '1');
  EXPECT_EQ(ReadWrittenExpansion(too_long, 10).fault, ReadingFault::kTooLong);
  std::string long_period = "0.(" + std::string(10000, '7') + ")";
  EXPECT_EQ(ReadWrittenExpansion(long_period, 10).fault, ReadingFault::kNone);
}

// The shortening can cross the radix mark: 0.2(32) is 0.23232..., so its period turns into 23 and
// nothing is left before it. A carry can too: 9.99(99) becomes 10, and 0.19(9) becomes 0.20, which
// then loses its zero.
TEST(WrittenExpansionTest, TheShortestFormIsTheOneTheDivisionWrites) {
  struct Case {
    WrittenExpansion written;
    int base;
    WrittenExpansion shortest;
    bool largest_digit;
  } cases[] = {
      {{"0", "29", "54"}, 10, {"0", "29", "54"}, false},
      {{"0", "", "9"}, 10, {"1", "", ""}, true},
      {{"0", "4", "9"}, 10, {"0", "5", ""}, true},
      {{"2", "", "9"}, 10, {"3", "", ""}, true},
      {{"9", "99", "99"}, 10, {"10", "", ""}, true},
      {{"0", "7", "F"}, 16, {"0", "8", ""}, true},
      {{"0", "", "1"}, 2, {"1", "", ""}, true},
      {{"0", "1", "1"}, 2, {"1", "", ""}, true},
      {{"0", "19", "9"}, 10, {"0", "2", ""}, true},
      {{"0", "", "33"}, 10, {"0", "", "3"}, false},
      {{"0", "12", "12"}, 10, {"0", "", "12"}, false},
      {{"0", "2", "32"}, 10, {"0", "", "23"}, false},
      {{"0", "5", "0"}, 10, {"0", "5", ""}, false},
      {{"0", "", "0"}, 10, {"0", "", ""}, false},
      {{"007", "250", ""}, 10, {"7", "25", ""}, false},
      {{"00", "0", ""}, 10, {"0", "", ""}, false},
      {{"0", "0", "714285"}, 10, {"0", "0", "714285"}, false},
      {{"0", "", "989"}, 10, {"0", "", "989"}, false},
  };
  for (const Case& c : cases) {
    std::string name = c.written.whole + "." + c.written.before + "(" + c.written.period + ")";
    EXPECT_EQ(ShortestForm(c.written, c.base), c.shortest) << name;
    // This asks about the form as written, because the shortest form of such a number no longer
    // has a period.
    EXPECT_EQ(PeriodOfTheLargestDigit(c.written, c.base), c.largest_digit) << name;
  }
}

}  // namespace
}  // namespace periodos
