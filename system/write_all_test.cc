#include "system/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

#include "system/fakes.h"
#include "system/fatal.h"
#include "system/interrupts.h"

namespace periodos {
namespace {

TEST(WriteAllTest, WaitsForATerminalThatStallsOnANonBlockingDescriptor) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  termios modes;
  tcgetattr(pty.terminal, &modes);
  cfmakeraw(&modes);
  tcsetattr(pty.terminal, TCSANOW, &modes);
  fcntl(pty.terminal, F_SETFL, fcntl(pty.terminal, F_GETFL) | O_NONBLOCK);
  const std::string frame(1 << 20, 'x');  // far more than the terminal buffers
  std::string received;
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

TEST(WriteAllTest, ARefusedWriteIsADeviceErrorWithItsReason) {
  try {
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
