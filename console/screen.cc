/*
 * Applies character codes to the cells and moves the cursor as a text screen does. Put is the
 * centre: it acts on control codes, and for a printed code it settles an owed scroll, stores the
 * code with its letter and advances the cursor. Write, PrintText and TabToColumn are built on it.
 * Filling the last column at the bottom only marks a scroll as pending, and the other cursor
 * operations each decide whether to carry it out, cancel it or leave it. Rows about to vanish are
 * copied to the effects before their cells are blanked.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/cp437.h"
#include "system/utf8.h"

namespace periodos {

namespace {

constexpr uint8_t kSpace = ' ';

// The control codes that act on the screen instead of showing their glyph.
enum ControlCode : uint8_t {
  kBell = 7,
  kTab = 9,
  kLineFeed = 10,
  kHome = 11,
  kFormFeed = 12,
  kCarriageReturn = 13,
  kCursorRight = 28,
  kCursorLeft = 29,
  kCursorUp = 30,
  kCursorDown = 31,
};

}  // namespace

Screen::Screen() {
  for (auto& row : cells_) row.fill(kSpace);
}

std::string Screen::Row(int row) const {
  const auto& cells = cells_[Stored(row)];
  return std::string(cells.begin(), cells.end());
}

std::string Screen::RowText(int row, int columns) const {
  const auto& cells = cells_[Stored(row)];
  const auto& letters = letters_[Stored(row)];
  // Most rows hold only the printable ASCII codes, each of them its own glyph: the rows that
  // every progress line scrolls off go to the transcript without a look-up per cell.
  auto printable = [](uint8_t code) { return code >= ' ' && code < 0x7F; };
  // A cell with its own letter needs the slow path even when its code is plain ASCII, so both
  // arrays are checked.
  if (std::all_of(cells.begin(), cells.begin() + columns, printable) &&
      std::all_of(letters.begin(), letters.begin() + columns, [](char16_t l) { return !l; })) {
    return std::string(cells.begin(), cells.begin() + columns);
  }
  std::string text;
  for (int column = 1; column <= columns; ++column) {
    char16_t letter = Letter(row, column);
    // Every code goes out as its glyph, so that no typed byte reaches the terminal as a control.
    if (letter) {
      AppendUtf8(letter, text);
    } else {
      text += GlyphUtf8(Cell(row, column));
    }
  }
  return text;
}

std::string Screen::PlainRow(int row) const {
  const auto& cells = cells_[Stored(row)];
  auto last =
      std::find_if(cells.rbegin(), cells.rend(), [](uint8_t code) { return code != kSpace; });
  // The distance from the last non-space to the reverse end is the number of cells to keep: 5 for
  // a row with "? 941", 0 for a blank one.
  return RowText(row, static_cast<int>(cells.rend() - last));
}

int Screen::LastUsedRow() const {
  int row = kRows;
  while (row > 0 && Row(row).find_first_not_of(' ') == std::string::npos) --row;
  return row;
}

void Screen::KeepDeparted(ScreenEffects* effects, int row) const {
  if (effects && effects->keep_departed_rows) effects->departed_rows.push_back(PlainRow(row));
}

void Screen::ClearScreen(ScreenEffects* effects) {
  // This has to come before the fills; blank rows above the last used one are kept too, as empty
  // lines.
  if (effects && effects->keep_departed_rows) {
    for (int row = 1; row <= LastUsedRow(); ++row) KeepDeparted(effects, row);
  }
  for (auto& row : cells_) row.fill(kSpace);
  for (auto& row : letters_) row.fill(0);
  top_ = 0;
  MoveCursor(1, 1);
}

void Screen::MoveCursor(int row, int column) {
  // Placing the cursor cancels an owed scroll, so the rows stay where they are.
  scroll_pending_ = false;
  row_ = row;
  column_ = column;
}

void Screen::Scroll(ScreenEffects* effects) {
  // Row 1 must be copied while top_ still points at it and its cells are intact.
  KeepDeparted(effects, 1);
  // The storage of row 1 becomes that of row 24, blank.
  cells_[top_].fill(kSpace);
  letters_[top_].fill(0);
  // With top_ going from 0 to 1, row 24 is stored at (1 + 23) % 24 = 0, the row just blanked.
  top_ = (top_ + 1) % kScrollBottom;
}

void Screen::EndLine(ScreenEffects* effects) {
  if (scroll_pending_) {
    // Advance has already put the cursor at column 1 of row 24, so the scroll alone completes the
    // line end.
    Scroll(effects);
    scroll_pending_ = false;
    return;
  }
  column_ = 1;
  if (row_ < kScrollBottom) {
    ++row_;
    return;
  }
  Scroll(effects);
  // The cursor may have been on row 25, which does not scroll; it joins the scrolling rows here.
  row_ = kScrollBottom;
}

void Screen::Advance() {
  if (column_ < kColumns) {
    ++column_;
    return;
  }
  column_ = 1;
  if (row_ < kScrollBottom) {
    ++row_;
    return;
  }
  // The filled row can be 24 or 25, so it is remembered for stepping back onto it.
  pending_row_ = row_;
  row_ = kScrollBottom;
  scroll_pending_ = true;
}

void Screen::SettlePending() {
  if (!scroll_pending_) return;
  scroll_pending_ = false;
  row_ = pending_row_;
  column_ = kColumns;
}

void Screen::CursorRight() {
  if (scroll_pending_) return;
  if (column_ < kColumns) {
    ++column_;
  } else if (row_ < kScrollBottom) {
    ++row_;
    column_ = 1;
  }
}

void Screen::CursorLeft() {
  if (scroll_pending_) {
    // Stepping back from a pending scroll lands on the cell just filled, column 80, so erasing
    // there scrolls nothing.
    SettlePending();
  } else if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  }
}

void Screen::Put(uint8_t code, ScreenEffects* effects, char16_t letter) {
  switch (code) {
    case kBell:
      if (effects) ++effects->bells;
      return;
    case kTab:
      // Tab stops are at columns 1, 9, 17 and so on: from column 3 this is 8 - 2 = 6 spaces, and
      // from a stop it is 8.
      for (int spaces = 8 - (EffectiveColumn() - 1) % 8; spaces > 0; --spaces) {
        Put(kSpace, effects);
      }
      return;
    case kLineFeed:
    case kCarriageReturn:
      EndLine(effects);
      return;
    case kHome:
      MoveCursor(1, 1);
      return;
    case kFormFeed:
      ClearScreen(effects);
      return;
    case kCursorRight:
      CursorRight();
      return;
    case kCursorLeft:
      CursorLeft();
      return;
    case kCursorUp:
      SettlePending();
      row_ = std::max(1, row_ - 1);
      return;
    case kCursorDown:
      SettlePending();
      if (row_ < kScrollBottom) ++row_;
      return;
    default:
      break;
  }
  // The scroll must precede the store, because it changes where row_ is stored; otherwise the code
  // would overwrite column 1 of the row just filled.
  if (scroll_pending_) {
    Scroll(effects);
    scroll_pending_ = false;
  }
  cells_[Stored(row_)][column_ - 1] = code;
  // Stored even when 0, so that the letter of an overwritten cell does not remain.
  letters_[Stored(row_)][column_ - 1] = letter;
  Advance();
}

void Screen::Write(std::string_view text, ScreenEffects* effects, std::u16string_view letters) {
  for (size_t i = 0; i < text.size(); ++i) {
    Put(static_cast<uint8_t>(text[i]), effects, i < letters.size() ? letters[i] : 0);
  }
}

void Screen::PrintText(std::string_view text, ScreenEffects* effects, std::u16string_view letters) {
  // At column 78 three characters still fit, 78 + 3 - 1 = 80, and four start a new line. A text
  // longer than a row fits nowhere, so it starts where the cursor is and wraps.
  if (text.size() <= kColumns && EffectiveColumn() + text.size() - 1 > kColumns) {
    EndLine(effects);
  }
  Write(text, effects, letters);
}

void Screen::TabToColumn(int n, ScreenEffects* effects) {
  // Columns repeat every 80: 81 gives 1 and 256 gives 16. Values outside 1 to 256 give column 1.
  int target = (n >= 1 && n <= 256) ? (n - 1) % kColumns + 1 : 1;
  if (EffectiveColumn() > target) EndLine(effects);
  for (int spaces = target - EffectiveColumn(); spaces > 0; --spaces) Put(kSpace, effects);
}

}  // namespace periodos
