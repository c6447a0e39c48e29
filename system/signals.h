// The signals of the program, and the waits that they cut short.
#pragma once

#include <cstdint>
#include <functional>

#include "system/interrupts.h"

namespace periodos {

// Ctrl-C, suspension, resizing and every signal that would end the program set flags; a crash
// gives the terminal back and ends the program as the signal would. Writes past a closed pipe
// or a file-size limit fail instead of ending the program.
void InstallSignalHandlers();

// True when the program was started with SIGPIPE ignored, so that a reader that goes away is
// told by the write's error alone; the program itself ignores it once its handlers are in.
bool PipeSignalIgnored();

enum class WaitResult { kReady, kTimedOut, kInterrupted };
// Waits until `fd` can be read (fd -1: never), `timeout_ns` has passed (negative: no limit), or
// a signal needs attention. Race-free: a signal that came just before the wait ends it at once.
WaitResult WaitReadable(int fd, int64_t timeout_ns);

// What the program does around a suspension and after a resize; each may be left out.
struct SignalHooks {
  std::function<void()> suspend;  // before the program stops: the terminal is handed back
  std::function<void()> resume;   // after it continues: the terminal is taken again
  std::function<void()> resize;   // the terminal changed its size
};

// Acts on the signal flags: suspends the program with the hooks around it, tells a resize,
// and throws Terminated for a signal that ends the program. Every signal is news until
// Service has dealt with it; Ctrl-C and a signal that ends the program stay news.
class SignalInterrupts : public Interrupts {
 public:
  explicit SignalInterrupts(SignalHooks hooks = {});
  bool BreakRequested() override;
  void Service() override;

 private:
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }

  SignalHooks hooks_;
};

}  // namespace periodos
