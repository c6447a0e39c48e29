/*
 * Checks on a pseudo-terminal that raw mode clears the input and echo flags, leaves the signal
 * keys working, and is undone when its owner goes out of scope.
 */
#include "system/tty_modes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "system/fakes.h"

namespace periodos {
namespace {

TEST(TtyModesTest, RawWhileRunningAndGivenBackAfter) {
  Pty pty;
  int terminal = pty.terminal;
  ASSERT_GE(terminal, 0);
  termios before;
  tcgetattr(terminal, &before);
  {
    TtyModes modes(terminal);
    modes.EnterRaw();
    termios raw;
    tcgetattr(terminal, &raw);
    EXPECT_FALSE(raw.c_lflag & ICANON);
    EXPECT_FALSE(raw.c_lflag & ECHO);
    EXPECT_FALSE(raw.c_iflag & ICRNL);
    EXPECT_FALSE(raw.c_iflag & IXON);
    EXPECT_TRUE(raw.c_lflag & ISIG);  // Ctrl-C, Ctrl-Z and Ctrl-\ still signal
    EXPECT_EQ(raw.c_cc[VMIN], 1);
  }
  // The closing brace above ran the destructor, which alone restores the modes here.
  termios after;
  tcgetattr(terminal, &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

}  // namespace
}  // namespace periodos
