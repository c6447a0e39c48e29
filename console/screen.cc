#include "console/screen.h"

#include <algorithm>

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

void KeepDeparted(ScreenEffects* effects, std::string row) {
  if (effects && effects->keep_departed_rows) effects->departed_rows.push_back(std::move(row));
}

}  // namespace

Screen::Screen() {
  for (auto& row : cells_) row.fill(kSpace);
}

std::string Screen::Row(int row) const {
  const auto& cells = cells_[row - 1];
  return std::string(cells.begin(), cells.end());
}

int Screen::LastUsedRow() const {
  int row = kRows;
  while (row > 0 && Row(row).find_first_not_of(' ') == std::string::npos) --row;
  return row;
}

void Screen::ClearScreen(ScreenEffects* effects) {
  if (effects && effects->keep_departed_rows) {
    for (int row = 1; row <= LastUsedRow(); ++row) KeepDeparted(effects, Row(row));
  }
  for (auto& row : cells_) row.fill(kSpace);
  MoveCursor(1, 1);
}

void Screen::MoveCursor(int row, int column) {
  scroll_pending_ = false;
  row_ = row;
  column_ = column;
}

void Screen::Scroll(ScreenEffects* effects) {
  KeepDeparted(effects, Row(1));
  std::copy(cells_.begin() + 1, cells_.begin() + kScrollBottom, cells_.begin());
  cells_[kScrollBottom - 1].fill(kSpace);
}

void Screen::EndLine(ScreenEffects* effects) {
  if (scroll_pending_) {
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
    SettlePending();
  } else if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  }
}

void Screen::Put(uint8_t code, ScreenEffects* effects) {
  switch (code) {
    case kBell:
      if (effects) ++effects->bells;
      return;
    case kTab:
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
  if (scroll_pending_) {
    Scroll(effects);
    scroll_pending_ = false;
  }
  cells_[row_ - 1][column_ - 1] = code;
  Advance();
}

void Screen::Write(std::string_view text, ScreenEffects* effects) {
  for (char c : text) Put(static_cast<uint8_t>(c), effects);
}

void Screen::PrintText(std::string_view text, ScreenEffects* effects) {
  if (text.size() <= kColumns && EffectiveColumn() + text.size() - 1 > kColumns) {
    EndLine(effects);
  }
  Write(text, effects);
}

void Screen::TabToColumn(int n, ScreenEffects* effects) {
  int target = (n >= 1 && n <= 256) ? (n - 1) % kColumns + 1 : 1;
  if (EffectiveColumn() > target) EndLine(effects);
  for (int spaces = target - EffectiveColumn(); spaces > 0; --spaces) Put(kSpace, effects);
}

}  // namespace periodos
