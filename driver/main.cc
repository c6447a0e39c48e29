#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "console/console.h"
#include "console/signals.h"
#include "console/terminal.h"
#include "console/transcript.h"
#include "console/tty_modes.h"
#include "driver/exit.h"

using namespace periodos;

int main() {
  InstallSignalHandlers();
  bool output_is_terminal = isatty(STDOUT_FILENO);
  // With piped keys and the screen on a terminal, that terminal still goes raw: whatever is
  // typed at it meanwhile must not be echoed over the screen.
  int keyboard_terminal =
      isatty(STDIN_FILENO) ? STDIN_FILENO : (output_is_terminal ? STDOUT_FILENO : -1);
  TtyModes modes(keyboard_terminal);
  std::unique_ptr<Display> display;
  if (output_is_terminal) {
    display = std::make_unique<Terminal>(STDOUT_FILENO);
    ShowCursorAfterCrash(STDOUT_FILENO);
  } else {
    display = std::make_unique<Transcript>(STDOUT_FILENO);
  }
  SignalInterrupts interrupts(*display, modes);
  RealClock clock(interrupts);
  FdByteSource bytes(STDIN_FILENO, clock, interrupts);
  Keyboard keyboard(bytes, clock);
  RealDisk disk;
  Console console({*display, keyboard, clock, interrupts, disk});
  auto expander = std::make_unique<Expander>();

  modes.EnterRaw();
  Exit exit = ExitAfterRun(console, *expander);
  modes.Restore();

  if (exit.status == Exit::kInputEnded) {
    std::fputs("periodos: the input ended before the run was complete\n", stderr);
  }
  if (exit.signal) {
    std::signal(exit.signal, SIG_DFL);
    std::raise(exit.signal);
  }
  return exit.status;
}
