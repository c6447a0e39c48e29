/*
 * Feeds typed lines to the number and text readers and compares what they return. The number
 * tables are functions, so that they run both under the current locale and under one with a
 * decimal comma, where the results must be the same.
 */
#include "console/input_line.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "system/format.h"

namespace periodos {
namespace {

// Reading stops at the first character that does not fit. More than 18 digits give 0, with leading
// zeros and decimals counted: 0000000000000000001 has 19. Prefixed values up to 65535 are read as
// signed 16-bit numbers, so &HFFFF is -1, and larger ones give 0.
void ExpectValues() {
  struct Case {
    const char* line;
    double value;
  } cases[] = {
      {"  941", 941},
      {"941abc", 941},
      {"abc", 0},
      {"", 0},
      {"2.5", 2.5},
      {"1E3", 1000},
      {"1e3", 1000},
      {"1D3", 1000},
      {"2.5d-1", 0.25},
      {"-5", -5},
      {"+7", 7},
      {"1,5", 1},
      {".5", 0.5},
      {"5.", 5},
      {"-", 0},
      {".", 0},
      {"E5", 0},
      {"1E", 1},
      {"1E+", 1},
      {"\t\n 12", 12},
      {"123456789012345678", 123456789012345678.0},
      {"1234567890123456789", 0},
      {"123456789.0123456789", 0},
      {"0000000000000000001", 0},
      {"&H3E8", 1000},
      {"&h3e8", 1000},
      {"&HFFFF", -1},
      {"&H10000", 0},
      {"&HFFFFF", 0},
      {"&O17", 15},
      {"&Q17", 15},
      {"&17", 15},
      {"&B101", 5},
      {"&b2", 0},
      {"&", 0},
      {"&HG", 0},
      {"&O9", 0},
      {"&B1111111111111111", -1},
      {"3 , 4", 3},
  };
  for (const Case& c : cases) {
    InputLine line(c.line);
    EXPECT_EQ(line.ParseNumber(), c.value) << '"' << c.line << '"';
  }
}

// The double nearest to 2.50000000000000001 is 2.5, which would round to the even 2; the reader
// moves it one step up, and it rounds to 3. A plain 2.5 is a true half and gives 2.
void ExpectRoundedAsWritten() {
  struct Case {
    const char* line;
    double rounded;
  } cases[] = {
      {"5.49999999999999999", 5},
      {"2.50000000000000001", 3},
      {"9999.49999999999999", 9999},
      {"-2.50000000000000001", -3},
      {"2.5", 2},
      {"3.5", 4},
      {"9999.5", 10000},
      {"-3.5", -4},
      {"25E-1", 2},
      {"35d-1", 4},
      {"0.25E1", 2},
      {"99995D-1", 10000},
      {"250000000000000001E-17", 3},
      {"0.0000000000000025E15", 2},
      {"0.5", 0},
      {"1.5", 2},
      {"4.49999999999999999E0", 4},
      {"5E-10000", 0},
  };
  for (const Case& c : cases) {
    InputLine line(c.line);
    EXPECT_EQ(RoundHalfEven(line.ParseNumber()), c.rounded) << c.line;
  }
}

TEST(ParseNumberTest, Table) {
  ExpectValues();
}

TEST(ParseNumberTest, RoundsAsWrittenNotAsTheNearestDouble) {
  ExpectRoundedAsWritten();
}

// The first of the locales that write numbers with a decimal comma that this system has, or "".
std::string CommaLocale() {
  for (const char* name : {"el_GR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "el_GR.ISO-8859-7"}) {
    // setlocale changes the locale even when the comma test then fails, so the caller must restore
    // it in either case.
    if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') return name;
  }
  return "";
}

TEST(ParseNumberTest, ReadsTheSameUnderALocaleWithADecimalComma) {
  // Copied at once, because a later setlocale call may overwrite the string it returned.
  std::string before = std::setlocale(LC_ALL, nullptr);
  std::string comma = CommaLocale();
  if (comma.empty()) {
    std::setlocale(LC_ALL, before.c_str());
    GTEST_SKIP() << "no locale with a decimal comma on this system";
  }
  ExpectValues();
  ExpectRoundedAsWritten();
  std::setlocale(LC_ALL, before.c_str());
}

TEST(ParseNumberTest, HugeExponentIsInfiniteNotACrash) {
  InputLine line("1E99999");
  EXPECT_TRUE(std::isinf(line.ParseNumber()));
}

TEST(ParseNumberTest, SkipsTheCommaAfterTheNumber) {
  InputLine line("1 , 2,3");
  EXPECT_EQ(line.ParseNumber(), 1);
  EXPECT_EQ(line.ParseNumber(), 2);
  EXPECT_EQ(line.ParseNumber(), 3);
  EXPECT_EQ(line.ParseText(), "");  // nothing is left
}

// Without quotes a field loses its leading blanks but keeps trailing ones; quotes protect a comma,
// and an unclosed quote runs to the end of the line.
TEST(ParseTextTest, Table) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
  } cases[] = {
      {"", "", ""},      {"hello", "hello", ""},       {"  hi there  ", "hi there  ", ""},
      {"a,b", "a", "b"}, {"\"x, y\" ,z", "x, y", "z"}, {"\"open", "open", ""},
      {"\"\"", "", ""},
  };
  for (const Case& c : cases) {
    InputLine line(c.line);
    EXPECT_EQ(line.ParseText(), c.first) << c.line;
    EXPECT_EQ(line.ParseText(), c.second) << c.line;
  }
}

}  // namespace
}  // namespace periodos
