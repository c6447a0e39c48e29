/*
 * Runs FdByteSource on real pipes, pseudo-terminals and a directory to pin down how bytes,
 * time-outs, the end of input, a hang-up and read errors come out of Read. The waits without a
 * deadline use kForever, so the expected end or error has to arrive by itself. Ends and time-outs
 * are return values, while a hang-up and unreadable input are exceptions.
 */
#include "console/keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/fakes.h"

namespace periodos {
namespace {

TEST(FdByteSourceTest, ReadsBytesThenTimesOutThenEnds) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  FakeInterrupts interrupts;
  RealClock clock(interrupts);
  FdByteSource bytes(fds[0], clock, interrupts);
  ASSERT_EQ(write(fds[1], "a\xe9", 2), 2);
  EXPECT_EQ(bytes.Read(kForever), 'a');
  // Bytes come back as 0 to 255, so a high byte such as 0xe9 cannot be mistaken for the negative
  // kTimedOut or kEnded.
  EXPECT_EQ(bytes.Read(kForever), 0xe9);
  EXPECT_EQ(bytes.Read(clock.Now()), ByteSource::kTimedOut);  // a deadline already passed
  ASSERT_EQ(write(fds[1], "zz", 2), 2);
  bytes.Discard();
  ASSERT_EQ(write(fds[1], "y", 1), 1);
  // A pipe reports its end only once its last writing end is closed; with this one open, the last
  // reads would wait forever.
  close(fds[1]);
  EXPECT_EQ(bytes.Read(kForever), 'z');  // a pipe keeps what was not yet read
  EXPECT_EQ(bytes.Read(kForever), 'z');
  EXPECT_EQ(bytes.Read(kForever), 'y');
  EXPECT_EQ(bytes.Read(kForever), ByteSource::kEnded);
  // The end is lasting: asking again gives kEnded again instead of a wait.
  EXPECT_EQ(bytes.Read(kForever), ByteSource::kEnded);
  close(fds[0]);
}

TEST(FdByteSourceTest, TheEndOfATerminalIsItsHangUp) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  FakeInterrupts interrupts;
  RealClock clock(interrupts);
  FdByteSource bytes(pty.terminal, clock, interrupts);
  pty.MakeRaw();
  ASSERT_EQ(write(pty.master, "7", 1), 1);
  EXPECT_EQ(bytes.Read(kForever), '7');
  close(pty.master);
  pty.master = -1;
  try {
    bytes.Read(kForever);
    FAIL() << "read on past the hang-up";
  } catch (const Terminated& terminated) {
    EXPECT_EQ(terminated.signal_number, SIGHUP);
  }
}

TEST(FdByteSourceTest, InputThatCannotBeReadIsAnErrorWithItsReason) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  // O_NOCTTY keeps this open from making the pseudo-terminal the controlling terminal of the test
  // process.
  int write_only_terminal = open(ttyname(pty.terminal), O_WRONLY | O_NOCTTY);
  int folder = open(".", O_RDONLY | O_DIRECTORY);
  struct Case {
    const char* what;
    int fd;
    int error;
  } cases[] = {{"a folder", folder, EISDIR},
               {"a pipe's writing end", fds[1], EBADF},
               {"a terminal open for writing only", write_only_terminal, EBADF}};
  for (const Case& c : cases) {
    FakeInterrupts interrupts;
    RealClock clock(interrupts);
    FdByteSource bytes(c.fd, clock, interrupts);
    try {
      bytes.Read(kForever);
      // ADD_FAILURE records the failure without leaving the function, so the remaining cases still
      // run and the descriptors are closed.
      ADD_FAILURE() << c.what << " was read";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.site, kSiteKeyboard) << c.what;
      EXPECT_EQ(error.system_error, c.error) << c.what;
    }
  }
  for (int fd : {fds[0], fds[1], write_only_terminal, folder}) close(fd);
}

}  // namespace
}  // namespace periodos
