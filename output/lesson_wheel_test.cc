#include "output/lesson_wheel.h"

#include <gtest/gtest.h>

#include <clocale>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

TEST(LessonWheelTest, SevenInBaseTenAsATeacherDrawsIt) {
  std::string html = LessonWheel(LessonFor(7, 10));
  EXPECT_NE(html.find("those of 2/7 start at position 3."), std::string::npos);
  EXPECT_NE(html.find("<tr><td>3<td>2<td>2<td>2/7\n"), std::string::npos);  // the list beside
  EXPECT_NE(html.find(">2/7</text>"), std::string::npos);  // the wheel's mark, room permitting
  EXPECT_NE(html.find("142 + 857 = 999"), std::string::npos);
  EXPECT_NE(html.find("add up to 7: 1 + 6, 3 + 4, 2 + 5."), std::string::npos);
  EXPECT_EQ(AllBetween(html, "<line class=\"chord\"", "/>").size(), 3u);
  EXPECT_NE(html.find("Every purely periodic n/7 is on this wheel."), std::string::npos);
  EXPECT_EQ(html.find("data-count"), std::string::npos);  // all of it labelled
}

TEST(LessonWheelTest, SumsOnlyWhereTheyHold) {
  std::string html = LessonWheel(LessonFor(21, 10));  // 1/21 = 0.(047619): 047 + 619 = 666
  EXPECT_EQ(html.find("class=\"sum\""), std::string::npos);
  std::string wheel = Between(html, "<div class=\"wheel-box\">", "</svg>");
  EXPECT_EQ(wheel.find("class=\"chord\""), std::string::npos);
  // The cycle of 3/21 = 1/7 has them, on a wheel of its own.
  EXPECT_EQ(AllBetween(html, "<line class=\"chord\"", "/>").size(), 3u);
  EXPECT_NE(html.find("<figcaption>3/21 = <span role=\"img\" aria-label=\"0.142857 with the period "
                      "142857\">0.<span class=\"period\">142857</span></span>"),
            std::string::npos);
  html = LessonWheel(LessonFor(13, 10));
  EXPECT_NE(html.find("076 + 923 = 999"), std::string::npos);
  EXPECT_NE(html.find("form 1 more cycle of remainders:"), std::string::npos);
  EXPECT_NE(html.find("2/13 = <span role=\"img\" aria-label=\"0.153846 with the period "
                      "153846\">0.<span class=\"period\">153846</span></span><br>6 remainders:"),
            std::string::npos);
  EXPECT_NE(html.find("<p class=\"remainders\">2, 7, 5, 11, 6, 8</p>"), std::string::npos);
}

TEST(LessonWheelTest, ALongWheelThinsItsLabelsAndTellsThePositionUnderThePointer) {
  std::string html = LessonWheel(LessonFor(9967, 10));
  std::string wheel = Between(html, "<div class=\"wheel-box\">", "</svg>");
  EXPECT_NE(wheel.find("data-count=\"9966\""), std::string::npos);
  size_t labels = AllBetween(wheel, "<title>", "</title>").size();
  EXPECT_GE(labels, 12u);
  EXPECT_LE(labels, 36u);
  EXPECT_EQ(html.find("class=\"wheel-list\""), std::string::npos);
  EXPECT_NE(html.find("data-text=\"Position %1$d: remainder %2$d, digit %3$s\""),
            std::string::npos);
  EXPECT_NE(html.find("position k being step k."), std::string::npos);
  // 9966 = 2 * 4983: the opposite remainders add up to 9967, and the halves to nines.
  EXPECT_NE(html.find("add up to 9967: 1 + 9966, 10 + 9957, 100 + 9867, 1000 + 8967, 33 + 9934, "
                      "330 + 9637, and so on.</p>"),
            std::string::npos);
  EXPECT_NE(html.find("The two halves of the period, 4983 digits each, add up digit by digit to "
                      "9"),
            std::string::npos);
  EXPECT_NE(LessonWheel(LessonFor(9967, 2)).find("form 1 more cycle"), std::string::npos);
}

