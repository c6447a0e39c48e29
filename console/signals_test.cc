#include "console/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "console/fakes.h"

namespace periodos {
namespace {

// Counts what the signal handling asked of the display.
struct CountingDisplay : Display {
  void Show(const Frame&) override {}
  void Finish(const Frame&) override {}
  void Suspend() override { ++suspended; }
  void Resume() override { ++resumed; }
  void Resized() override { ++resized; }
  int suspended = 0, resumed = 0, resized = 0;
};

// Runs `body` in a child process with the program's signal handlers, so that the flags it
// raises stay out of this process; the child's exit code is body's result.
pid_t StartChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    InstallSignalHandlers();
    _exit(body());
  }
  return child;
}

int ExitCodeOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsRaw(int fd) {
  termios modes;
  tcgetattr(fd, &modes);
  return !(modes.c_lflag & ICANON);
}

TEST(WaitReadableTest, ReturnsWhenReadableOrTimedOut) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_EQ(WaitReadable(fds[0], 0), WaitResult::kTimedOut);
  EXPECT_EQ(WaitReadable(-1, 1'000'000), WaitResult::kTimedOut);
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_EQ(WaitReadable(fds[0], -1), WaitResult::kReady);
  close(fds[0]);
  close(fds[1]);
}

TEST(SignalInterruptsTest, EndingSignalsThrowTerminated) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
    pid_t child = StartChild([signal_number] {
      CountingDisplay display;
      TtyModes modes(-1);
      SignalInterrupts interrupts(display, modes);
      raise(signal_number);
      // The flag cuts the next wait short, however long it would have been.
      if (WaitReadable(-1, -1) != WaitResult::kInterrupted) return 1;
      try {
        interrupts.Service();
      } catch (const Terminated& terminated) {
        return terminated.signal_number == signal_number ? 0 : 2;
      }
      return 3;
    });
    EXPECT_EQ(ExitCodeOf(child), 0) << strsignal(signal_number);
  }
}

TEST(SignalInterruptsTest, CtrlCIsABreakRequest) {
  pid_t child = StartChild([] {
    CountingDisplay display;
    TtyModes modes(-1);
    SignalInterrupts interrupts(display, modes);
    if (interrupts.BreakRequested()) return 1;
    raise(SIGINT);
    interrupts.Service();  // nothing to do: the break waits for the next item
    return interrupts.BreakRequested() && display.suspended == 0 ? 0 : 2;
  });
  EXPECT_EQ(ExitCodeOf(child), 0);
}

TEST(SignalInterruptsTest, ResizeRedraws) {
  pid_t child = StartChild([] {
    CountingDisplay display;
    TtyModes modes(-1);
    SignalInterrupts interrupts(display, modes);
    raise(SIGWINCH);
    interrupts.Service();
    interrupts.Service();  // once per resize
    return display.resized == 1 && display.resumed == 0 ? 0 : 1;
  });
  EXPECT_EQ(ExitCodeOf(child), 0);
}

TEST(SignalInterruptsTest, SuspendGivesTheModesBackAndResumeTakesThemAgain) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pid_t child = StartChild([&pty] {
    setpgid(0, 0);  // a group of its own, which a stop signal can stop
    CountingDisplay display;
    TtyModes modes(pty.terminal);
    modes.EnterRaw();
    SignalInterrupts interrupts(display, modes);
    raise(SIGTSTP);
    interrupts.Service();  // stops here until SIGCONT
    return display.suspended == 1 && display.resumed == 1 && IsRaw(pty.terminal) ? 0 : 1;
  });
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_FALSE(IsRaw(pty.terminal)) << "raw modes left while suspended";
  kill(child, SIGCONT);
  EXPECT_EQ(ExitCodeOf(child), 0);
}

}  // namespace
}  // namespace periodos
