/*
 * Checks that texts come out as printf() would fill them, whatever the order of the values, the
 * length or the script.
 */
#include "system/formatted.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(FormattedTest, FillsInTheValues) {
  EXPECT_EQ(Formatted("%s: %d/%d (%lld%%)", "0941_07.txt", 5, 941, 42LL),
            "0941_07.txt: 5/941 (42%)");
  EXPECT_EQ(Formatted("no values"), "no values");
  EXPECT_EQ(Formatted("%s", ""), "");
}

TEST(FormattedTest, ATranslationMayTakeTheValuesInAnotherOrder) {
  EXPECT_EQ(Formatted("%2$s %1$d", 7, "B ="), "B = 7");
}

// The result is 5002 characters long, so a fixed buffer of a few kilobytes would cut it.
TEST(FormattedTest, ATextOfAnyLength) {
  std::string name(5000, 'x');
  EXPECT_EQ(Formatted("[%s]", name.c_str()), "[" + name + "]");
}

TEST(FormattedTest, GreekTextsStayAsWritten) {
  EXPECT_EQ(Formatted("βάση %d", 10), "βάση 10");
}

}  // namespace
}  // namespace periodos
