// What a batch run tells on standard error while it works: a status line redrawn in place on
// a terminal, and a line for each denominator done.
#pragma once

#include <string>

#include "system/clock.h"

namespace periodos {

class StatusLine {
 public:
  // On `fd`; the status line only when `terminal`.
  StatusLine(int fd, bool terminal, Clock& clock) : fd_(fd), terminal_(terminal), clock_(clock) {}
  // True when Show would draw now: on a terminal, a tenth of a second after the last time.
  bool Due() const { return terminal_ && clock_.Now() >= next_ns_; }
  // Redraws the status line, at most ten times a second, cut to the terminal's width.
  void Show(const std::string& text);
  // The status line gives way to `line`, which stays.
  void Say(const std::string& line);

 private:
  void Send(const std::string& bytes);

  int fd_;
  bool terminal_;
  Clock& clock_;
  bool shown_ = false;
  int64_t next_ns_ = 0;
};

}  // namespace periodos
