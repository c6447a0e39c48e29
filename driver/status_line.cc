#include "driver/status_line.h"

#include <algorithm>

#include "console/terminal.h"
#include "system/text_width.h"
#include "system/write_all.h"

namespace periodos {

namespace {

constexpr int64_t kStatusIntervalNs = 100'000'000;
constexpr char kClearLine[] = "\r\x1b[K";

}  // namespace

void StatusLine::Show(const std::string& text) {
  if (!Due()) return;
  // A line that reaches the terminal's last column wraps, and each redraw would leave the rows
  // above the cursor behind: the line is cut short of it.
  int columns = QueryTerminalSize(fd_).columns;
  // Cut by characters, so that a Greek line keeps all that fits and ends on a whole letter.
  Send(kClearLine + CutToWidth(text, static_cast<size_t>(std::max(columns - 1, 0))));
  shown_ = true;
  next_ns_ = clock_.Now() + kStatusIntervalNs;
}

void StatusLine::Say(const std::string& line) {
  Send((shown_ ? kClearLine : "") + line + "\n");
  shown_ = false;
  next_ns_ = 0;
}

void StatusLine::Send(const std::string& bytes) {
  // Standard error that cannot be written has nobody to tell, and one that stalls gives way to
  // a signal that ends the program: the work goes on to its next step, which ends the run.
  WriteEverything(fd_, bytes);
}

}  // namespace periodos
