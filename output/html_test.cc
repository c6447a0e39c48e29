/*
 * Compares the pieces of HTML with whole expected strings: escaped texts, the row between two
 * table bodies, and expansions with and without a period.
 */
#include "output/html.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(HtmlTest, EscapesTextsButNotTheirValues) {
  EXPECT_EQ(HtmlEscaped("a < b & \"c\" > d"), "a &lt; b &amp; &quot;c&quot; &gt; d");
  // The & and < of the text are escaped, while the tags in the value stay as they are, since
  // values are HTML already.
  EXPECT_EQ(Html("%1$s & %2$d <", "<b>7</b>", 6), "<b>7</b> &amp; 6 &lt;");
  EXPECT_EQ(Html("%2$d%% of %1$s", "B", 7), "7% of B");
  EXPECT_EQ(Html("50% <off>"), "50% &lt;off&gt;");  // no values: nothing to fill in
}

TEST(HtmlTest, TheHandoutsGapEndsOneBodyAndStartsTheNext) {
  EXPECT_EQ(HandoutGap(4, "and 7 more", "more"),
            "</tbody><tbody class=\"gap\"><tr><td colspan=\"4\">⋮ and 7 more</td></tr></tbody>"
            "<tbody class=\"more\">\n");
}

// A cut period shows its "…" three times: after both digit strings of the label and after the
// span. Without a period there is no label and no span, only the digits.
TEST(HtmlTest, ThePeriodUnderItsBarAndNoClosingZero) {
  struct Case {
    const char* before;
    const char* period;
    bool cut;
    const char* html;
  } cases[] = {
      {"", "142857", false,
       "<span role=\"img\" aria-label=\"0.142857 with the period 142857\">0.<span "
       "class=\"period\">142857</span></span>"},
      {"08", "3", false,
       "<span role=\"img\" aria-label=\"0.083 with the period 3\">0.08<span "
       "class=\"period\">3</span></span>"},
      {"25", "", false, "0.25"},
      {"", "000100", true,
       "<span role=\"img\" aria-label=\"0.000100… with the period 000100…\">0.<span "
       "class=\"period\">000100</span>…</span>"},
      {"0001", "", true, "0.0001…"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlExpansion(c.before, c.period, c.cut), c.html) << c.html;
  }
  EXPECT_EQ(HtmlFraction(1, 12, "08", "3", false),
            "1/12 = <span role=\"img\" aria-label=\"0.083 with the period 3\">0.08<span "
            "class=\"period\">3</span></span>");
}

}  // namespace
}  // namespace periodos
