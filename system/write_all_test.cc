/*
 * Checks how writes to stalled, slow and invalid descriptors end: either the bytes arrive, or the
 * matching exception or errno comes back. Tests with signals run the write in a child process,
 * which turns the outcome into an exit code, so the test program itself is neither ended nor left
 * with a pending signal. Where timing matters, the parent sends the signal or drains the pipe
 * while the child writes.
 */
#include "system/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "system/fakes.h"
#include "system/fatal.h"
#include "system/interrupts.h"

namespace periodos {
namespace {

TEST(WriteAllTest, WaitsForATerminalThatStallsOnANonBlockingDescriptor) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.MakeRaw();
  fcntl(pty.terminal, F_SETFL, fcntl(pty.terminal, F_GETFL) | O_NONBLOCK);
  const std::string frame(1 << 20, 'x');  // far more than the terminal buffers
  std::string received;
  // WriteAll cannot finish until someone reads, so the reader needs its own thread.
  std::thread reader([&] {
    usleep(200'000);  // the terminal stops reading for a moment
    pollfd ready{pty.master, POLLIN, 0};
    while (received.size() < frame.size() && poll(&ready, 1, 5000) == 1) {
      char buffer[65536];
      ssize_t length = read(pty.master, buffer, sizeof buffer);
      if (length <= 0) break;
      received.append(buffer, length);
    }
  });
  WriteAll(pty.terminal, frame, kSiteDisplay);
  reader.join();
  EXPECT_EQ(received.size(), frame.size());
}

TEST(WriteAllTest, ATerminalThatNeverReadsGivesWayToAnEndingSignal) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  fcntl(pty.terminal, F_SETFL, fcntl(pty.terminal, F_GETFL) | O_NONBLOCK);
  int code = ExitCodeInChild([&] {
    // Set in the child because fork does not pass on a pending alarm.
    alarm(1);  // an ending signal, while nobody reads the terminal
    try {
      WriteAll(pty.terminal, std::string(1 << 20, 'x'), kSiteDisplay);
    } catch (const Terminated& terminated) {
      return terminated.signal_number == SIGALRM ? 0 : 1;
    }
    return 2;
  });
  EXPECT_EQ(code, 0);
}

// A pipe that nobody reads: its reader stays open, and its buffer is full.
struct StalledPipe {
  StalledPipe() {
    EXPECT_EQ(pipe(fds), 0);
    // Non-blocking only while filling, so that the write that finds no room fails and ends the
    // loop; the flag is cleared again below so that later writes wait.
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    while (write(fds[1], "x", 1) == 1) {
    }
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) & ~O_NONBLOCK);
  }
  ~StalledPipe() {
    close(fds[0]);
    close(fds[1]);
  }
  int fds[2];
};

TEST(WriteAllTest, AStalledPipeGivesWayToCtrlCAndTheSignalsThatEndTheProgram) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    StalledPipe stalled;
    int code = ExitCodeInChild(
        [&] {
          try {
            WriteAll(stalled.fds[1], "periodos: 7: 0007_02.txt\n", kSiteDisplay);
          } catch (const Terminated& terminated) {
            return terminated.signal_number == signal_number ? 0 : 1;
          } catch (const CtrlBreak&) {
            return signal_number == SIGINT ? 0 : 2;
          }
          return 3;
        },
        [&](pid_t child) {
          usleep(200'000);  // the write blocks by now
          kill(child, signal_number);
        });
    EXPECT_EQ(code, 0) << strsignal(signal_number);
  }
}

TEST(WriteAllTest, ResizesDuringAWriteToASlowReaderLoseNothing) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string text(1 << 20, 'x');
  std::string received;
  int code = ExitCodeInChild(
      [&] {
        close(fds[0]);
        try {
          WriteAll(fds[1], text, kSiteStandardOutput);
        } catch (...) {
          return 1;
        }
        return 0;
      },
      [&](pid_t child) {
        // The parent's copy of the write end must go, or read would never return 0 after the child
        // exits.
        close(fds[1]);
        char buffer[4096];
        int reads = 0;
        for (ssize_t length; (length = read(fds[0], buffer, sizeof buffer)) > 0;) {
          received.append(buffer, length);
          // Full reads would make 2^20 / 4096 = 256 rounds and so 16 signals; shorter reads make
          // more.
          if (++reads % 16 == 0) kill(child, SIGWINCH);
          usleep(20);
        }
        close(fds[0]);
      });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(received, text);
}

TEST(WriteEverythingTest, OnceTheProgramIsToEndOnlyWhatTheDescriptorTakesAtOnceGoesOut) {
  StalledPipe stalled;
  int code = ExitCodeInChild([&] {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    raise(SIGTERM);
    // The full pipe cannot take a byte, so the check before the write gives EINTR; the empty one
    // below takes all 7.
    if (WriteEverything(stalled.fds[1], "stopped") != EINTR) return 2;  // at once
    if (WriteEverything(fds[1], "stopped") != 0) return 3;
    char buffer[16];
    return read(fds[0], buffer, sizeof buffer) == 7 ? 0 : 4;
  });
  EXPECT_EQ(code, 0);
}

TEST(WriteAllTest, ARefusedWriteIsADeviceErrorWithItsReason) {
  try {
    // No ending signal or break is pending here, so the EBADF of the write reaches the device
    // error.
    WriteAll(-1, "x", kSiteDisplay);
    FAIL() << "a write to no descriptor succeeded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kDeviceError);
    EXPECT_EQ(error.site, kSiteDisplay);
    EXPECT_EQ(error.system_error, EBADF);
  }
}

}  // namespace
}  // namespace periodos
