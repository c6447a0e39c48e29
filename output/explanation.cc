#include "output/explanation.h"

#include <algorithm>
#include <array>
#include <vector>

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
  std::array<size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], TextWidth(row[i]));
  }
  std::string text;
  for (const Row& row : rows) {
    for (size_t i = 0; i < kColumns; ++i) {
      text += std::string(widths[i] - TextWidth(row[i]) + (i ? 2 : 0), ' ') + row[i];
    }
    text += "\n";
  }
  return text;
}

std::string StepsTable(int base, std::span<const DivisionStep> steps) {
  std::vector<Row> rows = {{C_("division column", "step"), C_("division column", "remainder"),
                            Formatted(C_("division column", "times %d"), base),
                            C_("division column", "digit"),
                            C_("division column", "new remainder")}};
  int number = 0;
  for (const DivisionStep& step : steps) {
    rows.push_back({std::to_string(++number), std::to_string(step.remainder),
                    std::to_string(step.product), std::to_string(step.digit),
                    std::to_string(step.next_remainder)});
  }
  return Table(rows);
}

// Where the division stops, and what it leaves: the period, or the end of the digits.
std::string WhereItStops(const std::string& name, const LiteralDivision& division) {
  int last = static_cast<int>(HandSteps(division).size());
  int before = division.DigitsBeforePeriod();
  if (division.remainder == 0) {
    return Formatted(_("Step %d leaves the remainder 0: the division ends."), last) + "\n" +
           Formatted(P_("%1$s terminates after %2$d digit: it has no period.",
                        "%1$s terminates after %2$d digits: it has no period.", before),
                     name.c_str(), before) +
           "\n";
  }
  int period = division.PeriodLength();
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

std::string Result(const LiteralDivision& division) {
  return PlainExpansion(division.Parts());
}

}  // namespace

std::string Explanation(Fraction fraction, int base, const LiteralDivision& division,
                        const LiteralDivision& first) {
  std::string name = FractionText(fraction);
  std::string text = Formatted(_("%1$s in base %2$d, by long division:"), name.c_str(), base) +
                     "\n\n" + StepsTable(base, HandSteps(division)) + WhereItStops(name, division);
  int position = fraction.numerator == 1 ? 0 : PlaceInPeriod(first, fraction.numerator);
  if (position) {
    std::string one = FractionText({1, fraction.denominator});
    text += Formatted(_("The digits of %1$s start at position %2$d of the period of %3$s = %4$s."),
                      name.c_str(), position, one.c_str(), Result(first).c_str()) +
            "\n";
  }
  return text + name + " = " + Result(division) + "\n";
}

}  // namespace periodos
