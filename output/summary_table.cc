#include "output/summary_table.h"

#include <algorithm>

#include "system/catalog.h"
#include "system/formatted.h"
#include "system/text_width.h"

namespace periodos {

namespace {

constexpr size_t kLongestPeriodShown = 14;

using Row = std::vector<std::string>;

// A column of the table: at least this wide, and its texts to the right or the left.
struct Column {
  size_t least_width;
  bool right;
};

// base, period of 1/B, rotations, terminating, mixed, cycles, periods (fractions).
constexpr Column kColumns[] = {{4, true}, {21, false}, {9, true}, {11, true},
                               {5, true}, {12, false}, {0, false}};

std::string PeriodOfOne(const BaseSummary& base) {
  if (base.first_period_length == 0) return _("terminates");
  std::string digits = base.first_period;
  if (digits.size() > kLongestPeriodShown) digits = digits.substr(0, kLongestPeriodShown) + "...";
  return std::to_string(base.first_period_length) + ": " + digits;
}

// "2 of 6" for two cycles of six digits.
std::string Cycles(const BaseSummary& base) {
  std::string text;
  for (const auto& [length, count] : base.cycles) {
    if (!text.empty()) text += ", ";
    // TRANSLATORS: how many cycles of how many digits: "2 of 6" is two cycles of six digits.
    // The count of cycles comes first and chooses the form.
    text += Formatted(P_("%d of %d", "%d of %d", count), count, length);
  }
  return text.empty() ? "-" : text;
}

std::string Lengths(const BaseSummary& base) {
  std::string text;
  for (const auto& [length, count] : base.period_lengths) {
    if (!text.empty()) text += ", ";
    text += std::to_string(length) + " (" + std::to_string(count) + ")";
  }
  return text.empty() ? "-" : text;
}

Row Headings(int denominator) {
  return {C_("summary column", "base"),
          Formatted(C_("summary column", "period of 1/%d"), denominator),
          C_("summary column", "rotations"),
          C_("summary column", "terminating"),
          C_("summary column", "mixed"),
          C_("summary column", "cycles"),
          C_("summary column", "periods (fractions)")};
}

Row RowOf(const BaseSummary& base) {
  return {std::to_string(base.base),
          PeriodOfOne(base),
          std::to_string(base.rotations),
          std::to_string(base.terminating),
          std::to_string(base.with_digits_before),
          Cycles(base),
          Lengths(base)};
}

// The rows with each column as wide as its widest text, in characters: a heading in Greek
// takes as many bytes as twice its letters. The last column has no blanks after it.
std::string Lined(const std::vector<Row>& rows) {
  std::vector<size_t> widths;
  for (const Column& column : kColumns) widths.push_back(column.least_width);
  for (const Row& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], TextWidth(row[i]));
  }
  std::string text;
  for (const Row& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      std::string blanks(widths[i] - TextWidth(row[i]), ' ');
      bool last = i + 1 == row.size();
      if (i > 0) text += "  ";
      text += kColumns[i].right ? blanks + row[i] : row[i] + (last ? "" : blanks);
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases) {
  std::vector<Row> rows = {Headings(denominator)};
  for (const BaseSummary& base : bases) rows.push_back(RowOf(base));
  return Formatted(_("B = %d: the fractions n/%d, n = 1 to %d\n"), denominator, denominator,
                   denominator - 1) +
         "\n" + Lined(rows) + "\n" +
         Formatted(_("rotations: the n/%d (n > 1) whose digits are a rotation of the period of "
                     "1/%d;\nmixed: periodic with digits before the period; cycles: how many "
                     "cycles of how many digits\nthe purely periodic fractions form.\n"),
                   denominator, denominator);
}

}  // namespace periodos
