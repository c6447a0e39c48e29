// Turns screens into the escape sequences that draw them on a terminal.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace periodos {

struct TerminalSize {
  int rows = kRows;
  int columns = kColumns;
};

// Keeps what the terminal shows, so that each frame sends only the rows that changed.
class FrameRenderer {
 public:
  // The bytes that bring the terminal from the last frame to this one; empty when nothing changed.
  std::string Render(const Screen& screen, bool cursor_visible, int bells);
  // The next frame clears the terminal and draws everything, for a terminal of `size`.
  void Invalidate(TerminalSize size);
  // The first screen row that a terminal of `rows` rows shows, keeping the cursor in view.
  static int ViewTop(int cursor_row, int rows);

 private:
  TerminalSize size_;
  bool full_ = true;
  std::vector<std::string> shown_;
  std::string last_cursor_;
};

}  // namespace periodos
