// The terminal modes of the keyboard, and their restore when the program crashes.
#pragma once

#include <termios.h>

namespace periodos {

// Raw while the program runs, the saved modes otherwise.
class TtyModes {
 public:
  // Saves the modes of `fd`; does nothing when `fd` is not a terminal.
  explicit TtyModes(int fd);
  ~TtyModes() { Restore(); }
  // No canonical input and no echo, but Ctrl-C, Ctrl-Z and Ctrl-\ still signal. The saved modes
  // are kept for RestoreTtyAfterCrash as well.
  void EnterRaw();
  void Restore();

 private:
  int fd_;
  bool saved_ = false;
  bool raw_ = false;
  termios original_{};
};

// Makes RestoreTtyAfterCrash also show the cursor on `fd`, where the screen is drawn.
void ShowCursorAfterCrash(int fd);

// For a crash handler, with async-signal-safe calls only: the saved modes of the terminal that
// is in raw mode come back, and the cursor is shown.
void RestoreTtyAfterCrash();

}  // namespace periodos
