// What happens beside the program's sequence of steps: Ctrl-C, suspension, resizing and the
// signals that end the program.
#pragma once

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
};

// The look between two steps of the work: deals with what came meanwhile, and ends the run with
// CtrlBreak once Ctrl-C has been pressed.
inline void CheckInterrupts(Interrupts& interrupts) {
  interrupts.Service();
  if (interrupts.BreakRequested()) throw CtrlBreak{};
}

}  // namespace periodos
