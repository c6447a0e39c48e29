/*
 * Runs the literal division on small fractions, splits the digits it leaves into the part before
 * the period and the period, and compares both parts and the plain text made from them. The other
 * tests hand parts straight to the text functions, so a whole part, a base name or a fraction is
 * checked without a division.
 */
#include "output/notation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/literal_division.h"

namespace periodos {
namespace {

TEST(NotationTest, FromTheDivisionAsWritten) {
  struct Case {
    int n, denominator, base;
    const char* before;
    const char* period;
    const char* plain;
  } cases[] = {
      {3, 7, 10, "", "428571", "0.(428571)"},
      {1, 12, 10, "08", "3", "0.08(3)"},
      {1, 4, 10, "25", "", "0.25"},
      {2, 4, 10, "5", "", "0.5"},
      {1, 4, 2, "01", "", "0.01"},
      {1, 3, 2, "", "01", "0.(01)"},
      {1, 14, 10, "0", "714285", "0.0(714285)"},
      {1, 2, 3, "", "1", "0.(1)"},
      {5, 11, 16, "", "745D1", "0.(745D1)"},
      {11, 12, 16, "E", "A", "0.E(A)"},
  };
  // One division object serves all the rows, so DivideLiterally must leave nothing of the row
  // before.
  auto division = std::make_unique<LiteralDivision>();
  for (const Case& c : cases) {
    DivideLiterally(*division, c.n, c.denominator, c.base);
    // A remainder of 0 means the division came out even, so there is no period: 1/4 gives "25" and
    // an empty period, while 1/12 gives "08" and then "3".
    ExpansionParts parts =
        SplitExpansion(division->digit_string, division->PeriodLength(), division->remainder == 0);
    std::string name = std::to_string(c.n) + "/" + std::to_string(c.denominator);
    EXPECT_EQ(parts.before, c.before) << name;
    EXPECT_EQ(parts.period, c.period) << name;
    EXPECT_EQ(PlainExpansion(parts), c.plain) << name;
  }
}

TEST(NotationTest, AWholePartAndTheBase) {
  EXPECT_EQ(PlainExpansion({"", "428571"}, "1"), "1.(428571)");
  // With no digits after the whole part, the radix mark is left out too.
  EXPECT_EQ(PlainExpansion({"", ""}, "2"), "2");
  // The calls with one argument name their type, since both overloads can be called with one.
  EXPECT_EQ(PlainExpansion(ExpansionParts{"25", ""}), "0.25");
  EXPECT_EQ(PlainExpansion(WrittenExpansion{"1110", "", "010"}), "1110.(010)");
  EXPECT_EQ(PlainExpansion(WrittenExpansion{"7", "", ""}), "7");
  EXPECT_EQ(InBase("0.23", 6), "0.23 (base 6)");
  EXPECT_EQ(InBase("0.25", 10), "0.25");
}

TEST(NotationTest, AFractionAsWritten) {
  // The fraction is not reduced: 2/4 stays "2/4".
  EXPECT_EQ(FractionText({2, 4}), "2/4");
  EXPECT_EQ(FractionText({9998, 9999}), "9998/9999");
}

}  // namespace
}  // namespace periodos
