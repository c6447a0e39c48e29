/*
 * Switches a terminal to raw mode and back, with a second copy of the state in globals, since a
 * crash handler has no object to ask. EnterRaw fills that copy, Restore disarms it, and
 * RestoreTtyAfterCrash acts on whatever is still set.
 */
#include "system/tty_modes.h"

#include <signal.h>
#include <unistd.h>

namespace periodos {

namespace {

// A copy for the crash handler, which can read nothing else.
volatile sig_atomic_t g_raw_fd = -1;
volatile sig_atomic_t g_cursor_fd = -1;
termios g_saved_modes;

}  // namespace

TtyModes::TtyModes(int fd) : fd_(fd) {
  saved_ = fd >= 0 && tcgetattr(fd, &original_) == 0;
}

void TtyModes::EnterRaw() {
  if (!saved_) return;
  termios raw = original_;
  raw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Comes before g_raw_fd is set, because a crash handler that finds a descriptor there applies
  // these modes.
  g_saved_modes = original_;
  g_raw_fd = fd_;
  // TCSANOW: keys typed before the switch stay queued.
  tcsetattr(fd_, TCSANOW, &raw);
  raw_ = true;
}

void TtyModes::Restore() {
  if (!raw_) return;
  tcsetattr(fd_, TCSANOW, &original_);
  // Cleared only after the modes are back, so a crash in between still restores them.
  g_raw_fd = -1;
  raw_ = false;
}

void ShowCursorAfterCrash(int fd) {
  g_cursor_fd = fd;
}

void RestoreTtyAfterCrash() {
  static const char kRestore[] = "\x1b[0m\x1b[?25h\r\n";
  if (g_cursor_fd >= 0) {
    ssize_t ignored = write(g_cursor_fd, kRestore, sizeof kRestore - 1);
    (void)ignored;
  }
  if (g_raw_fd >= 0) tcsetattr(g_raw_fd, TCSANOW, &g_saved_modes);
}

}  // namespace periodos
