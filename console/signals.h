// The signals of the program, and the waits that they cut short.
#pragma once

#include <cstdint>

#include "console/display.h"
#include "console/interrupts.h"
#include "console/tty_modes.h"

namespace periodos {

// Ctrl-C, suspension, resizing and every signal that would end the program set flags; a crash
// gives the terminal back and ends the program as the signal would. Writes past a closed pipe
// or a file-size limit fail instead of ending the program.
void InstallSignalHandlers();

enum class WaitResult { kReady, kTimedOut, kInterrupted };
// Waits until `fd` can be read (fd -1: never), `timeout_ns` has passed (negative: no limit), or
// a signal needs attention. Race-free: a signal that came just before the wait ends it at once.
WaitResult WaitReadable(int fd, int64_t timeout_ns);

// Acts on the signal flags: suspends and resumes the display and the keyboard modes, redraws
// after a resize, and throws Terminated for a signal that ends the program.
class SignalInterrupts : public Interrupts {
 public:
  SignalInterrupts(Display& display, TtyModes& modes) : display_(display), modes_(modes) {}
  bool BreakRequested() override;
  void Service() override;

 private:
  Display& display_;
  TtyModes& modes_;
};

}  // namespace periodos
