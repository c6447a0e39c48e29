// Signals, and the real clock and keyboard bytes whose waits they can cut short.
#pragma once

#include <termios.h>

#include "console/clock.h"
#include "console/display.h"
#include "console/keyboard.h"

namespace periodos {

class TtyModes;

// Ctrl-C, termination, hang-up, suspension and resizing set flags; a crash restores the
// terminal and ends the program as the signal would.
void InstallSignalHandlers();
// What a crash handler needs to give the terminal back.
void RememberModesForCrash(int fd, const termios& modes);
void RememberOutputForCrash(int fd);

enum class WaitResult { kReady, kTimedOut, kInterrupted };
// Waits until `fd` can be read (fd -1: never), the clock reaches `deadline_ns`, or a signal
// needs attention. Race-free: a signal that came just before the wait ends it at once.
WaitResult WaitReadable(int fd, int64_t deadline_ns, Clock& clock);

// Acts on the signal flags: suspends and resumes the display and the keyboard modes, redraws
// after a resize, and throws RunEnded for a termination.
class SignalInterrupts : public Interrupts {
 public:
  SignalInterrupts(Display& display, TtyModes& modes) : display_(display), modes_(modes) {}
  bool BreakRequested() override;
  void Service() override;

 private:
  Display& display_;
  TtyModes& modes_;
};

// The monotonic clock of the machine; its sleeps serve the signals that cut them short.
class RealClock : public Clock {
 public:
  explicit RealClock(Interrupts& interrupts) : interrupts_(interrupts) {}
  int64_t Now() override;
  void SleepUntil(int64_t ns) override;

 private:
  Interrupts& interrupts_;
};

// Input bytes from a file descriptor: the terminal, or the pipe of a scripted run.
class FdByteSource : public ByteSource {
 public:
  FdByteSource(int fd, Clock& clock, Interrupts& interrupts)
      : fd_(fd), clock_(clock), interrupts_(interrupts) {}
  int Read(int64_t deadline_ns) override;
  void Discard() override;

 private:
  int fd_;
  Clock& clock_;
  Interrupts& interrupts_;
  unsigned char buffer_[4096];
  size_t position_ = 0;
  size_t length_ = 0;
  bool ended_ = false;
};

}  // namespace periodos
