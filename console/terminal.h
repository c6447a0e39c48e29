// The real terminal: raw keyboard modes, and frames drawn from the screen with one write each.
// Also the plain transcript written when the output is not a terminal.
#pragma once

#include <termios.h>

#include <string>
#include <vector>

#include "console/display.h"

namespace periodos {

// Where a display operation failed, as the error report names it.
inline constexpr int kSiteDisplay = 301;

struct TerminalSize {
  int rows = kRows;
  int columns = kColumns;
};

// The size of the terminal at `fd`, or 80x25 when it cannot tell.
TerminalSize QueryTerminalSize(int fd);

// The terminal modes of the keyboard: raw while the program runs, the saved ones otherwise.
class TtyModes {
 public:
  // Saves the modes of `fd`; does nothing when `fd` is not a terminal.
  explicit TtyModes(int fd);
  ~TtyModes() { Restore(); }
  // No canonical input and no echo, but Ctrl-C, Ctrl-Z and Ctrl-\ still signal.
  void EnterRaw();
  void Restore();

 private:
  int fd_;
  bool saved_ = false;
  bool raw_ = false;
  termios original_{};
};

// Turns screens into the escape sequences that draw them, sending only the rows that changed.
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

// The screen in the terminal at `fd`, at its top left, light grey on black.
class Terminal : public Display {
 public:
  explicit Terminal(int fd);
  void Show(Screen& screen, bool cursor_visible) override;
  void Finish(Screen& screen) override;
  void Suspend() override;
  void Resume() override;
  void Resized() override;

 private:
  void Send(const std::string& bytes);

  int fd_;
  FrameRenderer renderer_;
  Screen* last_screen_ = nullptr;
  bool cursor_visible_ = false;
};

// The screen as plain text lines: every row that leaves it, and at the end the rows that remain.
class Transcript : public Display {
 public:
  explicit Transcript(int fd) : fd_(fd) {}
  void Show(Screen& screen, bool cursor_visible) override;
  void Finish(Screen& screen) override;

 private:
  void Send(const std::vector<std::string>& rows);

  int fd_;
};

// One screen row as a transcript line: its glyphs, trailing blanks dropped, and a line feed.
std::string TranscriptLine(const std::string& codes);

}  // namespace periodos
