#include "output/board.h"

#include <algorithm>
#include <vector>

#include "engine/digits.h"
#include "output/wrapped_line.h"
#include "system/catalog.h"
#include "system/formatted.h"
#include "system/text_width.h"

namespace periodos {

namespace {

// One line under the dividend: its text ends at column `right`.
struct Line {
  std::string text;
  size_t right;
};

std::string Subtracted(int product) {
  return "- " + std::to_string(product);
}

// The remainder that the board ends with: the one that comes back, or 0.
int LastRemainder(Fraction fraction, std::span<const DivisionStep> steps) {
  return steps.empty() ? fraction.numerator % fraction.denominator : steps.back().next_remainder;
}

// The numbers under the dividend, each step one column further right, as a 0 is brought down.
std::vector<Line> TenLines(Fraction fraction, std::span<const DivisionStep> steps) {
  size_t right = std::to_string(fraction.numerator).size();
  std::vector<Line> lines = {{std::to_string(fraction.numerator), right}};
  int whole = fraction.numerator / fraction.denominator;
  if (whole > 0) lines.push_back({Subtracted(whole * fraction.denominator), right});
  for (const DivisionStep& step : steps) {
    ++right;
    lines.push_back({std::to_string(step.product), right});
    lines.push_back({Subtracted(step.digit * fraction.denominator), right});
  }
  lines.push_back({std::to_string(LastRemainder(fraction, steps)), right});
  return lines;
}

// The numbers under the dividend in one column: each new number as the remainder times the
// base, in decimal.
std::vector<Line> OtherLines(Fraction fraction, int base, std::span<const DivisionStep> steps) {
  std::vector<std::string> texts = {std::to_string(fraction.numerator)};
  int whole = fraction.numerator / fraction.denominator;
  if (whole > 0) texts.push_back(Subtracted(whole * fraction.denominator));
  size_t remainder_width = 0;
  size_t product_width = 0;
  for (const DivisionStep& step : steps) {
    remainder_width = std::max(remainder_width, std::to_string(step.remainder).size());
    product_width = std::max(product_width, std::to_string(step.product).size());
  }
  // TRANSLATORS: the multiplication sign of a school board, as in 5 x 2 = 10.
  std::string times =
      std::string(" ") + C_("multiplication sign", "x") + " " + std::to_string(base) + " = ";
  auto padded = [](int number, size_t width) {
    std::string text = std::to_string(number);
    return std::string(width - text.size(), ' ') + text;
  };
  for (const DivisionStep& step : steps) {
    texts.push_back(padded(step.remainder, remainder_width) + times +
                    padded(step.product, product_width));
    texts.push_back(Subtracted(step.digit * fraction.denominator));
  }
  texts.push_back(std::to_string(LastRemainder(fraction, steps)));
  size_t right = 0;
  for (const std::string& text : texts) right = std::max(right, TextWidth(text));
  std::vector<Line> lines;
  for (const std::string& text : texts) lines.push_back({text, right});
  return lines;
}

// The quotient as it stands under the divisor when the board is done: "0,428571...".
std::string Quotient(Fraction fraction, int base, std::span<const DivisionStep> steps,
                     bool periodic) {
  std::string text = WholeNumberInBase(fraction.numerator / fraction.denominator, base);
  if (steps.empty()) return text;
  text += RadixMark();
  for (const DivisionStep& step : steps) text += DigitCharacter(step.digit);
  // TRANSLATORS: the digits that go on for ever, as in x = 2.888...
  return text + (periodic ? C_("digits go on", "...") : "");
}

// What the last remainder says.
std::string LastNote(const LiteralDivision& division) {
  if (division.remainder == 0) return _("<- the remainder 0: the division ends");
  return Formatted(_("<- the remainder %1$d comes back: the digits repeat from step %2$d"),
                   division.remainder, division.RepeatStep());
}

// The text of `line`, ending at its column.
std::string Aligned(const Line& line) {
  return std::string(line.right - TextWidth(line.text), ' ') + line.text;
}

// Moves the lines right by room on the left for the widest text, the minus signs included, and
// returns the column of the bar after them.
size_t PlaceLines(std::vector<Line>& lines) {
  size_t margin = 0;
  for (const Line& line : lines)
    margin = std::max(margin, TextWidth(line.text) - std::min(TextWidth(line.text), line.right));
  size_t bar = 0;
  for (Line& line : lines) bar = std::max(bar, line.right += margin);
  return bar + 3;
}

// What stands instead of a board too wide for the lines.
std::string TooWide(size_t steps) {
  int count = static_cast<int>(steps);
  return WrappedLine(
      Formatted(P_("The division has %1$d step, too many for a board %2$d columns wide: the "
                   "table above has every step.",
                   "The division has %1$d steps, too many for a board %2$d columns wide: the "
                   "table above has every step.",
                   count),
                count, static_cast<int>(kLineWidth)),
      0);
}

}  // namespace

std::string Board(Fraction fraction, int base, const LiteralDivision& division) {
  std::span<const DivisionStep> steps = HandSteps(division);
  std::vector<Line> lines =
      base == 10 ? TenLines(fraction, steps) : OtherLines(fraction, base, steps);
  size_t bar = PlaceLines(lines);
  std::string quotient = InBase(Quotient(fraction, base, steps, division.remainder != 0), base);
  std::string divisor = std::to_string(fraction.denominator);
  if (bar + 2 + TextWidth(quotient) > kLineWidth) return TooWide(steps.size());
  size_t rule = std::max(divisor.size(), TextWidth(quotient)) + 2;
  std::vector<std::string> right = {"| " + divisor, "|" + std::string(rule, '-'), "| " + quotient};
  std::vector<std::string> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string row = Aligned(lines[i]);
    if (i < right.size()) row += std::string(bar - lines[i].right, ' ') + right[i];
    rows.push_back(row);
  }
  // The note beside the last remainder, or under it when the line would be too long.
  std::string note = LastNote(division);
  if (TextWidth(rows.back()) + 3 + TextWidth(note) <= kLineWidth) {
    rows.back() += "   " + note;
  } else {
    rows.push_back(std::string(lines.back().right - TextWidth(lines.back().text), ' ') + note);
  }
  std::string text;
  for (const std::string& row : rows) text += WrappedLine(row, 0);
  return text;
}

}  // namespace periodos
