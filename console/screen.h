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

class Screen {
 public:
  Screen();

  // Character code of a cell; rows and columns count from 1.
  uint8_t Cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  // The 80 codes of a row.
  std::string Row(int row) const;
  // The lowest row that holds anything but spaces, 0 on a blank screen.
  int LastUsedRow() const;
  // Where the next character goes (after the owed scroll, when one is pending).
  int row() const { return row_; }
  int column() const { return column_; }
  // True after a character filled column 80 of the bottom row: the scroll waits for the next
  // output, so that a line end that follows scrolls only once.
  bool scroll_pending() const { return scroll_pending_; }
  // Where a visible cursor is drawn: on the last filled cell while a scroll is pending.
  int shown_row() const { return scroll_pending_ ? pending_row_ : row_; }
  int shown_column() const { return scroll_pending_ ? kColumns : column_; }

  // Every cell becomes a space; cursor to row 1, column 1.
  void ClearScreen();
  // Cursor to the cell; the caller keeps row and column in range.
  void MoveCursor(int row, int column);
  // One character code at the cursor, with the control codes 7, 9-13 and 28-31 acting.
  void Put(uint8_t code);
  // Every character of the text through Put, without the fit rule.
  void Write(std::string_view text);
  // Cursor to column 1 of the next row, scrolling rows 1 to 24 at the bottom.
  void EndLine();
  // Ends the line first when an item of `length` characters would run past column 80.
  void Fit(size_t length);
  // The fit rule, then the text.
  void PrintText(std::string_view text);
  // Spaces up to the column that `n` names, ending the line first when already past it.
  void TabToColumn(int n);

  // Bells asked for by code 7 or Beep since the last call; the display rings them.
  int TakeBells();
  void AddBell() { ++bells_; }

  // While on, every row that scrolls off the top or is cleared away is kept for TakeDepartedRows.
  void KeepDepartedRows(bool keep) { keep_departed_ = keep; }
  std::vector<std::string> TakeDepartedRows();

 private:
  void Scroll();
  void Advance();
  void SettlePending();
  void CursorRight();
  void CursorLeft();
  int EffectiveColumn() const { return scroll_pending_ ? 1 : column_; }

  std::array<std::array<uint8_t, kColumns>, kRows> cells_;
  int row_ = 1;
  int column_ = 1;
  bool scroll_pending_ = false;
  int pending_row_ = kScrollBottom;
  int bells_ = 0;
  bool keep_departed_ = false;
  std::vector<std::string> departed_;
};

}  // namespace periodos
