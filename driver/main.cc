#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "console/console.h"
#include "console/signals.h"
#include "console/terminal.h"
#include "console/transcript.h"
#include "console/tty_modes.h"
#include "driver/exit.h"

using namespace periodos;

namespace {

// A closed standard descriptor gets /dev/null in its place, so that no result file opened later
// takes its number and receives the screen or the keys. True when it was closed.
bool ReserveWhenClosed(int fd) {
  if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) return false;
  int null = open("/dev/null", O_RDWR);
  if (null >= 0 && null != fd) {
    dup2(null, fd);
    close(null);
  }
  return true;
}

}  // namespace

int main() {
  ReserveWhenClosed(STDIN_FILENO);
  bool output_closed = ReserveWhenClosed(STDOUT_FILENO);
  ReserveWhenClosed(STDERR_FILENO);
  InstallSignalHandlers();
  bool output_is_terminal = !output_closed && isatty(STDOUT_FILENO);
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
    // With standard output closed, every write of the transcript fails and says so.
    display = std::make_unique<Transcript>(output_closed ? -1 : STDOUT_FILENO);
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
  if (exit.screen_error) {
    std::fprintf(stderr, "periodos: cannot write the screen: %s\n",
                 std::strerror(exit.screen_error));
  }
  if (exit.signal) {
    std::signal(exit.signal, SIG_DFL);
    std::raise(exit.signal);
  }
  return exit.status;
}
