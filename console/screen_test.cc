/*
 * Drives a fresh Screen through cursor moves and output calls, then compares the cells, rows and
 * cursor it reports. Rows run from 1 to 25 and columns from 1 to 80; rows 1 to 24 scroll and row
 * 25 keeps its text. When output fills the last cell of row 24, the scroll is put off:
 * scroll_pending() reports it, more output carries it out and a step to the left withdraws it. The
 * table-driven tests build a new Screen for each case, so no case sees another's output.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "console/fakes.h"

namespace periodos {
namespace {

// Fills rows 1 to 24 with their own number so that scrolling can be seen.
void NumberRows(Screen& screen) {
  for (int row = 1; row <= kScrollBottom; ++row) {
    // Each row is reached by a cursor move, because a line end on row 24 would already scroll row
    // 1 away.
    screen.MoveCursor(row, 1);
    screen.Write("row" + std::to_string(row));
  }
  screen.MoveCursor(25, 1);
  screen.Write("status");
}

TEST(ScreenTest, StartsBlankWithCursorHome) {
  Screen screen;
  EXPECT_EQ(screen.Row(1), std::string(80, ' '));
  EXPECT_EQ(screen.Row(25), std::string(80, ' '));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
}

TEST(ScreenTest, FitRule) {
  struct Case {
    int start_column;
    size_t length;
    int row, column;  // where the item starts
  } cases[] = {
      {75, 10, 2, 1},   // would run past column 80: new row
      {71, 10, 1, 71},  // ends exactly in column 80
      {5, 81, 1, 5},    // longer than a row: starts where it is and wraps
      {1, 80, 1, 1},   {2, 80, 2, 1}, {80, 1, 1, 80}, {80, 2, 2, 1},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(1, c.start_column);
    screen.PrintText(std::string(c.length, 'x'));
    // Cells are counted from 0 across the rows. For {75, 10, 2, 1} the start is 80, which is row
    // 2, column 1.
    int start = (c.row - 1) * 80 + c.column - 1;
    for (size_t i = 0; i < c.length; ++i) {
      int cell = start + static_cast<int>(i);
      EXPECT_EQ(screen.Cell(cell / 80 + 1, cell % 80 + 1), 'x')
          << "from column " << c.start_column << ", length " << c.length;
    }
    // The cell after the item is where the cursor must stand. From column 71, ten characters start
    // at cell 70 and end before cell 80, so the cursor is at row 2, column 1.
    int after = start + static_cast<int>(c.length);
    EXPECT_EQ(screen.row(), after / 80 + 1);
    EXPECT_EQ(screen.column(), after % 80 + 1);
  }
}

TEST(ScreenTest, FullRowMovesCursorToNextRow) {
  Screen screen;
  screen.MoveCursor(1, 71);
  screen.PrintText("0123456789");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(Trimmed(screen, 1), std::string(70, ' ') + "0123456789");
}

// Column 80 is the tightest place for the fit rule: an empty item must neither start a new row nor
// move the cursor.
TEST(ScreenTest, EmptyTextPrintsNothing) {
  Screen screen;
  screen.MoveCursor(3, 80);
  screen.PrintText("");
  EXPECT_EQ(screen.row(), 3);
  EXPECT_EQ(screen.column(), 80);
}

// In the 81-character case, six z fill columns 75 to 80 of row 24, one scroll follows, and the
// other 75 stand on the new row 24 with the cursor in column 76. Ten digits from column 75 would
// need column 84, so they scroll first and "row24" moves up alone.
TEST(ScreenTest, ScrollingAtTheBottom) {
  const std::string a80(80, 'a');
  struct Case {
    const char* name;
    int row, column;
    std::function<void(Screen&)> output;
    std::vector<std::pair<int, std::string>> rows;  // rows as they are afterwards
    int cursor_row, cursor_column;
  } cases[] = {
      {"line end on row 24 scrolls rows 1 to 24 only",
       24,
       5,
       [](Screen& s) { s.EndLine(); },
       {{1, "row2"}, {23, "row24"}, {24, ""}, {25, "status"}},
       24,
       1},
      {"line end on row 25 scrolls and goes to row 24",
       25,
       3,
       [](Screen& s) { s.EndLine(); },
       {{1, "row2"}, {24, ""}, {25, "status"}},
       24,
       1},
      {"a character after a full bottom row scrolls first",
       24,
       1,
       [&](Screen& s) {
         s.PrintText(a80);
         s.PrintText("b");
       },
       {{1, "row2"}, {23, a80}, {24, "b"}, {25, "status"}},
       24,
       2},
      {"an item longer than a row wraps and scrolls at once",
       24,
       75,
       [](Screen& s) { s.PrintText(std::string(81, 'z')); },
       {{23, "row24" + std::string(69, ' ') + std::string(6, 'z')}, {24, std::string(75, 'z')}},
       24,
       76},
      {"the fit rule on the bottom row scrolls",
       24,
       75,
       [](Screen& s) { s.PrintText("0123456789"); },
       {{23, "row24"}, {24, "0123456789"}},
       24,
       11},
  };
  for (const Case& c : cases) {
    Screen screen;
    NumberRows(screen);
    screen.MoveCursor(c.row, c.column);
    c.output(screen);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(Trimmed(screen, row), text) << c.name;
    EXPECT_EQ(screen.row(), c.cursor_row) << c.name;
    EXPECT_EQ(screen.column(), c.cursor_column) << c.name;
  }
}

TEST(ScreenTest, FullBottomRowScrollsOnlyWhenMoreOutputComes) {
  Screen screen;
  NumberRows(screen);
  screen.MoveCursor(24, 1);
  screen.PrintText(std::string(80, 'a'));
  EXPECT_TRUE(screen.scroll_pending());
  EXPECT_EQ(Trimmed(screen, 24), std::string(80, 'a'));
  EXPECT_EQ(Trimmed(screen, 1), "row1");
  // While the scroll waits, the cursor is shown on the last cell filled, as there is no free row
  // yet to show it on.
  EXPECT_EQ(screen.shown_row(), 24);
  EXPECT_EQ(screen.shown_column(), 80);

  screen.EndLine();  // one scroll, no empty row below the full one
  EXPECT_FALSE(screen.scroll_pending());
  EXPECT_EQ(Trimmed(screen, 23), std::string(80, 'a'));
  EXPECT_EQ(Trimmed(screen, 24), "");
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.column(), 1);
  // The line end has used up the pending scroll, so this text must land on the empty row 24
  // without a second one.
  screen.PrintText("b");
  EXPECT_EQ(Trimmed(screen, 23), std::string(80, 'a'));
  EXPECT_EQ(Trimmed(screen, 24), "b");
}

// Column 256 leads to column 16 and 81 to column 1, the remainders by 80, while 0, -3 and 300 all
// lead to column 1. A cursor already past the target goes on to the next row: from column 30 to 26
// means row 2 and 25 spaces. A cursor already on the target stays.
TEST(ScreenTest, TabToColumn) {
  struct Case {
    int from, n;
    int row, column;  // cursor afterwards
    int spaces;
  } cases[] = {
      {1, 26, 1, 26, 25}, {30, 26, 2, 26, 25}, {26, 26, 1, 26, 0},  {5, 0, 2, 1, 0},
      {5, -3, 2, 1, 0},   {5, 300, 2, 1, 0},   {1, 256, 1, 16, 15}, {1, 81, 1, 1, 0},
      {1, 1, 1, 1, 0},    {1, 80, 1, 80, 79},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(1, 1);
    // Printing one character fewer than the start column leaves the cursor in that column; for
    // column 1 the text is empty.
    screen.Write(std::string(c.from - 1, 'x'));
    screen.TabToColumn(c.n);
    EXPECT_EQ(screen.row(), c.row) << c.from << " " << c.n;
    EXPECT_EQ(screen.column(), c.column) << c.from << " " << c.n;
    std::string row = screen.Row(c.row);
    // On the same row the spaces begin at the start column, after a change of row at column 1.
    int first = c.row == 1 ? c.from : 1;
    EXPECT_EQ(row.substr(first - 1, c.spaces), std::string(c.spaces, ' '));
  }
}

// Code 9 goes to the next of columns 9, 17 and so on, and from column 73 to the next row. Codes 28
// and 29 step right and left across row ends, but stop at row 24, column 80 and at row 1, column
// 1; 30 and 31 stop at rows 1 and 24. Codes 8 and 1 take up a cell like a printed character, while
// 7 leaves the cursor alone.
TEST(ScreenTest, ControlCodes) {
  struct Case {
    int row, column;
    uint8_t code;
    int to_row, to_column;
  } cases[] = {
      {5, 1, 9, 5, 9},      {5, 9, 9, 5, 17},     {5, 12, 9, 5, 17},  {5, 73, 9, 6, 1},
      {5, 40, 10, 6, 1},    {5, 40, 13, 6, 1},    {5, 40, 11, 1, 1},  {5, 40, 28, 5, 41},
      {5, 80, 28, 6, 1},    {24, 80, 28, 24, 80}, {5, 40, 29, 5, 39}, {5, 1, 29, 4, 80},
      {1, 1, 29, 1, 1},     {5, 40, 30, 4, 40},   {1, 40, 30, 1, 40}, {5, 40, 31, 6, 40},
      {24, 40, 31, 24, 40}, {5, 40, 7, 5, 40},    {5, 40, 8, 5, 41},  {5, 40, 1, 5, 41},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(c.row, c.column);
    screen.Put(c.code);
    EXPECT_EQ(screen.row(), c.to_row) << int(c.code) << " at " << c.row << "," << c.column;
    EXPECT_EQ(screen.column(), c.to_column) << int(c.code) << " at " << c.row << "," << c.column;
  }
}

TEST(ScreenTest, ControlCodeEffectsOnCells) {
  Screen screen;
  screen.MoveCursor(3, 3);
  screen.Put(8);  // shown as a glyph
  EXPECT_EQ(screen.Cell(3, 3), 8);
  // The glyph in column 3 leaves the cursor in column 4, so the tab covers columns 4 to 8, which
  // substr(3, 5) picks out.
  screen.Put(9);
  EXPECT_EQ(screen.Row(3).substr(3, 5), "     ");
  ScreenEffects effects;
  screen.Put(7, &effects);
  EXPECT_EQ(effects.bells, 1);
  screen.Put(12);
  EXPECT_EQ(screen.Row(3), std::string(80, ' '));
  EXPECT_EQ(screen.row(), 1);
}

TEST(ScreenTest, BackspaceEchoAcrossRows) {
  Screen screen;
  screen.MoveCursor(5, 80);
  screen.Put('q');  // cursor to row 6, column 1
  // Left returns to row 5, column 80; the space wipes the q and carries the cursor to row 6 again;
  // the second left brings it back to the wiped cell.
  for (uint8_t code : {uint8_t{29}, uint8_t{' '}, uint8_t{29}}) screen.Put(code);
  EXPECT_EQ(screen.Cell(5, 80), ' ');
  EXPECT_EQ(screen.row(), 5);
  EXPECT_EQ(screen.column(), 80);
}

TEST(ScreenTest, BackspaceEchoWithPendingScroll) {
  Screen screen;
  NumberRows(screen);
  screen.MoveCursor(24, 80);
  screen.Put('q');
  ASSERT_TRUE(screen.scroll_pending());
  // The first left withdraws the waiting scroll and stands on the q, the space fills the corner
  // again, and the second left withdraws once more. A scroll at any of these steps would lose row
  // 1.
  for (uint8_t code : {uint8_t{29}, uint8_t{' '}, uint8_t{29}}) screen.Put(code);
  EXPECT_EQ(Trimmed(screen, 1), "row1");  // no scroll happened
  EXPECT_EQ(screen.Cell(24, 80), ' ');
  EXPECT_FALSE(screen.scroll_pending());
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.column(), 80);
}

TEST(ScreenTest, RowsAsText) {
  Screen screen;
  screen.Write("abc   ");
  screen.Put(0);  // shown as a space, yet not a blank
  screen.MoveCursor(2, 1);
  screen.Put(27);
  screen.MoveCursor(3, 1);
  screen.Write("To klAsma 1/2", nullptr, u"Το κλάσμα");
  // Only blanks after the last used cell are cut. The code 0 in column 7 counts as used, so the
  // three spaces before it stay and the row has seven characters.
  EXPECT_EQ(screen.PlainRow(1), "abc    ");
  EXPECT_EQ(screen.PlainRow(2), "\u2190");  // a control code reaches no terminal as one
  EXPECT_EQ(screen.PlainRow(4), "");
  EXPECT_EQ(screen.PlainRow(3), "Το κλάσμα 1/2");  // the letters, then the codes' glyphs
  EXPECT_EQ(screen.RowText(3, 4), "Το κ");
  EXPECT_EQ(screen.RowText(4, 3), "   ");
  EXPECT_EQ(screen.Row(3).substr(0, 13), "To klAsma 1/2");  // the codes stay as printed
  EXPECT_EQ(screen.Letter(3, 1), u'Τ');
  // The nine letters cover columns 1 to 9. Later cells have no letter, shown as 0, and are drawn
  // from their codes.
  EXPECT_EQ(screen.Letter(3, 11), 0);
}

TEST(ScreenTest, LettersMoveWithTheirCells) {
  Screen screen;
  screen.MoveCursor(2, 1);
  screen.Write("TElos", nullptr, u"Τέλος");
  screen.MoveCursor(24, 1);
  screen.EndLine();  // scrolls: row 2 becomes row 1
  EXPECT_EQ(screen.PlainRow(1), "Τέλος");
  screen.MoveCursor(1, 2);
  screen.Put('x');  // a typed character is drawn as itself
  EXPECT_EQ(screen.PlainRow(1), "Τxλος");
  screen.ClearScreen();
  // Clearing must drop the letters along with the codes, or this text would be drawn with the
  // Greek letters that stood here.
  screen.Write("TE");
  EXPECT_EQ(screen.PlainRow(1), "TE");
}

TEST(ScreenTest, DepartedRowsAreKeptOnRequest) {
  Screen screen;
  screen.MoveCursor(24, 1);
  screen.Write("bottom");
  screen.MoveCursor(1, 1);
  screen.Write("top");
  screen.MoveCursor(24, 1);
  ScreenEffects ignored;
  screen.EndLine(&ignored);
  EXPECT_TRUE(ignored.departed_rows.empty());

  screen.MoveCursor(1, 1);
  screen.Write("top");
  screen.MoveCursor(24, 1);
  ScreenEffects kept{.keep_departed_rows = true, .departed_rows = {}};
  screen.EndLine(&kept);
  ASSERT_EQ(kept.departed_rows.size(), 1u);
  EXPECT_EQ(kept.departed_rows[0].substr(0, 3), "top");
  // Emptied so that the next count covers only the rows that the clearing hands over.
  kept.departed_rows.clear();
  screen.ClearScreen(&kept);
  // Two scrolls have moved "bottom" from row 24 to row 22, so rows 1 to 22 are handed over, blank
  // ones included.
  ASSERT_EQ(kept.departed_rows.size(), 22u);  // up to the last row that is not blank
  EXPECT_EQ(kept.departed_rows[21].substr(0, 6), "bottom");
}

}  // namespace
}  // namespace periodos
