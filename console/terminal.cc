#include "console/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/cp437.h"
#include "console/run_end.h"
#include "console/signals.h"

namespace periodos {

namespace {

constexpr char kColours[] = "\x1b[0;37;40m";
constexpr char kClearAll[] = "\x1b[2J";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kNormalColours[] = "\x1b[0m";

// The code a failed write to the display reports: a device error.
constexpr int kDeviceError = 57;

// Writes all of `bytes` to `fd`; false when the system refused.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

void SendToDisplay(int fd, const std::string& bytes) {
  if (!WriteAll(fd, bytes)) Fail(kDeviceError, kSiteDisplay);
}

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

TerminalSize QueryTerminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) < 0 || size.ws_row == 0 || size.ws_col == 0) return {};
  return {size.ws_row, size.ws_col};
}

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
  // TCSANOW: keys typed before the switch stay queued.
  tcsetattr(fd_, TCSANOW, &raw);
  raw_ = true;
  RememberModesForCrash(fd_, original_);
}

void TtyModes::Restore() {
  if (!raw_) return;
  tcsetattr(fd_, TCSANOW, &original_);
  raw_ = false;
}

int FrameRenderer::ViewTop(int cursor_row, int rows) {
  if (rows >= kRows) return 1;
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
    std::string codes = screen.Row(top + i).substr(0, columns);
    if (!full_ && shown_[i] == codes) continue;
    out += MoveTo(i + 1, 1);
    for (char code : codes) out += GlyphUtf8(static_cast<uint8_t>(code));
    shown_[i] = std::move(codes);
  }
  std::string cursor =
      MoveTo(screen.shown_row() - top + 1, std::min(screen.shown_column(), columns));
  if (cursor_visible) cursor += kShowCursor;
  if (out.empty() && bells == 0 && cursor == last_cursor_) return out;
  full_ = false;
  last_cursor_ = cursor;
  return kHideCursor + out + (bells > 0 ? "\a" : "") + cursor;
}

Terminal::Terminal(int fd) : fd_(fd) {
  RememberOutputForCrash(fd);
  renderer_.Invalidate(QueryTerminalSize(fd));
}

void Terminal::Send(const std::string& bytes) {
  SendToDisplay(fd_, bytes);
}

void Terminal::Show(Screen& screen, bool cursor_visible) {
  last_screen_ = &screen;
  cursor_visible_ = cursor_visible;
  Send(renderer_.Render(screen, cursor_visible, screen.TakeBells()));
}

void Terminal::Finish(Screen& screen) {
  Show(screen, true);
  Send(std::string(kNormalColours) + kShowCursor);
}

void Terminal::Suspend() {
  Send(std::string(kNormalColours) + kShowCursor);
}

void Terminal::Resume() {
  renderer_.Invalidate(QueryTerminalSize(fd_));
  if (last_screen_) Show(*last_screen_, cursor_visible_);
}

void Terminal::Resized() {
  Resume();
}

std::string TranscriptLine(const std::string& codes) {
  size_t end = codes.find_last_not_of(' ');
  std::string line;
  for (size_t i = 0; end != std::string::npos && i <= end; ++i) {
    line += GlyphUtf8(static_cast<uint8_t>(codes[i]));
  }
  return line + "\n";
}

void Transcript::Send(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += TranscriptLine(row);
  SendToDisplay(fd_, text);
}

void Transcript::Show(Screen& screen, bool) {
  Send(screen.TakeDepartedRows());
}

void Transcript::Finish(Screen& screen) {
  std::vector<std::string> rows = screen.TakeDepartedRows();
  for (int row = 1; row <= screen.LastUsedRow(); ++row) rows.push_back(screen.Row(row));
  Send(rows);
}

}  // namespace periodos
