#include "console/terminal.h"

#include <sys/ioctl.h>

#include <string>

#include "system/write_all.h"

namespace periodos {

namespace {

constexpr char kShowCursorInNormalColours[] = "\x1b[0m\x1b[?25h";

// What hands the terminal to the shell: the cursor shown in normal colours, and on a row of its
// own, so that the shell's prompt does not continue the screen's last row.
std::string HandOver(const Screen& screen) {
  return kShowCursorInNormalColours + std::string(screen.shown_column() == 1 ? "" : "\r\n");
}

}  // namespace

TerminalSize QueryTerminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) < 0 || size.ws_row == 0 || size.ws_col == 0) return {};
  return {size.ws_row, size.ws_col};
}

Terminal::Terminal(int fd) : fd_(fd) {
  renderer_.Invalidate(QueryTerminalSize(fd));
}

void Terminal::Show(const Frame& frame) {
  last_screen_ = &frame.screen;
  cursor_visible_ = frame.cursor_visible;
  WriteAll(fd_, renderer_.Render(frame.screen, frame.cursor_visible, frame.bells), kSiteDisplay);
}

void Terminal::Finish(const Frame& frame) {
  Show({frame.screen, true, frame.bells, {}});
  WriteAll(fd_, HandOver(frame.screen), kSiteDisplay);
}

void Terminal::Suspend() {
  WriteAll(fd_, last_screen_ ? HandOver(*last_screen_) : kShowCursorInNormalColours, kSiteDisplay);
}

void Terminal::Resume() {
  renderer_.Invalidate(QueryTerminalSize(fd_));
  if (last_screen_)
    WriteAll(fd_, renderer_.Render(*last_screen_, cursor_visible_, 0), kSiteDisplay);
}

void Terminal::Resized() {
  Resume();
}

}  // namespace periodos
