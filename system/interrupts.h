// What happens beside the program's sequence of steps: Ctrl-C, suspension, resizing and the
// signals that end the program.
#pragma once

#include <csignal>

namespace periodos {

// Thrown at the next screen item after Ctrl-C: the run ends without a message.
struct CtrlBreak {};

// Thrown once a signal that ends the program has come (termination, hang-up...): the run ends
// and the program then ends by that signal.
struct Terminated {
  int signal_number;
};

class Interrupts {
 public:
  virtual ~Interrupts() = default;
  // True once Ctrl-C has been pressed.
  virtual bool BreakRequested() = 0;
  // Deals with a suspension or resize that came meanwhile; throws Terminated for a signal that
  // ends the program.
  virtual void Service() = 0;

  // False only when nothing has come since the last Service that could need it: the look
  // between two fractions is then one load instead of two calls.
  bool MayNeedService() const { return *news_ != 0; }

 protected:
  Interrupts() = default;
  // `news` is set whenever something comes, and cleared by Service once it is dealt with.
  explicit Interrupts(const volatile sig_atomic_t* news) : news_(news) {}

 private:
  // Without a flag of news, every look asks.
  static constexpr sig_atomic_t kAlwaysNews = 1;
  const volatile sig_atomic_t* news_ = &kAlwaysNews;
};

// The look between two steps of the work: deals with what came meanwhile, and ends the run with
// CtrlBreak once Ctrl-C has been pressed.
inline void CheckInterrupts(Interrupts& interrupts) {
  if (!interrupts.MayNeedService()) return;
  interrupts.Service();
  if (interrupts.BreakRequested()) throw CtrlBreak{};
}

}  // namespace periodos
