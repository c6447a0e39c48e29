#include "output/lesson_wheel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/digits.h"
#include "output/html.h"
#include "output/notation.h"
#include "system/catalog.h"

namespace periodos {

namespace {

constexpr int kListedBeside = 60;      // positions of the main wheel listed beside it
constexpr int kSmallWheels = 6;        // other cycles drawn as wheels, when there are no more
constexpr int kCyclesListed = 40;      // other cycles listed, when there are more
constexpr int kRemaindersListed = 60;  // of one cycle
constexpr int kPairsShown = 6;         // of the opposite remainders, of the halves' digits
constexpr int kCaptionDigits = 24;     // of a cycle's expansion under its wheel

// As many labels as fit round a wheel of `size` without touching, for remainders as wide as
// those of `denominator`.
int MostLabels(int denominator, int size) {
  int room = size >= 600 ? 36 : 24;
  return denominator < 100 ? room : denominator < 1000 ? room * 2 / 3 : room / 2;
}

// A coordinate with one decimal, written with a point whatever the locale says: SVG reads no
// other.
std::string Number(double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, end);
}

// The point at `radius` from the centre for the position `k` (from 0) of `count`.
std::string At(const WheelLook& look, int k, int count, double radius, const char* x = "x",
               const char* y = "y") {
  double angle = 2 * std::numbers::pi * k / count - std::numbers::pi / 2;
  double centre = look.size / 2.0;
  return std::string(" ") + x + "=\"" + Number(centre + radius * std::cos(angle)) + "\" " + y +
         "=\"" + Number(centre + radius * std::sin(angle)) + "\"";
}

// True when the cycle is even and each step's `field` (its remainder, its digit) and that of
// the step opposite it on the wheel add up to `sum`.
bool OppositesAddUpTo(std::span<const DivisionStep> cycle, int DivisionStep::*field, int sum) {
  size_t half = cycle.size() / 2;
  if (cycle.size() % 2 || half == 0) return false;
  for (size_t k = 0; k < half; ++k) {
    if (cycle[k].*field + cycle[k + half].*field != sum) return false;
  }
  return true;
}

std::string PositionWords(int position, const DivisionStep& step) {
  std::string digit(1, DigitCharacter(step.digit));
  return Html(_("Position %1$d: remainder %2$d, digit %3$s"), position, step.remainder,
              digit.c_str());
}

std::string Node(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look, int k,
                 double ring, double dot) {
  int count = static_cast<int>(cycle.size());
  const DivisionStep& step = cycle[k];
  std::string label =
      look.fractions ? FractionText({step.remainder, denominator}) : std::to_string(step.remainder);
  double font = std::min(dot * 1.2, look.size / 22.0);
  return "<g class=\"node\"><title>" + PositionWords(k + 1, step) + "</title><circle" +
         At(look, k, count, ring, "cx", "cy") + " r=\"" + Number(dot) +
         "\"/><text class=\"digit\"" + At(look, k, count, ring) + " font-size=\"" + Number(font) +
         "\">" + DigitCharacter(step.digit) + "</text><text class=\"remainder\"" +
         At(look, k, count, ring + dot + look.size / 17.0) + ">" + label +
         "</text><text class=\"position\"" + At(look, k, count, ring - dot - look.size / 30.0) +
         ">" + std::to_string(k + 1) + "</text></g>\n";
}

}  // namespace

std::string WheelSvg(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look) {
  int count = static_cast<int>(cycle.size());
  int stride = (count + look.most_labels - 1) / look.most_labels;
  int labelled = (count + stride - 1) / stride;
  double ring = look.size * 0.32;
  double dot = std::clamp(std::numbers::pi * ring / labelled * 0.55, 3.0, look.size / 24.0);
  std::string size = std::to_string(look.size);
  std::string html =
      "<svg class=\"wheel\" viewBox=\"0 0 " + size + " " + size + "\" role=\"img\" aria-label=\"" +
      Html(_("The wheel of %s"), FractionText({cycle[0].remainder, denominator}).c_str()) +
      "\" font-size=\"" + Number(look.size / (look.size >= 600 ? 30.0 : 21.0)) + "\"";
  if (look.probe) html += " data-count=\"" + std::to_string(count) + "\"";
  html += ">\n<circle class=\"ring\" cx=\"" + Number(look.size / 2.0) + "\" cy=\"" +
          Number(look.size / 2.0) + "\" r=\"" + Number(ring) + "\"/>\n";
  if (stride == 1 && OppositesAddUpTo(cycle, &DivisionStep::remainder, denominator)) {
    for (int k = 0; k < count / 2; ++k) {
      html += "<line class=\"chord\"" + At(look, k, count, ring - dot, "x1", "y1") +
              At(look, k + count / 2, count, ring - dot, "x2", "y2") + "/>\n";
    }
  }
  for (int k = 0; k < count; k += stride) html += Node(cycle, denominator, look, k, ring, dot);
  if (look.probe) html += "<circle class=\"pointer\" r=\"9\" visibility=\"hidden\"/>\n";
  return html + "<text class=\"centre\" x=\"" + Number(look.size / 2.0) + "\" y=\"" +
         Number(look.size / 2.0) + "\">" + FractionText({cycle[0].remainder, denominator}) +
         "</text>\n</svg>\n";
}

