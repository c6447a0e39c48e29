#include "output/summary_table.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "system/catalog.h"
#include "system/formatted.h"
#include "system/text_width.h"

namespace periodos {

namespace {

constexpr size_t kLineWidth = 80;
// The period of 1/B is cut to this many characters, its length and "..." included.
constexpr size_t kPeriodWidth = 18;
constexpr char kGap[] = "  ";

// A cell: its entries, which a narrow column lays out on several lines.
using Cell = std::vector<std::string>;
using Row = std::vector<Cell>;

struct Column {
  Cell heading;  // its lines, the last one next to the rows
  bool right;    // the texts to the right, as numbers stand
  bool wraps;    // its entries may go on more lines
};

std::string PeriodOfOne(const BaseSummary& base) {
  if (base.first_period_length == 0) return _("no period");
  std::string text = std::to_string(base.first_period_length) + ": " + base.first_period;
  if (text.size() <= kPeriodWidth) return text;
  return text.substr(0, kPeriodWidth - 3) + "...";
}

// "2 of 6" for two cycles of six digits.
Cell Cycles(const BaseSummary& base) {
  Cell entries;
  for (const auto& [length, count] : base.cycles) {
    // TRANSLATORS: how many cycles of how many digits: "2 of 6" is two cycles of six digits.
    // The count of cycles comes first and chooses the form.
    entries.push_back(Formatted(P_("%d of %d", "%d of %d", count), count, length));
  }
  return entries.empty() ? Cell{"-"} : entries;
}

// "6 (12)" for twelve fractions with a period of six digits.
Cell Lengths(const BaseSummary& base) {
  Cell entries;
  for (const auto& [length, count] : base.period_lengths) {
    entries.push_back(std::to_string(length) + " (" + std::to_string(count) + ")");
  }
  return entries.empty() ? Cell{"-"} : entries;
}

// The lines of a heading that a translation may break with "\n".
Cell Lines(const std::string& heading) {
  Cell lines;
  for (size_t start = 0;;) {
    size_t end = heading.find('\n', start);
    lines.push_back(heading.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string Number(int value) {
  return std::to_string(value);
}

// The widest single text of a cell.
size_t Widest(const Cell& cell) {
  size_t widest = 0;
  for (const std::string& text : cell) widest = std::max(widest, TextWidth(text));
  return widest;
}

// The entries of a cell as lines of at most `width` characters, ", " between two entries.
Cell Wrapped(const Cell& cell, size_t width) {
  Cell lines = {""};
  for (size_t i = 0; i < cell.size(); ++i) {
    std::string entry = cell[i] + (i + 1 < cell.size() ? "," : "");
    std::string& line = lines.back();
    if (line.empty()) {
      line = entry;
    } else if (TextWidth(line) + 1 + TextWidth(entry) <= width) {
      line += " " + entry;
    } else {
      lines.push_back(entry);
    }
  }
  return lines;
}

// How wide each column is: as its widest heading line and text, a column that wraps as its
// whole texts unless the line would pass 80 columns; then the columns that wrap share what is
// left, and none is narrower than its widest entry.
std::vector<size_t> Widths(const std::vector<Column>& columns, const std::vector<Row>& rows) {
  std::vector<size_t> widths;
  for (size_t i = 0; i < columns.size(); ++i) {
    size_t width = Widest(columns[i].heading);
    for (const Row& row : rows) {
      width = std::max(width,
                       columns[i].wraps ? TextWidth(Wrapped(row[i], SIZE_MAX)[0]) : Widest(row[i]));
    }
    widths.push_back(width);
  }
  size_t gaps = (columns.size() - 1) * (sizeof kGap - 1);
  size_t fixed = gaps;
  size_t wrapping = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].wraps) {
      ++wrapping;
    } else {
      fixed += widths[i];
    }
  }
  size_t total = std::accumulate(widths.begin(), widths.end(), gaps);
  if (total <= kLineWidth || !wrapping) return widths;
  size_t room = kLineWidth > fixed ? kLineWidth - fixed : 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].wraps) continue;
    size_t least = Widest(columns[i].heading);
    for (const Row& row : rows) least = std::max(least, Widest(row[i]));
    size_t share = room / wrapping--;
    widths[i] = std::max(least, std::min(widths[i], share));
    room -= std::min(room, widths[i]);
  }
  return widths;
}

std::string Padded(const std::string& text, size_t width, bool right, bool last) {
  std::string blanks(width - std::min(width, TextWidth(text)), ' ');
  if (right) return blanks + text;
  return last ? text : text + blanks;
}

// One row of cells laid out on as many lines as its tallest cell needs; `bottom` aligns the
// cells to its last line, as the lines of a heading stand.
std::string Laid(const std::vector<Cell>& cells, const std::vector<Column>& columns,
                 const std::vector<size_t>& widths, bool bottom) {
  size_t height = 0;
  for (const Cell& cell : cells) height = std::max(height, cell.size());
  std::string text;
  for (size_t line = 0; line < height; ++line) {
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) {
      size_t skip = bottom ? height - cells[i].size() : 0;
      bool here = line >= skip && line - skip < cells[i].size();
      if (i > 0) row += kGap;
      row += Padded(here ? cells[i][line - skip] : "", widths[i], columns[i].right,
                    i + 1 == cells.size());
    }
    text += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
  }
  return text;
}

