#include "console/screen.h"

#include <algorithm>

namespace periodos {

namespace {

constexpr uint8_t kSpace = ' ';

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

void Screen::ClearScreen() {
  if (keep_departed_) {
    for (int row = 1; row <= LastUsedRow(); ++row) departed_.push_back(Row(row));
  }
  for (auto& row : cells_) row.fill(kSpace);
  MoveCursor(1, 1);
}

void Screen::MoveCursor(int row, int column) {
  scroll_pending_ = false;
  row_ = row;
  column_ = column;
}

void Screen::Scroll() {
  if (keep_departed_) departed_.push_back(Row(1));
  std::copy(cells_.begin() + 1, cells_.begin() + kScrollBottom, cells_.begin());
  cells_[kScrollBottom - 1].fill(kSpace);
}

void Screen::EndLine() {
  if (scroll_pending_) {
    Scroll();
    scroll_pending_ = false;
    return;
  }
  column_ = 1;
  if (row_ < kScrollBottom) {
    ++row_;
    return;
  }
  Scroll();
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

void Screen::Put(uint8_t code) {
  switch (code) {
    case 7:
      AddBell();
      return;
    case 9:
      for (int spaces = 8 - (EffectiveColumn() - 1) % 8; spaces > 0; --spaces) Put(kSpace);
      return;
    case 10:
    case 13:
      EndLine();
      return;
    case 11:
      MoveCursor(1, 1);
      return;
    case 12:
      ClearScreen();
      return;
    case 28:
      CursorRight();
      return;
    case 29:
      CursorLeft();
      return;
    case 30:
      SettlePending();
      row_ = std::max(1, row_ - 1);
      return;
    case 31:
      SettlePending();
      if (row_ < kScrollBottom) ++row_;
      return;
    default:
      break;
  }
  if (scroll_pending_) {
    Scroll();
    scroll_pending_ = false;
  }
  cells_[row_ - 1][column_ - 1] = code;
  Advance();
}

void Screen::Write(std::string_view text) {
  for (char c : text) Put(static_cast<uint8_t>(c));
}

void Screen::Fit(size_t length) {
  if (length <= kColumns && EffectiveColumn() + length - 1 > kColumns) EndLine();
}

void Screen::PrintText(std::string_view text) {
  Fit(text.size());
  Write(text);
}

void Screen::TabToColumn(int n) {
  int target = (n >= 1 && n <= 256) ? (n - 1) % kColumns + 1 : 1;
  if (EffectiveColumn() > target) EndLine();
  for (int spaces = target - EffectiveColumn(); spaces > 0; --spaces) Put(kSpace);
}

int Screen::TakeBells() {
  int bells = bells_;
  bells_ = 0;
  return bells;
}

std::vector<std::string> Screen::TakeDepartedRows() {
  std::vector<std::string> rows;
  rows.swap(departed_);
  return rows;
}

}  // namespace periodos