namespace {

// The positions of the wheel beside it: the remainder, the digit, the fraction that starts there.
std::string ListBeside(std::span<const DivisionStep> wheel, int denominator) {
  std::string html = "<table class=\"wheel-list\"><thead><tr><th>" +
                     Html(C_("wheel column", "position")) + "</th><th>" +
                     Html(C_("wheel column", "remainder")) + "</th><th>" +
                     Html(C_("wheel column", "digit")) + "</th><th>" +
                     Html(C_("wheel column", "starts here")) + "</th></tr></thead>\n<tbody>\n";
  for (size_t k = 0; k < wheel.size(); ++k) {
    html += "<tr><td>" + std::to_string(k + 1) + "<td>" + std::to_string(wheel[k].remainder) +
            "<td>" + DigitCharacter(wheel[k].digit) + "<td>" +
            FractionText({wheel[k].remainder, denominator}) + "\n";
  }
  return html + "</tbody></table>\n";
}

// Beside a wheel too long to list: where its remainders are, and the one under the pointer.
std::string Probe(const BaseLesson& lesson) {
  std::string step = lesson.digits_before ? "k + " + std::to_string(lesson.digits_before) : "k";
  return "<div class=\"beside\"><p>" +
         Html(_("Only some positions are labelled. Point at the circle to read any other; every "
                "remainder is also in the steps above, in the same order, position k being step "
                "%s."),
              step.c_str()) +
         "</p><p class=\"probe\" aria-live=\"polite\" data-text=\"" +
         Escaped(_("Position %1$d: remainder %2$d, digit %3$s")) + "\"></p></div>\n";
}

std::string Sums(const BaseLesson& lesson) {
  std::span<const DivisionStep> wheel = lesson.Wheel();
  size_t half = wheel.size() / 2;
  std::string html;
  if (OppositesAddUpTo(wheel, &DivisionStep::digit, lesson.base - 1)) {
    std::string sum;
    if (half * 2 <= size_t(kDigitsShown)) {
      std::string first, second;
      for (size_t k = 0; k < half; ++k) {
        first += DigitCharacter(wheel[k].digit);
        second += DigitCharacter(wheel[k + half].digit);
      }
      sum = first + " + " + second + " = " + std::string(half, DigitCharacter(lesson.base - 1));
      html += "<p class=\"sum\">" +
              Html(_("The two halves of the period add up to a number whose digits are all the "
                     "largest digit of base %1$d: %2$s."),
                   lesson.base, sum.c_str()) +
              "</p>\n";
    } else {
      for (size_t k = 0; k < size_t(kPairsShown); ++k) {
        sum += (k ? ", " : "") + std::to_string(wheel[k].digit) + " + " +
               std::to_string(wheel[k + half].digit);
      }
      html += "<p class=\"sum\">" +
              Html(_("The two halves of the period, %1$d digits each, add up digit by digit to "
                     "%2$d, the largest digit of base %3$d: %4$s, and so on."),
                   int(half), lesson.base - 1, lesson.base, sum.c_str()) +
              "</p>\n";
    }
  }
  if (OppositesAddUpTo(wheel, &DivisionStep::remainder, lesson.denominator)) {
    std::string pairs;
    for (size_t k = 0; k < std::min(half, size_t(kPairsShown)); ++k) {
      pairs += (k ? ", " : "") + std::to_string(wheel[k].remainder) + " + " +
               std::to_string(wheel[k + half].remainder);
    }
    const char* text =
        half > size_t(kPairsShown)
            ? _("Remainders opposite each other on the wheel add up to %1$d: %2$s, and so on.")
            : _("Remainders opposite each other on the wheel add up to %1$d: %2$s.");
    html += "<p class=\"sum\">" + Html(text, lesson.denominator, pairs.c_str()) + "</p>\n";
  }
  return html;
}

// The fraction of the cycle's first remainder with at most `most_digits` of its digits.
std::string CycleFraction(const RemainderCycle& cycle, int denominator, size_t most_digits) {
  std::string digits;
  for (size_t k = 0; k < std::min(cycle.size(), most_digits); ++k) {
    digits += DigitCharacter(cycle[k].digit);
  }
  return HtmlFraction(cycle[0].remainder, denominator, "", digits, cycle.size() > most_digits);
}

// The first `most` remainders of the cycle in order, and how many there are when that is not
// all of them.
std::string CycleRemainders(const RemainderCycle& cycle, size_t most) {
  std::string remainders;
  for (size_t k = 0; k < std::min(cycle.size(), most); ++k) {
    remainders += (k ? ", " : "") + std::to_string(cycle[k].remainder);
  }
  if (cycle.size() <= most) return remainders;
  return remainders + " … " +
         Html(P_("(%d remainder in all)", "(%d remainders in all)", cycle.size()),
              int(cycle.size()));
}

// A cycle drawn as a wheel, with all its remainders in a list beside it.
std::string CycleFigure(const RemainderCycle& cycle, int denominator) {
  return "<figure class=\"cycle\">" +
         WheelSvg(cycle, denominator, {400, MostLabels(denominator, 400), false, false}) +
         "<figcaption>" + CycleFraction(cycle, denominator, kCaptionDigits) + "<br>" +
         Html(P_("%d remainder:", "%d remainders:", cycle.size()), int(cycle.size())) +
         "</figcaption><p class=\"remainders\">" + CycleRemainders(cycle, cycle.size()) +
         "</p></figure>\n";
}

std::string OtherCycles(const BaseLesson& lesson) {
  int b = lesson.denominator;
  int count = static_cast<int>(lesson.other_cycles.size());
  if (count == 0) {
    return "<p>" + Html(_("Every purely periodic n/%d is on this wheel."), b) + "</p>\n";
  }
  std::string html = "<h4>" + Html(_("The other cycles")) + "</h4>\n<p>" +
                     Html(P_("The other purely periodic fractions n/%1$d form %2$d more cycle of "
                             "remainders:",
                             "The other purely periodic fractions n/%1$d form %2$d more cycles of "
                             "remainders:",
                             count),
                          b, count) +
                     "</p>\n";
  if (count <= kSmallWheels) {
    html += "<div class=\"cycles\">\n";
    for (const RemainderCycle& cycle : lesson.other_cycles) html += CycleFigure(cycle, b);
    return html + "</div>\n";
  }
  html += "<ol class=\"cycle-list\">\n";
  for (int k = 0; k < std::min(count, kCyclesListed); ++k) {
    const RemainderCycle& cycle = lesson.other_cycles[k];
    html += "<li>" + CycleFraction(cycle, b, kDigitsShown) + ": " +
            CycleRemainders(cycle, kRemaindersListed) + "</li>\n";
  }
  html += "</ol>\n";
  if (count > kCyclesListed) {
    int left = count - kCyclesListed;
    html += "<p class=\"cut\">" +
            Html(P_("%d more cycle is left out here.", "%d more cycles are left out here.", left),
                 left) +
            "</p>\n";
  }
  return html;
}

}  // namespace