std::string Table(const std::vector<Column>& columns, const std::vector<Row>& rows) {
  std::vector<size_t> widths = Widths(columns, rows);
  std::vector<Cell> headings;
  for (const Column& column : columns) headings.push_back(column.heading);
  std::string text = Laid(headings, columns, widths, true);
  for (const Row& row : rows) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < row.size(); ++i) {
      cells.push_back(columns[i].wraps ? Wrapped(row[i], widths[i]) : row[i]);
    }
    text += Laid(cells, columns, widths, false);
  }
  return text;
}

std::string Counts(int denominator, const std::vector<BaseSummary>& bases) {
  std::vector<Column> columns = {
      {Lines(C_("summary column", "base")), true, false},
      {Lines(Formatted(C_("summary column", "period of 1/%d"), denominator)), false, false},
      {Lines(C_("summary column", "termi-\nnating")), true, false},
      {Lines(C_("summary column", "mixed")), true, false},
      {Lines(C_("summary column", "purely\nperiodic")), true, false},
      {Lines(C_("summary column", "rota-\ntions")), true, false},
      {Lines(C_("summary column", "other\ncycles")), true, false},
      {Lines(C_("summary column", "position\nlines")), true, false},
  };
  std::vector<Row> rows;
  for (const BaseSummary& base : bases) {
    rows.push_back({{Number(base.base)},
                    {PeriodOfOne(base)},
                    {Number(base.terminating)},
                    {Number(base.mixed)},
                    {Number(base.purely_periodic)},
                    {Number(base.rotations)},
                    {Number(base.other_cycles)},
                    {Number(base.position_lines)}});
  }
  return Table(columns, rows);
}

std::string CyclesAndPeriods(const std::vector<BaseSummary>& bases) {
  std::vector<Column> columns = {
      {Lines(C_("summary column", "base")), true, false},
      {Lines(C_("summary column", "cycles")), false, true},
      {Lines(C_("summary column", "period lengths (fractions)")), false, true},
  };
  std::vector<Row> rows;
  for (const BaseSummary& base : bases) {
    rows.push_back({{Number(base.base)}, Cycles(base), Lengths(base)});
  }
  return Table(columns, rows);
}

// A field of a row for a spreadsheet, in quotes when it holds what parts or quotes fields.
std::string Field(const std::string& text, SummaryFormat format) {
  if (format == SummaryFormat::kTsv || text.find_first_of(",\"\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The entries of a cell in one field, parted as the table parts them: a comma reads as a list
// in every language, where ";" would be a question mark in Greek.
std::string Joined(const Cell& cell) {
  std::string text;
  for (const std::string& entry : cell) text += (text.empty() ? "" : ", ") + entry;
  return text;
}

std::string RowOf(SummaryFormat format, const std::vector<std::string>& fields) {
  std::string text;
  char separator = format == SummaryFormat::kTsv ? '\t' : ',';
  for (const std::string& field : fields) {
    if (!text.empty()) text += separator;
    text += Field(field, format);
  }
  return text + "\n";
}

}  // namespace

std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases) {
  return Formatted(_("B = %d: the fractions n/%d, n = 1 to %d\n"), denominator, denominator,
                   denominator - 1) +
         "\n" + Counts(denominator, bases) + "\n" + CyclesAndPeriods(bases);
}

std::string SummaryNote() {
  // TRANSLATORS: keep the lines within 79 characters.
  return _(
      "terminating: no period; mixed: digits before the period; purely periodic: the\n"
      "rotations, those on other cycles, and 1/B itself when it is one; rotations: the\n"
      "n/B (n > 1) whose period is the period of 1/B read from another start; position\n"
      "lines: the records of the result files that name a position in the period of\n"
      "1/B, found by comparing whole digit strings, so they count a terminating or\n"
      "mixed fraction of the right length too; cycles: how many cycles of how many\n"
      "digits the purely periodic fractions form; period lengths: each length of a\n"
      "period with its number of fractions.\n");
}

std::string SummaryHeadingRow(SummaryFormat format) {
  return RowOf(format,
               {C_("summary field", "denominator"), C_("summary field", "base"),
                C_("summary field", "period length"), C_("summary field", "period"),
                C_("summary field", "terminating"), C_("summary field", "mixed"),
                C_("summary field", "purely periodic"), C_("summary field", "rotations"),
                C_("summary field", "other cycles"), C_("summary field", "position lines"),
                C_("summary field", "cycles"), C_("summary field", "period lengths (fractions)")});
}

std::string SummaryRows(SummaryFormat format, int denominator,
                        const std::vector<BaseSummary>& bases) {
  std::string text;
  for (const BaseSummary& base : bases) {
    text += RowOf(format,
                  {Number(denominator), Number(base.base), Number(base.first_period_length),
                   base.first_period, Number(base.terminating), Number(base.mixed),
                   Number(base.purely_periodic), Number(base.rotations), Number(base.other_cycles),
                   Number(base.position_lines), Joined(Cycles(base)), Joined(Lengths(base))});
  }
  return text;
}

}  // namespace periodos
