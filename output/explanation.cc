/*
 * Puts together the text that explains one long division: a heading, the whole part if there is
 * one, a table of the steps, the board, the sentences on where the division stops, the place in
 * the period of 1/B, and the result. Explanation sets the order and the helpers each return
 * finished lines. Two finished divisions come in: one of what is left after the whole part, which
 * supplies the steps, and one of 1/B, which only Position uses. Steps are numbered from 1
 * throughout, so the table, the note on the board and the closing sentences point at the same
 * rows.
 */
#include "output/explanation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/digits.h"
#include "output/board.h"
#include "output/wrapped_line.h"
#include "system/catalog.h"
#include "system/formatted.h"
#include "system/text_width.h"

namespace periodos {

namespace {

constexpr size_t kColumns = 5;
using Row = std::array<std::string, kColumns>;

// The rows right-aligned in columns two spaces apart, each as wide as its widest text in
// characters: a heading in Greek takes twice as many bytes as letters.
std::string Table(const std::vector<Row>& rows) {
  // All rows, the heading among them, are measured before the first is written, since a later row
  // may be the widest.
  std::array<size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], TextWidth(row[i]));
  }
  std::string text;
  for (const Row& row : rows) {
    for (size_t i = 0; i < kColumns; ++i) {
      // The width is the largest in its column, so the subtraction cannot go below 0. The gap of
      // two stands before each column but the first: under "remainder", 9 wide, a "3" gets 8 + 2 =
      // 10 spaces.
      text += std::string(widths[i] - TextWidth(row[i]) + (i ? 2 : 0), ' ') + row[i];
    }
    text += "\n";
  }
  return text;
}

std::string StepsTable(int base, std::span<const DivisionStep> steps) {
  std::vector<Row> rows = {
      {C_("division column", "step"), C_("division column", "remainder"),
       base == 10 ? Formatted(C_("division column", "times %d"), base)
                  : Formatted(C_("division column", "times %d (decimal)"), base),
       C_("division column", "digit"), C_("division column", "new remainder")}};
  int number = 0;
  for (const DivisionStep& step : steps) {
    // Only the digit is written in the base; the other numbers stay decimal. For 5/11 in base 16
    // the first row is 1, 5, 80, 7, 3, as 80 = 7 x 11 + 3.
    rows.push_back({std::to_string(++number), std::to_string(step.remainder),
                    std::to_string(step.product), std::string(1, DigitCharacter(step.digit)),
                    std::to_string(step.next_remainder)});
  }
  return Table(rows);
}

// Where the division stops, and what it leaves: the period, or the end of the digits.
std::string WhereItStops(const std::string& name, const LiteralDivision& division) {
  // Counting from 1 makes the number of steps also the number of the last step. Without steps this
  // would speak of a step 0, so Explanation calls it only when there are some.
  int last = static_cast<int>(HandSteps(division).size());
  int before = division.DigitsBeforePeriod();
  // A remainder 0 never comes back, so this case returns before the period and the repeated step
  // are asked for.
  if (division.remainder == 0) {
    return Formatted(_("Step %d leaves the remainder 0: the division ends."), last) + "\n" +
           Formatted(P_("%1$s terminates after %2$d digit: it has no period.",
                        "%1$s terminates after %2$d digits: it has no period.", before),
                     name.c_str(), before) +
           "\n";
  }
  int period = division.PeriodLength();
  // For 1/12 in base 10 the steps start from 1, 10 and 4, and step 3 leaves 4 again: last is 3,
  // the repeated step 3, the period 1 digit, with 2 digits before it.
  std::string text =
      Formatted(_("Step %1$d leaves the remainder %2$d, which step %3$d started from."), last,
                division.remainder, division.RepeatStep()) +
      "\n" + Formatted(_("The digits repeat from step %d."), division.RepeatStep()) + "\n" +
      Formatted(P_("The period has %d digit.", "The period has %d digits.", period), period) + "\n";
  if (before > 0) {
    text +=
        Formatted(P_("%d digit comes before it.", "%d digits come before it.", before), before) +
        "\n";
  }
  return text;
}

// The expansion that `division` writes after the whole part `whole`, and its base when not 10.
std::string Result(const LiteralDivision& division, int base, int whole = 0) {
  // The whole part has to be in the same base as the digits after it: 100/7 in base 2 has the
  // whole part 14, written 1110, and gives "1110.(010) (base 2)". The default 0 suits 1/B, which
  // Position passes.
  return InBase(PlainExpansion(division.Parts(), WholeNumberInBase(whole, base)), base);
}