std::string LessonWheel(const BaseLesson& lesson) {
  int b = lesson.denominator;
  std::string html = "<h3>" + Html(_("3. The wheel of remainders")) + "</h3>\n";
  std::span<const DivisionStep> wheel = lesson.Wheel();
  if (wheel.empty()) {
    return html + "<p>" +
           Html(_("1/%1$d terminates in base %2$d: its remainders end at 0 and close no wheel."), b,
                lesson.base) +
           "</p>\n";
  }
  int example = std::min<int>(3, wheel.size());
  html += "<p>" +
          Html(_("Clockwise from the top, the circle shows the remainders of the period of 1/%1$d "
                 "in the order the division meets them: outside each dot the remainder, inside it "
                 "the digit it gives, and within the ring its position."),
               b) +
          " " +
          Html(_("The digits of a fraction n/%1$d start where n stands among them: those of %2$s "
                 "start at position %3$d."),
               b, FractionText({wheel[example - 1].remainder, b}).c_str(), example) +
          "</p>\n";
  bool listed = wheel.size() <= size_t(kListedBeside);
  bool fractions = wheel.size() <= 20;
  html += "<div class=\"wheel-box\">" +
          WheelSvg(wheel, b, {600, MostLabels(b, 600), fractions, !listed}) +
          (listed ? ListBeside(wheel, b) : Probe(lesson)) + "</div>\n";
  return html + Sums(lesson) + OtherCycles(lesson);
}

}  // namespace periodos
