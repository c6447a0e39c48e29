#include "system/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/fakes.h"
#include "system/signal_flags.h"
#include "system/tty_modes.h"

namespace periodos {
namespace {

// The signal handling with hooks that count what they were asked.
struct Handling {
  int suspended = 0, resumed = 0, resized = 0;
  SignalInterrupts interrupts{{.suspend = [this] { ++suspended; },
                               .resume = [this] { ++resumed; },
                               .resize = [this] { ++resized; }}};
};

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
  for (int signal_number :
       {SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL,
        SIGPWR, SIGSYS, SIGTRAP, SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
    int code = ExitCodeInChild([signal_number] {
      Handling handling;
      raise(signal_number);
      // The flag cuts the next wait short, however long it would have been.
      if (WaitReadable(-1, -1) != WaitResult::kInterrupted) return 1;
      try {
        handling.interrupts.Service();
      } catch (const Terminated& terminated) {
        return terminated.signal_number == signal_number ? 0 : 2;
      }
      return 3;
    });
    EXPECT_EQ(code, 0) << strsignal(signal_number);
  }
}

TEST(SignalInterruptsTest, AWaitThatBeganAfterAnEndingSignalStillGivesWay) {
  int code = ExitCodeInChild([] {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    raise(SIGTERM);  // handled before the read below begins, so it cannot cut the read short
    char byte;
    if (read(fds[0], &byte, 1) != -1 || errno != EINTR) return 2;
    return EndingSignalPending() == SIGTERM ? 0 : 3;  // the first signal still says how it ends
  });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, IgnoredSignalsStayIgnored) {
  signal(SIGHUP, SIG_IGN);  // as under nohup
  int code = ExitCodeInChild([] {
    raise(SIGHUP);
    return WaitReadable(-1, 0) == WaitResult::kTimedOut ? 0 : 1;
  });
  signal(SIGHUP, SIG_DFL);
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, CtrlCIsABreakRequest) {
  int code = ExitCodeInChild([] {
    Handling handling;
    if (handling.interrupts.BreakRequested()) return 1;
    raise(SIGINT);
    handling.interrupts.Service();  // nothing to do: the break waits for the next item
    return handling.interrupts.BreakRequested() && handling.suspended == 0 ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
}

// The signal handling, counting how often a look goes past the flag of news and asks.
struct CountedInterrupts : SignalInterrupts {
  CountedInterrupts()
      : SignalInterrupts({.suspend = nullptr, .resume = nullptr, .resize = [this] { ++resized; }}) {
  }
  void Service() override {
    ++services;
    SignalInterrupts::Service();
  }
  int services = 0, resized = 0;
};

TEST(SignalInterruptsTest, ALookAsksOnlyWhenASignalHasCome) {
  int code = ExitCodeInChild([] {
    CountedInterrupts interrupts;
    CheckInterrupts(interrupts);
    if (interrupts.services != 0) return 1;
    raise(SIGWINCH);
    CheckInterrupts(interrupts);
    CheckInterrupts(interrupts);  // dealt with: no more news
    if (interrupts.services != 1 || interrupts.resized != 1) return 2;
    raise(SIGINT);
    interrupts.Service();  // as a wait does, without a look at Ctrl-C
    for (int look = 0; look < 2; ++look) {
      try {
        CheckInterrupts(interrupts);
        return 3;
      } catch (const CtrlBreak&) {
      }  // Ctrl-C stays news for every later look
    }
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, ALookEndsTheRunForAnEndingSignal) {
  int code = ExitCodeInChild([] {
    SignalInterrupts interrupts;
    raise(SIGTERM);
    for (int look = 0; look < 2; ++look) {
      try {
        CheckInterrupts(interrupts);
        return 1;
      } catch (const Terminated& terminated) {
        if (terminated.signal_number != SIGTERM) return 2;
      }
    }
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, ResizeRedraws) {
  int code = ExitCodeInChild([] {
    Handling handling;
    raise(SIGWINCH);
    handling.interrupts.Service();
    handling.interrupts.Service();  // once per resize
    return handling.resized == 1 && handling.resumed == 0 ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, SuspendGivesTheModesBackAndResumeTakesThemAgain) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  int code = ExitCodeInChild(
      [&pty] {
        setpgid(0, 0);  // a group of its own, which a stop signal can stop
        TtyModes modes(pty.terminal);
        modes.EnterRaw();
        int suspended = 0, resumed = 0;
        SignalInterrupts interrupts({.suspend =
                                         [&] {
                                           ++suspended;
                                           modes.Restore();
                                         },
                                     .resume =
                                         [&] {
                                           modes.EnterRaw();
                                           ++resumed;
                                         },
                                     .resize = nullptr});
        raise(SIGTSTP);
        interrupts.Service();  // stops here until SIGCONT
        return suspended == 1 && resumed == 1 && IsRaw(pty.terminal) ? 0 : 1;
      },
      [&pty](pid_t child) {
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
          ADD_FAILURE() << "the child did not stop";
        }
        EXPECT_FALSE(IsRaw(pty.terminal)) << "raw modes left while suspended";
        kill(child, SIGCONT);
      });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, AJobContinuedBeforeItStoppedGoesOnWithoutStopping) {
  int code = ExitCodeInChild([] {
    setpgid(0, 0);
    Handling handling;
    raise(SIGTSTP);  // Ctrl-Z, and `fg` before the program came to stop
    raise(SIGCONT);
    handling.interrupts.Service();  // stopping now would stop it for good
    return handling.suspended == 1 && handling.resumed == 1 ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

TEST(SignalInterruptsTest, WithoutHooksASuspensionStillStopsAndGoesOn) {
  int code = ExitCodeInChild(
      [] {
        setpgid(0, 0);
        SignalInterrupts interrupts;
        raise(SIGTSTP);
        raise(SIGWINCH);
        interrupts.Service();  // stops here until SIGCONT
        return 0;
      },
      [](pid_t child) {
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
          ADD_FAILURE() << "the child did not stop";
        }
        kill(child, SIGCONT);
      });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace periodos