// For N >= B: the whole part, and what is left to divide.
std::string WholePart(Fraction fraction, int base) {
  int whole = fraction.numerator / fraction.denominator;
  int left = fraction.numerator % fraction.denominator;
  std::string text = Formatted(_("%1$d : %2$d = %3$d, remainder %4$d: the whole part is %3$d."),
                               fraction.numerator, fraction.denominator, whole, left) +
                     "\n";
  if (base != 10) {
    text += Formatted(_("In base %1$d the whole part is written %2$s."), base,
                      WholeNumberInBase(whole, base).c_str()) +
            "\n";
  }
  // When B divides N, as in 14/7, no table follows; otherwise the sentence below ends in a colon
  // and leads into it.
  if (left == 0) return text + _("The remainder is 0: no digits follow the radix mark.") + "\n";
  return text +
         Formatted(_("The digits after the radix mark come from the division of %1$d/%2$d:"), left,
                   fraction.denominator) +
         "\n";
}

// What the numbers of the table are, in a base other than 10.
std::string Decimals(int base) {
  std::string text =
      Formatted(_("The remainders and the products are decimal numbers; only the digits are "
                  "digits of base %d."),
                base);
  // Up to base 10 the digits are the familiar ones; base 12, for example, adds "A = 10, B = 11".
  if (base > 10) {
    std::string letters;
    for (int digit = 10; digit < base; ++digit) {
      letters += (digit > 10 ? ", " : "") + std::string(1, DigitCharacter(digit)) + " = " +
                 std::to_string(digit);
    }
    // On a line of its own, so that no pair is broken.
    return WrappedLine(text, 0) +
           WrappedLine(Formatted(_("The digits above 9 are %s."), letters.c_str()), 0);
  }
  return WrappedLine(text, 0);
}

// Where the digits start in the period of 1/B, when they are one of its rotations.
std::string Position(Fraction fraction, int base, const LiteralDivision& first) {
  int left = fraction.numerator % fraction.denominator;
  // The digits from a step on depend only on the remainder it starts from. 1/7 in base 10 runs
  // through the remainders 1, 3, 2, 6, 4, 5, so 3/7 starts at position 2 of 142857 and reads
  // 428571. A remainder 0 has no digits and 1 would only point at 1/B itself; 0 also stands for a
  // remainder outside the period.
  int position = left <= 1 ? 0 : PlaceInPeriod(first, left);
  if (!position) return "";
  std::string name = FractionText(fraction);
  std::string one = FractionText({1, fraction.denominator});
  // With N >= B the whole part is not in the period of 1/B, so the sentence speaks only of the
  // digits after the radix mark.
  const char* format =
      fraction.numerator < fraction.denominator
          ? _("The digits of %1$s start at position %2$d of the period of %3$s = %4$s.")
          : _("The digits of %1$s after the radix mark start at position %2$d of the period of "
              "%3$s = %4$s.");
  return WrappedLine(
      Formatted(format, name.c_str(), position, one.c_str(), Result(first, base).c_str()), 0);
}

}  // namespace

std::string Explanation(Fraction fraction, int base, const LiteralDivision& division,
                        const LiteralDivision& first) {
  std::string name = FractionText(fraction);
  std::span<const DivisionStep> steps = HandSteps(division);
  std::string text =
      Formatted(_("%1$s in base %2$d, by long division:"), name.c_str(), base) + "\n\n";
  if (fraction.numerator >= fraction.denominator) text += WholePart(fraction, base);
  // There are no steps when B divides N; the table and the sentences on the stop are then left
  // out, while the board is still drawn.
  if (!steps.empty()) {
    if (base != 10) text += Decimals(base);
    text += StepsTable(base, steps);
  }
  text += "\n" + std::string(_("On the board:")) + "\n\n" + Board(fraction, base, division) + "\n";
  if (!steps.empty()) text += WhereItStops(name, division);
  text += Position(fraction, base, first);
  // The length of this start is also the indent of the lines that a long expansion goes on in, 9
  // for "1/9967 = ".
  std::string result = name + " = ";
  return text +
         WrappedLine(result + Result(division, base, fraction.numerator / fraction.denominator),
                     result.size());
}

}  // namespace periodos