TEST(LessonWheelTest, ManyCyclesAreListedAndTheRestCounted) {
  std::string html = LessonWheel(LessonFor(9999, 10));  // 10 has the order 4 modulo 9999
  EXPECT_EQ(html.find("<figure"), std::string::npos);
  EXPECT_EQ(AllBetween(html, "<li>", "</li>").size(), 40u);
  EXPECT_NE(html.find("<li>2/9999 = <span role=\"img\" aria-label=\"0.0002 with the period "
                      "0002\">0.<span class=\"period\">0002</span></span>: 2, 20, 200, 2000</li>"),
            std::string::npos);
  EXPECT_NE(html.find("more cycles are left out here."), std::string::npos);
}

// 1/17 in base 16 is 0.(0F): its halves add up to F, the largest digit.
TEST(LessonWheelTest, TheDigitsAboveNineAreLetters) {
  std::string html = LessonWheel(LessonFor(17, 16));
  EXPECT_NE(html.find("largest digit of base 16: 0 + F = F."), std::string::npos) << html;
  EXPECT_NE(html.find(">F</text>"), std::string::npos) << html;
  EXPECT_NE(html.find("Position 2: remainder 16, digit F"), std::string::npos) << html;
}

TEST(LessonWheelTest, NoWheelWhereOneOverBTerminates) {
  std::string html = LessonWheel(LessonFor(8, 2));
  EXPECT_NE(html.find("1/8 terminates in base 2: its remainders end at 0 and close no wheel."),
            std::string::npos);
  EXPECT_EQ(html.find("<svg"), std::string::npos);
}

// The coordinates are SVG's, with a decimal point, under a locale that writes a comma too.
TEST(LessonWheelTest, CoordinatesWithAPointInAnyLocale) {
  std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "el_GR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma on this system";
  }
  std::string html = LessonWheel(LessonFor(7, 10));
  std::setlocale(LC_NUMERIC, before.c_str());
  std::string centre = Between(html, "<circle class=\"ring\" ", "/>");
  EXPECT_EQ(centre, "cx=\"300.0\" cy=\"300.0\" r=\"192.0\"");
}

// The positions a wheel labels, from its titles.
std::vector<int> Labelled(const std::string& svg) {
  std::vector<int> positions;
  for (const std::string& title : AllBetween(svg, "<title>Position ", ":")) {
    positions.push_back(std::stoi(title));
  }
  return positions;
}

// Labels at a steady stride from position 1, and never one so close before position 1 again
// that the two touch: the gap that closes the ring is at least the stride.
TEST(LessonWheelTest, LabelsKeepClearOfPositionOne) {
  struct Case {
    int denominator, base;
  } cases[] = {{941, 10}, {1580, 2}, {9967, 10}, {9967, 2}, {9587, 10}, {257, 3}};
  for (const Case& c : cases) {
    BaseLesson lesson = LessonFor(c.denominator, c.base);
    int count = static_cast<int>(lesson.Wheel().size());
    std::vector<int> positions =
        Labelled(WheelSvg(lesson.Wheel(), c.denominator, {600, false, true}));
    std::string name = std::to_string(c.denominator) + " base " + std::to_string(c.base);
    ASSERT_GE(positions.size(), 12u) << name;
    int stride = positions[1] - positions[0];
    EXPECT_EQ(positions[0], 1) << name;
    for (size_t k = 1; k < positions.size(); ++k) {
      EXPECT_EQ(positions[k] - positions[k - 1], stride) << name;
    }
    EXPECT_GE(count + 1 - positions.back(), stride) << name;
  }
}

// Every position is labelled when the labels have room: 40 remainders of 1/41 in base 6; a
// short wheel names its fractions, and its words say so.
TEST(LessonWheelTest, EveryPositionLabelledWhenThereIsRoom) {
  std::string html = LessonWheel(LessonFor(41, 6));
  EXPECT_EQ(Labelled(html).size(), 40u);
  EXPECT_NE(html.find("outside each dot the remainder, inside it"), std::string::npos);
  html = LessonWheel(LessonFor(7, 10));
  EXPECT_NE(html.find("outside each dot the fraction r/7 of its remainder r"), std::string::npos);
  EXPECT_EQ(html.find("outside each dot the remainder,"), std::string::npos);
}

}  // namespace
}  // namespace periodos
