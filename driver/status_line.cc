#include "driver/status_line.h"

#include <unistd.h>

#include <cerrno>

namespace periodos {

namespace {

constexpr int64_t kStatusIntervalNs = 100'000'000;
constexpr char kClearLine[] = "\r\x1b[K";

}  // namespace

void StatusLine::Show(const std::string& text) {
  if (!Due()) return;
  Send(kClearLine + text);
  shown_ = true;
  next_ns_ = clock_.Now() + kStatusIntervalNs;
}

void StatusLine::Say(const std::string& line) {
  Send((shown_ ? kClearLine : "") + line + "\n");
  shown_ = false;
  next_ns_ = 0;
}

void StatusLine::Send(const std::string& bytes) {
  // Standard error that cannot be written has nobody to tell; the work goes on.
  for (size_t done = 0; done < bytes.size();) {
    ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<size_t>(written);
  }
}

}  // namespace periodos
