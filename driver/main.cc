#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display_pair.h"
#include "console/keyboard.h"
#include "console/terminal.h"
#include "console/transcript.h"
#include "driver/batch.h"
#include "driver/ending.h"
#include "driver/explain.h"
#include "driver/greek_texts.h"
#include "driver/lesson.h"
#include "driver/options.h"
#include "driver/run.h"
#include "driver/summary.h"
#include "driver/worksheet.h"
#include "system/catalog.h"
#include "system/clock.h"
#include "system/files.h"
#include "system/formatted.h"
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

Ending Interactive(bool output_closed, bool greek) {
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
  if (greek) console.UseScript(&greek_script);
  auto expander = std::make_unique<Expander>();

  modes.EnterRaw();
  Ending ending = RunInteractive({console, files, interrupts}, *expander);
  modes.Restore();
  return ending;
}

// Runs `mode` with the devices of a mode without screens: the files, and the status line on
// standard error.
Ending WithoutScreens(const std::function<Ending(const ScreenlessDevices&, Expander&)>& mode) {
  SignalInterrupts interrupts;
  RealClock clock(interrupts);
  RealDisk disk;
  Files files(disk, interrupts);
  StatusLine status(STDERR_FILENO, isatty(STDERR_FILENO), clock);
  auto expander = std::make_unique<Expander>();
  return mode({files, interrupts, status}, *expander);
}

Ending Batch(const Options& options) {
  return WithoutScreens([&](const ScreenlessDevices& devices, Expander& expander) {
    return RunBatch(options.denominators, devices, expander, options.force);
  });
}

Ending Lesson(const Options& options) {
  return WithoutScreens([&](const ScreenlessDevices& devices, Expander& expander) {
    return RunLesson(options.denominators, options.bases, devices, expander);
  });
}

Ending Worksheet(const Options& options) {
  return WithoutScreens([&](const ScreenlessDevices& devices, Expander&) {
    return RunWorksheet(options.worksheet, devices);
  });
}

Ending Summary(const Options& options, bool output_closed) {
  SignalInterrupts interrupts;
  return RunSummary(options.denominators, options.bases, options.format, interrupts,
                    output_closed ? -1 : STDOUT_FILENO);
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
  if (!command_line.error.empty()) return UsageError(command_line.error);
  if (options.mode == Mode::kHelp) return Print(UsageText(), output_closed);
  if (options.mode == Mode::kVersion) {
    return Print("periodos " PERIODOS_VERSION "\n", output_closed);
  }
  // A folder that cannot be entered is not a wrong command line: as make -C says it.
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) {
    return Ending(Ending::kFailed, 0, Said(options.directory + ": " + std::strerror(errno)));
  }
  InstallSignalHandlers();
  switch (options.mode) {
    case Mode::kBatch:
      return Batch(options);
    case Mode::kSummary:
      return Summary(options, output_closed);
    case Mode::kLesson:
      return Lesson(options);
    case Mode::kExplain:
      return RunExplain(options.explained, options.bases, output_closed ? -1 : STDOUT_FILENO);
    case Mode::kWorksheet:
      return Worksheet(options);
    default:
      return Interactive(output_closed, options.greek);
  }
}

// The one way out of the process.
int Exit(const Ending& ending) {
  // Standard error that cannot be written has nobody left to tell.
  WriteEverything(STDERR_FILENO, ending.said);
  if (ending.signal) EndBySignal(ending.signal);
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
