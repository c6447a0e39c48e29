#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "console/console.h"
#include "console/signals.h"
#include "console/terminal.h"
#include "driver/program.h"

using namespace periodos;

int main() {
  InstallSignalHandlers();
  bool output_is_terminal = isatty(STDOUT_FILENO);
  int keyboard_terminal =
      isatty(STDIN_FILENO) ? STDIN_FILENO : (output_is_terminal ? STDOUT_FILENO : -1);
  TtyModes modes(keyboard_terminal);
  std::unique_ptr<Display> display;
  if (output_is_terminal) {
    display = std::make_unique<Terminal>(STDOUT_FILENO);
  } else {
    display = std::make_unique<Transcript>(STDOUT_FILENO);
  }
  SignalInterrupts interrupts(*display, modes);
  RealClock clock(interrupts);
  FdByteSource bytes(STDIN_FILENO, clock, interrupts);
  Keyboard keyboard(bytes, clock);
  RealDisk disk;
  Console console({*display, keyboard, clock, interrupts, disk});
  console.screen().KeepDepartedRows(!output_is_terminal);
  auto engine = std::make_unique<EngineState>();

  modes.EnterRaw();
  Ending ending = RunToEnd(console, *engine);
  modes.Restore();

  if (ending.status == Ending::kInputEnded) {
    std::fputs("periodos: the input ended before the run was complete\n", stderr);
  }
  if (ending.signal) {
    std::signal(ending.signal, SIG_DFL);
    std::raise(ending.signal);
  }
  return ending.status;
}
