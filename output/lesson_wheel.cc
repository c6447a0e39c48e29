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
constexpr size_t kHandoutListed = 12;  // positions listed beside the wheel on the handout
constexpr int kHandoutCycles = 6;      // other cycles listed on the handout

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

// A digit of DejaVu Sans Bold is 0.7 em wide, and a line of it 1.2 em high; the labels are
// laid out for that, with a little air around them.
constexpr double kCharWidth = 0.7;
constexpr double kLineHeight = 1.2;
constexpr double kAir = 0.15;  // em
// To label every position, the labels may shrink to this part of their usual size.
constexpr double kSmallestFont = 0.7;

// The box that a label takes.
struct LabelBox {
  double width;
  double height;
  double Diagonal() const { return std::hypot(width, height); }
  // The furthest a corner stands from the centre.
  double Reach() const { return Diagonal() / 2; }
};

// The box of a label of `chars` characters in a font of `font` units.
LabelBox Box(size_t chars, double font) {
  return {kCharWidth * font * double(chars), kLineHeight * font};
}

// Where the parts of a wheel stand and how large they are, its positions labelled every
// `stride` from the first.
struct WheelLayout {
  int stride = 1;
  int labelled = 0;
  double font = 0;           // of the remainders
  double ring = 0;           // its radius
  double dot = 0;            // the radius of a labelled position's dot
  double outer = 0;          // the radius of the remainders' centres
  double inner = 0;          // of the positions' centres
  double chord = 0;          // where the chords between opposite positions end, inside them
  double position_font = 0;  // of the positions
  double centre_font = 0;    // of the fraction in the middle
};

size_t Digits(int n) {
  return std::to_string(n).size();
}

// The characters of the widest remainder's label: "9966", or "9966/9967" as a fraction.
size_t LabelChars(int denominator, const WheelLook& look) {
  size_t remainder = Digits(denominator - 1);
  return look.fractions ? remainder + 1 + Digits(denominator) : remainder;
}

WheelLayout Layout(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look,
                   int stride, double scale = 1) {
  int count = static_cast<int>(cycle.size());
  WheelLayout layout;
  layout.stride = stride;
  layout.labelled = std::max(1, count / stride);
  layout.font = scale * look.size / (look.size >= 600 ? 30.0 : 21.0);
  layout.position_font = layout.font * 0.9;
  LabelBox label = Box(LabelChars(denominator, look), layout.font);
  LabelBox position = Box(Digits(count), layout.position_font);
  double air = kAir * layout.font;
  double most_dot = look.size / 24.0;
  // The ring gives way to wide labels, so that they stay inside the picture.
  layout.ring =
      std::min(look.size * 0.32, look.size / 2.0 - most_dot - 2 * label.Reach() - 2 * air);
  layout.dot = std::clamp(std::numbers::pi * layout.ring / layout.labelled * 0.55, 3.0, most_dot);
  // Whichever way a label stands round the ring, no corner of it reaches the dot.
  layout.outer = layout.ring + layout.dot + label.Reach() + air;
  layout.inner = layout.ring - layout.dot - position.Reach() - air;
  layout.chord = layout.inner - position.Reach() - air;
  // The fraction in the middle keeps clear of the positions round it.
  std::string centre = FractionText({cycle[0].remainder, denominator});
  double room = 2 * (layout.inner - position.Reach() - air);
  layout.centre_font = std::min(2 * layout.font, room / (kCharWidth * double(centre.size())));
  return layout;
}

// True when two labels of one size, their centres `dx` and `dy` apart, keep clear of each other.
bool Clear(double dx, double dy, const LabelBox& box, double air) {
  return std::abs(dx) >= box.width + air || std::abs(dy) >= box.height + air;
}

// True when each label keeps clear of the next one round the ring, the last of the first.
bool LabelsFit(const WheelLayout& layout, int count, size_t label_chars) {
  if (layout.labelled == 1) return true;
  LabelBox label = Box(label_chars, layout.font);
  LabelBox position = Box(Digits(count), layout.position_font);
  double air = kAir * layout.font;
  for (int j = 0; j < layout.labelled; ++j) {
    int next = j + 1 < layout.labelled ? (j + 1) * layout.stride : count;
    double from = 2 * std::numbers::pi * j * layout.stride / count;
    double to = 2 * std::numbers::pi * next / count;
    double dx = std::cos(to) - std::cos(from);
    double dy = std::sin(to) - std::sin(from);
    if (!Clear(layout.outer * dx, layout.outer * dy, label, air) ||
        !Clear(layout.inner * dx, layout.inner * dy, position, air)) {
      return false;
    }
  }
  return true;
}

// Every position labelled, in labels a little smaller if need be; else the smallest stride at
// which labels of the usual size keep clear. Positions are labelled at 0, stride, 2 stride, ...
// while a whole stride is left before the first again, so that the gap that closes the ring is
// never the narrowest.
WheelLayout ChooseLayout(std::span<const DivisionStep> cycle, int denominator,
                         const WheelLook& look) {
  int count = static_cast<int>(cycle.size());
  size_t label_chars = LabelChars(denominator, look);
  for (double scale = 1; scale > kSmallestFont - 0.01; scale -= 0.05) {
    WheelLayout layout = Layout(cycle, denominator, look, 1, scale);
    if (LabelsFit(layout, count, label_chars)) return layout;
  }
  for (int stride = 2; stride < count; ++stride) {
    WheelLayout layout = Layout(cycle, denominator, look, stride);
    if (LabelsFit(layout, count, label_chars)) return layout;
  }
  return Layout(cycle, denominator, look, count);
}

