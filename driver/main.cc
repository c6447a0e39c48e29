#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/display_pair.h"
#include "console/keyboard.h"
#include "console/terminal.h"
#include "console/transcript.h"
#include "driver/ending.h"
#include "driver/greek_texts.h"
#include "driver/modes.h"
#include "driver/status_line.h"
#include "system/catalog.h"
#include "system/clock.h"
#include "system/escaped.h"
#include "system/files.h"
#include "system/formatted.h"
#include "system/signal_flags.h"
#include "system/signals.h"
#include "system/tty_modes.h"
#include "system/write_all.h"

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
  // Started with SIGPIPE ignored, the program may not end by it; its status says it all the same.
  if (signal_number == SIGPIPE && PipeSignalIgnored()) _exit(128 + SIGPIPE);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  _exit(128 + signal_number);
}

// Runs a mode with the screens: on the terminal, on the transcript to standard output, or both.
Ending WithScreens(ScreenRunner run, const Options& options, bool output_closed) {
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

  SignalInterrupts interrupts({.suspend =
                                   [&] {
                                     display.Suspend();
                                     modes.Restore();
                                   },
                               .resume =
                                   [&] {
                                     modes.EnterRaw();
                                     display.Resume();
                                   },
                               .resize = [&] { display.Resized(); }});
  RealClock clock(interrupts);
  FdByteSource bytes(STDIN_FILENO, clock, interrupts);
  Keyboard keyboard(bytes, clock);
  RealDisk disk;
  Files files(disk, interrupts);
  Console console({display, keyboard, clock, interrupts});
  GreekScript greek_script;
  if (options.greek) console.UseScript(&greek_script);
  auto expander = std::make_unique<Expander>();

  modes.EnterRaw();
  Ending ending = run(options, {console, files, interrupts}, *expander);
  modes.Restore();
  return ending;
}

// Runs a mode without screens with its devices: the files, and the status line on standard
// error.
Ending WithoutScreens(ScreenlessRunner run, const Options& options) {
  SignalInterrupts interrupts;
  RealClock clock(interrupts);
  RealDisk disk;
  Files files(disk, interrupts);
  StatusLine status(STDERR_FILENO, isatty(STDERR_FILENO), clock);
  auto expander = std::make_unique<Expander>();
  return run(options, {files, interrupts, status}, *expander);
}

// Runs a mode that prints on standard output.
Ending ToStandardOutput(OutputRunner run, const Options& options, bool output_closed) {
  SignalInterrupts interrupts;
  return run(options, {interrupts, output_closed ? -1 : STDOUT_FILENO});
}

// The text of --help or --version on standard output; a write that fails is an error, as a
// closed standard output is.
Ending Print(const std::string& text, bool output_closed) {
  int error = output_closed ? EBADF : WriteEverything(STDOUT_FILENO, text);
  if (!error) return Ending();
  return OutputFailed({kDeviceError, kSiteStandardOutput, error, {}},
                      _("cannot write to standard output: %s"));
}

Ending UsageError(const std::string& message) {
  return Ending(Ending::kUsage, 0, Said(message) + _("Try 'periodos --help'.\n"));
}

Ending RunMode(const ParsedCommandLine& command_line, bool output_closed) {
  const Options& options = command_line.options;
  if (command_line.wrong) return UsageError(command_line.error);
  const Runner& runner = RowOf(options.mode).run;
  if (auto text = std::get_if<TextRunner>(&runner)) return Print((*text)(), output_closed);
  // A folder that cannot be entered is not a wrong command line: as make -C says it.
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) {
    return Ending(Ending::kFailed, 0,
                  Said(Escaped(options.directory) + ": " + std::strerror(errno)));
  }
  InstallSignalHandlers();
  if (auto run = std::get_if<ScreenRunner>(&runner)) {
    return WithScreens(*run, options, output_closed);
  }
  if (auto run = std::get_if<ScreenlessRunner>(&runner)) return WithoutScreens(*run, options);
  return ToStandardOutput(std::get<OutputRunner>(runner), options, output_closed);
}

// The signal that came to end the program and has not ended it yet, or 0.
int PendingEnd() {
  if (int signal_number = EndingSignalPending()) return signal_number;
  return BreakPending() ? SIGINT : 0;
}

// The one way out of the process.
int Exit(const Ending& ending) {
  // Standard error that cannot be written has nobody left to tell.
  WriteEverything(STDERR_FILENO, ending.said);
  // A signal that came while the mode ended, as when it waited on a full standard error,
  // ends the process by that signal, whatever else the mode met: status 1 would hide it.
  if (int signal_number = ending.signal ? ending.signal : PendingEnd()) EndBySignal(signal_number);
  return ending.status;
}

}  // namespace

int main(int argc, char** argv) {
  ReserveWhenClosed(STDIN_FILENO);
  bool output_closed = ReserveWhenClosed(STDOUT_FILENO);
  ReserveWhenClosed(STDERR_FILENO);
  OpenCatalog();
  ParsedCommandLine command_line =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  return Exit(RunMode(command_line, output_closed));
}
