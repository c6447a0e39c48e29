/*
 * Builds each frame by comparing the visible rows with the text last sent for them and emitting
 * the rows that differ, then the cursor. A full frame sizes that memory to the terminal, so a
 * change of size must go through Invalidate before the next Render.
 */
#include "console/frame_renderer.h"

#include <algorithm>

namespace periodos {

namespace {

constexpr char kColours[] = "\x1b[0;37;40m";  // light grey on black
constexpr char kClearAll[] = "\x1b[2J";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

int FrameRenderer::ViewTop(int cursor_row, int rows) {
  if (rows >= kRows) return 1;
  // Puts the cursor on the last visible row unless the screen's edge stops it: row 24 in 20 rows
  // gives 24 - 20 + 1 = 5.
  return std::clamp(cursor_row - rows + 1, 1, kRows - rows + 1);
}

void FrameRenderer::Invalidate(TerminalSize size) {
  size_ = size;
  full_ = true;
}

std::string FrameRenderer::Render(const Screen& screen, bool cursor_visible, int bells) {
  int rows = std::min(size_.rows, kRows);
  int columns = std::min(size_.columns, kColumns);
  int top = ViewTop(screen.shown_row(), rows);
  std::string out;
  if (full_) {
    out += kColours;
    out += kClearAll;
    shown_.assign(rows, std::string());
  }
  for (int i = 0; i < rows; ++i) {
    std::string text = screen.RowText(top + i, columns);
    if (!full_ && shown_[i] == text) continue;
    out += MoveTo(i + 1, 1);
    out += text;
    shown_[i] = std::move(text);
  }
  std::string cursor =
      MoveTo(screen.shown_row() - top + 1, std::min(screen.shown_column(), columns));
  if (cursor_visible) cursor += kShowCursor;
  // The cursor text includes the show sequence, so a change of visibility alone still sends a
  // frame.
  if (out.empty() && bells == 0 && cursor == last_cursor_) return out;
  full_ = false;
  last_cursor_ = cursor;
  return kHideCursor + out + (bells > 0 ? "\a" : "") + cursor;
}

}  // namespace periodos
