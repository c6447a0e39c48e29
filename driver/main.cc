#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display_pair.h"
#include "console/signals.h"
#include "console/terminal.h"
#include "console/transcript.h"
#include "console/tty_modes.h"
#include "driver/batch.h"
#include "driver/exit.h"
#include "driver/greek_texts.h"
#include "driver/options.h"
#include "driver/summary.h"
#include "output/result_file.h"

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

// Ends the process by `signal_number`, as shells expect of a program that a signal stopped.
[[noreturn]] void EndBySignal(int signal_number) {
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  _exit(128 + signal_number);
}

// Nothing to draw: a batch run has no screen to give back when it is suspended.
struct NoScreen : Display {
  void Show(const Frame&) override {}
  void Finish(const Frame&) override {}
};

int Interactive(bool output_closed, bool greek) {
  bool output_is_terminal = !output_closed && isatty(STDOUT_FILENO);
  bool input_is_terminal = isatty(STDIN_FILENO);
  // Keys from the terminal and the transcript to a pipe or file: the user still sees the
  // screen, drawn on the terminal itself.
  int screen_fd = output_is_terminal ? STDOUT_FILENO : -1;
  if (!output_is_terminal && input_is_terminal) {
    screen_fd = open("/dev/tty", O_RDWR | O_CLOEXEC);
  }
  // With piped keys and the screen on a terminal, that terminal still goes raw: whatever is
  // typed at it meanwhile must not be echoed over the screen.
  int keyboard_terminal = input_is_terminal ? STDIN_FILENO : screen_fd;
  TtyModes modes(keyboard_terminal);
  std::unique_ptr<Display> terminal;
  std::unique_ptr<Display> transcript;
  if (screen_fd >= 0) {
    terminal = std::make_unique<Terminal>(screen_fd);
    ShowCursorAfterCrash(screen_fd);
  }
  if (!output_is_terminal) {
    // With standard output closed, every write of the transcript fails and says so.
    transcript = std::make_unique<Transcript>(output_closed ? -1 : STDOUT_FILENO);
  }
  std::unique_ptr<Display> pair;
  if (terminal && transcript) pair = std::make_unique<DisplayPair>(*terminal, *transcript);
  Display& display = pair ? *pair : terminal ? *terminal : *transcript;

  SignalInterrupts interrupts(display, modes);
  RealClock clock(interrupts);
  FdByteSource bytes(STDIN_FILENO, clock, interrupts);
  Keyboard keyboard(bytes, clock);
  RealDisk disk;
  Console console({display, keyboard, clock, interrupts, disk});
  GreekScript greek_script;
  if (greek) console.UseScript(&greek_script);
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
  if (exit.signal) EndBySignal(exit.signal);
  return exit.status;
}

int Summary(const Options& options, Interrupts& interrupts) {
  auto expander = std::make_unique<Expander>();
  for (int denominator : options.denominators) {
    std::vector<BaseSummary> bases;
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      bases.push_back(SummarizeBase(*expander, interrupts, denominator, base));
    }
    std::string table = (denominator == options.denominators.front() ? "" : "\n") +
                        SummaryTable(denominator, bases);
    if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() ||
        std::fflush(stdout) != 0) {
      std::fprintf(stderr, "periodos: cannot write the summary: %s\n", std::strerror(errno));
      return 1;
    }
  }
  return 0;
}

int Batch(const Options& options) {
  NoScreen screen;
  TtyModes modes(-1);
  SignalInterrupts interrupts(screen, modes);
  RealClock clock(interrupts);
  try {
    if (options.summary) return Summary(options, interrupts);
    RealDisk disk;
    Files files(disk, interrupts);
    StatusLine status(STDERR_FILENO, isatty(STDERR_FILENO), clock);
    auto expander = std::make_unique<Expander>();
    return RunBatch(options.denominators, {files, interrupts, status}, *expander);
  } catch (const CtrlBreak&) {
    EndBySignal(SIGINT);
  } catch (const Terminated& terminated) {
    EndBySignal(terminated.signal_number);
  } catch (const std::bad_alloc&) {
    std::fputs("periodos: out of memory (Error 7 at pgm-ctr: 401)\n", stderr);
    return 1;
  }
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "periodos: %s\nTry 'periodos --help'.\n", message.c_str());
  return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
  ReserveWhenClosed(STDIN_FILENO);
  bool output_closed = ReserveWhenClosed(STDOUT_FILENO);
  ReserveWhenClosed(STDERR_FILENO);
  ParsedCommandLine command_line =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  const Options& options = command_line.options;
  if (!command_line.error.empty()) return UsageError(command_line.error);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("periodos " PERIODOS_VERSION);
    return 0;
  }
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) {
    return UsageError("cannot enter '" + options.directory + "': " + std::strerror(errno));
  }
  InstallSignalHandlers();
  if (!options.denominators.empty()) return Batch(options);
  return Interactive(output_closed, options.greek);
}
