// The 80x25 text screen as a plain value: cells of 8-bit character codes and a cursor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace periodos {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
// Rows 1 to kScrollBottom scroll; row 25 stays where it is.
inline constexpr int kScrollBottom = 24;

// What output does beside changing cells, for the display to act on: the bells it rings, and,
// when asked for, the rows that leave the screen by scrolling off the top or being cleared, as
// PlainRow gives them.
struct ScreenEffects {
  int bells = 0;
  bool keep_departed_rows = false;
  std::vector<std::string> departed_rows;
};

class Screen {
 public:
  Screen();

  // Character code of a cell; rows and columns count from 1.
  uint8_t Cell(int row, int column) const { return cells_[Stored(row)][column - 1]; }
  // The letter that a cell is drawn with instead of its code's glyph, as another script writes
  // the text; 0 for the glyph.
  char16_t Letter(int row, int column) const { return letters_[Stored(row)][column - 1]; }
  // The 80 codes of a row.
  std::string Row(int row) const;
  // The UTF-8 text that draws the first `columns` cells of a row.
  std::string RowText(int row, int columns = kColumns) const;
  // A row as plain text: RowText up to its last cell that is not a space.
  std::string PlainRow(int row) const;
  // The lowest row that holds anything but spaces, 0 on a blank screen.
  int LastUsedRow() const;
  // Where the next character goes (after the owed scroll, when one is pending).
  int row() const { return row_; }
  int column() const { return column_; }
  // True after a character filled column 80 of the bottom row: the scroll waits for the next
  // output, so that a line end that follows scrolls only once. Part of the screen's value: two
  // screens with the same cells and cursor differ in what the next character does.
  bool scroll_pending() const { return scroll_pending_; }
  // Where a visible cursor is drawn: on the last filled cell while a scroll is pending.
  int shown_row() const { return scroll_pending_ ? pending_row_ : row_; }
  int shown_column() const { return scroll_pending_ ? kColumns : column_; }

  // The operations below report what they do beside the cells to `effects`, when given.

  // Every cell becomes a space; cursor to row 1, column 1.
  void ClearScreen(ScreenEffects* effects = nullptr);
  // Cursor to the cell; the caller keeps row and column in range.
  void MoveCursor(int row, int column);
  // One character code at the cursor, with the control codes 7, 9-13 and 28-31 acting; a
  // printed code is drawn with `letter` when that is not 0.
  void Put(uint8_t code, ScreenEffects* effects = nullptr, char16_t letter = 0);
  // Every character of the text through Put, without the fit rule, each with its letter of
  // `letters` when there are any.
  void Write(std::string_view text, ScreenEffects* effects = nullptr,
             std::u16string_view letters = {});
  // Cursor to column 1 of the next row, scrolling rows 1 to 24 at the bottom.
  void EndLine(ScreenEffects* effects = nullptr);
  // The fit rule, then the text: the line ends first when the text would run past column 80.
  void PrintText(std::string_view text, ScreenEffects* effects = nullptr,
                 std::u16string_view letters = {});
  // Spaces up to the column that `n` names, ending the line first when already past it.
  void TabToColumn(int n, ScreenEffects* effects = nullptr);

 private:
  void Scroll(ScreenEffects* effects);
  void KeepDeparted(ScreenEffects* effects, int row) const;
  void Advance();
  void SettlePending();
  void CursorRight();
  void CursorLeft();
  int EffectiveColumn() const { return scroll_pending_ ? 1 : column_; }
  // Where row `row` is stored: the scrolling rows turn round in their storage, so that a scroll
  // moves no cells.
  int Stored(int row) const {
    return row > kScrollBottom ? row - 1 : (top_ + row - 1) % kScrollBottom;
  }

  std::array<std::array<uint8_t, kColumns>, kRows> cells_;
  std::array<std::array<char16_t, kColumns>, kRows> letters_{};
  int top_ = 0;  // where row 1 is stored
  int row_ = 1;
  int column_ = 1;
  bool scroll_pending_ = false;
  int pending_row_ = kScrollBottom;
};

}  // namespace periodos
