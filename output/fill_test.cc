/*
 * Fills short texts with two fixed strings, then with numbers, and compares what comes out.
 */
#include "output/fill.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(FillTest, PlaceholdersInOrderByNumberAndLeftAlone) {
  struct Case {
    const char* text;
    std::string filled;
  } cases[] = {
      {"%s = %s", "3/7 = 0.(428571)"},
      {"step %d of %d", "step 3/7 of 0.(428571)"},
      {"%2$s, %1$s", "0.(428571), 3/7"},
      {"%1$s: %2$s from %1$s", "3/7: 0.(428571) from 3/7"},
      {"100%% %s", "100% 3/7"},
      {"%3$s|%s|", "|3/7|"},               // no third value: nothing
      {"50% off, %x %", "50% off, %x %"},  // not placeholders
      {"%12$d", ""},
  };
  // Both values are strings, yet "%d" takes them too: Fill treats "%d" and "%s" alike. "%12$d"
  // asks for a twelfth value and leaves nothing.
  for (const Case& c : cases) EXPECT_EQ(Fill(c.text, {"3/7", "0.(428571)"}), c.filled) << c.text;
  EXPECT_EQ(Fill("%d of %d", {6, 9966}), "6 of 9966");
  EXPECT_EQ(Fill("%d", {0}), "0");
}

}  // namespace
}  // namespace periodos
