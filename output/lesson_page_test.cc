/*
 * Tests the finished page as text. The largest test works out each 1/B again with LiteralDivision
 * and compares the attributes, the steps, the result and the wheel of each section with it, so
 * that the page is held against a second calculation. The others check that the page loads nothing
 * from outside, stays within a size, and has its title, links, legend and controls in place.
 */
#include "output/lesson_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "engine/literal_division.h"
#include "output/lesson_fixtures.h"
#include "output/notation.h"

namespace periodos {
namespace {

// The section of `base` from its opening tag to its end.
std::string SectionOf(const std::string& page, int base) {
  // The quote after the number keeps a base from matching the start of a longer number.
  std::string id = "<section class=\"base\" id=\"base-" + std::to_string(base) + "\"";
  size_t start = page.find(id);
  if (start == std::string::npos) return "";
  // Ends at the first closing tag, which is right only while a base's section has no section
  // inside it.
  return page.substr(start, page.find("</section>", start) - start);
}

// The page's attributes, steps, result and wheel against the long division done here.
TEST(LessonPageTest, AgreesWithTheLongDivision) {
  // One object serves all the cases; each call of DivideLiterally fills it with the next division.
  auto division = std::make_unique<LiteralDivision>();
  // The mix reaches each kind of expansion. In base 10, 250 = 2 · 5^3 ends after three digits, 28
  // = 2^2 · 7 has two digits before its period, and 13 repeats from the first digit.
  for (int denominator : {3, 4, 6, 7, 8, 12, 13, 14, 17, 28, 36, 41, 97, 243, 250}) {
    std::string page = LessonPage(LessonsFor(denominator));
    for (int base = 2; base <= 10; ++base) {
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      DivideLiterally(*division, 1, denominator, base);
      std::string section = SectionOf(page, base);
      ASSERT_NE(section, "") << name;
      EXPECT_EQ(Between(section, "data-base=\"", "\""), std::to_string(base)) << name;
      EXPECT_EQ(Between(section, "data-preperiod=\"", "\""),
                std::to_string(division->DigitsBeforePeriod()))
          << name;
      EXPECT_EQ(Between(section, "data-period=\"", "\""), std::to_string(division->PeriodLength()))
          << name;

      std::vector<std::string> rows;
      // Drops the class of a row, which the division here doesn't know: `6 class="back"><td>5`
      // becomes `6><td>5`. The number ends at the first space or ">", whichever comes first; in a
      // row without a space, find gives npos, the largest value, and ">" is chosen.
      for (const std::string& row : AllBetween(section, "<tr data-step=", "\n")) {
        rows.push_back(
            row.substr(0, row.find(' ') < row.find('>') ? row.find(' ') : row.find('>')) +
            row.substr(row.find('>')));
      }
      std::vector<std::string> expected;
      int k = 0;
      // Steps are numbered from 1, as on the page. The digit can be written as a number because
      // the bases go no higher than 10, so it is a single character.
      for (const DivisionStep& step : HandSteps(*division)) {
        expected.push_back(std::to_string(++k) + "><td>" + std::to_string(step.remainder) + "<td>" +
                           std::to_string(step.product) + "<td>" + std::to_string(step.digit) +
                           "<td>" + std::to_string(step.next_remainder));
      }
      EXPECT_EQ(rows, expected) << name;

      // The result, cut after as many digits as the page shows.
      ExpansionParts parts = SplitExpansion(division->digit_string, division->PeriodLength(),
                                            division->remainder == 0);
      // The same order as on the page: the digits before the period take their share of the limit
      // first, and the period gets the rest.
      std::string before(parts.before.substr(0, kDigitsShown));
      std::string period(parts.period.substr(0, kDigitsShown - before.size()));
      std::string cut =
          before.size() + period.size() < parts.before.size() + parts.period.size() ? "…" : "";
      std::string result = "1/" + std::to_string(denominator) + " = 0." + before + cut;
      if (!period.empty()) {  // the bar, and the words that say where it is
        // The spoken label holds the digits once through and then names the period again, as in
        // "0.083 with the period 3" for 1/12. When digits are cut, the "…" stands in both places
        // of the label and after the bar.
        result = "1/" + std::to_string(denominator) + " = <span role=\"img\" aria-label=\"0." +
                 before + period + cut + " with the period " + period + cut + "\">0." + before +
                 "<span class=\"period\">" + period + "</span>" + cut + "</span>";
      }
      EXPECT_EQ(Between(section, "<p class=\"after result\">", "</p>"), result) << name;

      // The wheel: the positions it labels, from the first on, in the order of the period.
      std::span<const DivisionStep> wheel = PeriodSteps(*division);
      std::string main_wheel = Between(section, "<div class=\"wheel-box\">", "</svg>");
      std::vector<std::string> titles = AllBetween(main_wheel, "<title>Position ", "</title>");
      // A long period may have only some of its positions labelled: at least twelve, or all of
      // them when there are fewer.
      EXPECT_GE(titles.size(), std::min<size_t>(wheel.size(), 12)) << name;
      int last = 0;
      for (const std::string& title : titles) {
        // stoi reads the number and stops at the colon of a title such as "1: remainder 1, digit
        // 0".
        int position = std::stoi(title);
        // Positions must rise but may skip. Both limits are asserted, not just expected, because
        // the position is used as an index right after.
        ASSERT_GT(position, last) << name;
        ASSERT_LE(position, int(wheel.size())) << name;
        const DivisionStep& step = wheel[position - 1];
        EXPECT_EQ(title, std::to_string(position) + ": remainder " +
                             std::to_string(step.remainder) + ", digit " +
                             std::to_string(step.digit))
            << name;
        last = position;
      }
      if (!titles.empty()) {
        EXPECT_EQ(std::stoi(titles[0]), 1) << name;
      }
      std::string beside = Between(section, "<table class=\"wheel-list\">", "</table>");
      // The list beside the wheel is optional, but where the page has one it must be complete.
      if (!beside.empty()) {
        std::vector<std::string> listed = AllBetween(beside, "<tr><td>", "\n");
        ASSERT_EQ(listed.size(), wheel.size()) << name;
        for (size_t k = 0; k < wheel.size(); ++k) {
          // The last cell is the fraction r/B whose expansion starts at this position, since the
          // division of r/B begins with the remainder r.
          EXPECT_EQ(listed[k], std::to_string(k + 1) + "<td>" + std::to_string(wheel[k].remainder) +
                                   "<td>" + std::to_string(wheel[k].digit) + "<td>" +
                                   std::to_string(wheel[k].remainder) + "/" +
                                   std::to_string(denominator))
              << name;
        }
      }
      // No steps in the period means that the expansion ends, and the section has to say so in
      // words.
      if (wheel.empty()) {
        EXPECT_NE(section.find("terminates in base " + std::to_string(base)), std::string::npos);
      }
    }
  }
}

TEST(LessonPageTest, SelfContained) {
  std::string page = LessonPage(LessonsFor(13));
  // rfind with the position 0 looks only at the start of the page, so 0 means that the page begins
  // with this text.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\" data-radix=\".\">", 0), 0u);
  // The forms in which a page would load or name something outside itself; even a plain mention of
  // a web address fails the test.
  for (const char* outside :
       {"http:", "https:", "file:", "src=", "<link", "@import", "url(", "<iframe", "<img"}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
  // Links may only lead to the sections of the page itself.
  for (const std::string& link : AllBetween(page, "href=\"", "\"")) {
    EXPECT_EQ(link.substr(0, 6), "#base-") << link;
  }
  EXPECT_TRUE(page.ends_with("</html>\n"));
}

TEST(LessonPageTest, TheHeaviestPagesStayLight) {
  for (int denominator : {9967, 9587}) {
    std::string page = LessonPage(LessonsFor(denominator));
    // 4u << 20 is 4,194,304 bytes, for all nine bases together.
    EXPECT_LE(page.size(), 4u << 20) << denominator;
    // A last step with the number B - 1 shows that the longest possible division is there in full,
    // in at least one of the bases.
    EXPECT_NE(page.find("<tr data-step=" + std::to_string(denominator - 1) + " class=\"back\">"),
              std::string::npos)
        << denominator;
  }
}

TEST(LessonPageTest, TitleNavigationAndLegend) {
  std::string page = LessonPage(LessonsFor(7));
  EXPECT_EQ(Between(page, "<title>", "</title>"), "The fractions n/7 in the bases 2 to 10");
  EXPECT_EQ(Between(page, "<h1>", "</h1>"), "The fractions n/7 in the bases 2 to 10");
  std::vector<std::string> links = AllBetween(page, "<li><a href=\"", "</a>");
  ASSERT_EQ(links.size(), 9u);
  EXPECT_EQ(links[0], "#base-2\">Base 2");
  EXPECT_NE(page.find("In base 2, 1/7 = <span role=\"img\" aria-label=\"0.001 with the period "
                      "001\">0.<span class=\"period\">001</span></span>."),
            std::string::npos);
  // The quote after "base" keeps the comparison table, whose class is "bases", out of the count.
  EXPECT_EQ(AllBetween(page, "<section class=\"base\"", ">").size(), 9u);
  page = LessonPage(LessonsFor(9, {3}));  // 1/9 terminates in base 3: no bar to show
  EXPECT_EQ(Between(page, "<title>", "</title>"), "The fractions n/9 in base 3");
  EXPECT_EQ(page.find("<dd>A bar over digits marks the period: those digits repeat for ever. In"),
            std::string::npos);
}

// The views' controls at the top, the bases side by side before the first base, and the hints
// that paper leaves out marked as such.
TEST(LessonPageTest, ControlsTheBasesSideBySideAndHints) {
  std::string page = LessonPage(LessonsFor(12));
  size_t controls = page.find(
      "<div class=\"page-controls\"><button type=\"button\" "
      "data-act=\"projector\" aria-pressed=\"false\" "
      "aria-keyshortcuts=\"P\">Projector view (P)</button><button "
      "type=\"button\" data-act=\"print\">Print every step</button>");
  size_t bases = page.find("<section class=\"bases\">");
  size_t first = page.find("<section class=\"base\"");
  ASSERT_NE(controls, std::string::npos);
  ASSERT_NE(bases, std::string::npos);
  EXPECT_LT(controls, bases);
  EXPECT_LT(bases, first);
  // Counts the rows between the start of the table and the first base, one for each base of the
  // page.
  EXPECT_EQ(AllBetween(page.substr(bases, first - bases), "<tr data-base=", ">").size(), 9u);
  // Compares the whole list, so a further hint or a changed order fails as well.
  EXPECT_EQ(AllBetween(page, "<dt class=\"hint\">", "</dt>"),
            (std::vector<std::string>{"On screen", "On paper"}));
  EXPECT_NE(page.find("<dt>Marks</dt>"), std::string::npos);
}

}  // namespace
}  // namespace periodos