std::string Node(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look, int k,
                 const WheelLayout& layout) {
  int count = static_cast<int>(cycle.size());
  const DivisionStep& step = cycle[k];
  std::string label =
      look.fractions ? FractionText({step.remainder, denominator}) : std::to_string(step.remainder);
  double font = std::min(layout.dot * 1.2, look.size / 22.0);
  return "<g class=\"node\"><title>" + PositionWords(k + 1, step) + "</title><circle" +
         At(look, k, count, layout.ring, "cx", "cy") + " r=\"" + Number(layout.dot) +
         "\"/><text class=\"digit\"" + At(look, k, count, layout.ring) + " font-size=\"" +
         Number(font) + "\">" + std::string(1, DigitCharacter(step.digit)) +
         "</text><text class=\"remainder\"" + At(look, k, count, layout.outer) + ">" + label +
         "</text><text class=\"position\"" + At(look, k, count, layout.inner) + " font-size=\"" +
         Number(layout.position_font) + "\">" + std::to_string(k + 1) + "</text></g>\n";
}

}  // namespace

std::string WheelSvg(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look) {
  int count = static_cast<int>(cycle.size());
  WheelLayout layout = ChooseLayout(cycle, denominator, look);
  double ring = layout.ring;
  std::string size = std::to_string(look.size);
  std::string html =
      "<svg class=\"wheel\" viewBox=\"0 0 " + size + " " + size + "\" role=\"img\" aria-label=\"" +
      Html(_("The wheel of %s"), FractionText({cycle[0].remainder, denominator}).c_str()) +
      "\" font-size=\"" + Number(layout.font) + "\"";
  if (look.probe) html += " data-count=\"" + std::to_string(count) + "\"";
  html += ">\n<circle class=\"ring\" cx=\"" + Number(look.size / 2.0) + "\" cy=\"" +
          Number(look.size / 2.0) + "\" r=\"" + Number(ring) + "\"/>\n";
  if (layout.stride == 1 && OppositesAddUpTo(cycle, &DivisionStep::remainder, denominator)) {
    for (int k = 0; k < count / 2; ++k) {
      html += "<line class=\"chord\"" + At(look, k, count, layout.chord, "x1", "y1") +
              At(look, k + count / 2, count, layout.chord, "x2", "y2") + "/>\n";
    }
  }
  for (int k = 0; k < layout.labelled * layout.stride; k += layout.stride) {
    html += Node(cycle, denominator, look, k, layout);
  }
  if (look.probe) html += "<circle class=\"pointer\" r=\"9\" visibility=\"hidden\"/>\n";
  return html + "<text class=\"centre\" x=\"" + Number(look.size / 2.0) + "\" y=\"" +
         Number(look.size / 2.0) + "\" font-size=\"" + Number(layout.centre_font) + "\">" +
         FractionText({cycle[0].remainder, denominator}) + "</text>\n</svg>\n";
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
    if (k == kHandoutListed && wheel.size() > kHandoutListed + 1) {
      int left = static_cast<int>(wheel.size() - kHandoutListed);
      html += HandoutGap(4, Html(P_("and %d more position", "and %d more positions", left), left),
                         "more");
    }
    html += "<tr><td>" + std::to_string(k + 1) + "<td>" + std::to_string(wheel[k].remainder) +
            "<td>" + DigitCharacter(wheel[k].digit) + "<td>" +
            FractionText({wheel[k].remainder, denominator}) + "\n";
  }
  return html + "</tbody></table>\n";
}

// Beside a wheel too long to list: where its remainders are, and the one under the pointer.
std::string Probe(const BaseLesson& lesson) {
  std::string step = lesson.digits_before ? "k + " + std::to_string(lesson.digits_before) : "k";
  return "<div class=\"beside\"><p class=\"hint\">" +
         Html(_("Only some positions are labelled. Point at the circle to read any other; every "
                "remainder is also in the steps above, in the same order, position k being step "
                "%s."),
              step.c_str()) +
         "</p><p class=\"probe\" aria-live=\"polite\" data-text=\"" +
         HtmlEscaped(_("Position %1$d: remainder %2$d, digit %3$s")) + "\"></p></div>\n";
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
  return "<figure class=\"cycle\">" + WheelSvg(cycle, denominator, {400, false, false}) +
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
    if (k == kHandoutCycles) {
      int left = count - kHandoutCycles;
      html += "<li class=\"gap\">⋮ " +
              Html(P_("and %d more cycle", "and %d more cycles", left), left) + "</li>\n";
    }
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
  bool listed = wheel.size() <= size_t(kListedBeside);
  // A short wheel writes its remainders as the fractions that start there, when all of them fit.
  bool fractions = wheel.size() <= 20 && ChooseLayout(wheel, b, {600, true, false}).stride == 1;
  const char* legend =
      fractions
          ? _("Clockwise from the top, the circle shows the remainders of the period of 1/%1$d "
              "in the order the division meets them: outside each dot the fraction r/%1$d of its "
              "remainder r, inside it the digit it gives, and within the ring its position.")
          : _("Clockwise from the top, the circle shows the remainders of the period of 1/%1$d "
              "in the order the division meets them: outside each dot the remainder, inside it "
              "the digit it gives, and within the ring its position.");
  html += "<p>" + Html(legend, b) + " " +
          Html(_("The digits of a fraction n/%1$d start where n stands among them: those of %2$s "
                 "start at position %3$d."),
               b, FractionText({wheel[example - 1].remainder, b}).c_str(), example) +
          "</p>\n";
  html += "<div class=\"wheel-box\">" + WheelSvg(wheel, b, {600, fractions, !listed}) +
          (listed ? ListBeside(wheel, b) : Probe(lesson)) + "</div>\n";
  return html + Sums(lesson) + OtherCycles(lesson);
}

}  // namespace periodos
