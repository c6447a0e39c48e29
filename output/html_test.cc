#include "output/html.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(HtmlTest, EscapesTextsButNotTheirValues) {
  EXPECT_EQ(Escaped("a < b & \"c\" > d"), "a &lt; b &amp; &quot;c&quot; &gt; d");
  EXPECT_EQ(Html("%1$s & %2$d <", "<b>7</b>", 6), "<b>7</b> &amp; 6 &lt;");
  EXPECT_EQ(Html("%2$d%% of %1$s", "B", 7), "7% of B");
  EXPECT_EQ(Html("50% <off>"), "50% &lt;off&gt;");  // no values: nothing to fill in
}

TEST(HtmlTest, ThePeriodUnderItsBarAndNoClosingZero) {
  struct Case {
    const char* before;
    const char* period;
    bool cut;
    const char* html;
  } cases[] = {
      {"", "142857", false, "0.<span class=\"period\">142857</span>"},
      {"08", "3", false, "0.08<span class=\"period\">3</span>"},
      {"25", "", false, "0.25"},
      {"", "000100", true, "0.<span class=\"period\">000100</span>…"},
      {"0001", "", true, "0.0001…"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlExpansion(c.before, c.period, c.cut), c.html) << c.html;
  }
  EXPECT_EQ(HtmlFraction(1, 12, "08", "3", false), "1/12 = 0.08<span class=\"period\">3</span>");
}

}  // namespace
}  // namespace periodos
