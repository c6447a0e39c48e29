#include "console/terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/fakes.h"

namespace periodos {
namespace {

// What the terminal side of the pty has been sent so far.
std::string Sent(const Pty& pty) {
  std::string bytes;
  pollfd ready{pty.master, POLLIN, 0};
  while (poll(&ready, 1, 200) == 1) {
    char buffer[4096];
    ssize_t length = read(pty.master, buffer, sizeof buffer);
    if (length <= 0) break;
    bytes.append(buffer, length);
  }
  return bytes;
}

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(pty.terminal, 0);
    winsize size{25, 80, 0, 0};
    ioctl(pty.terminal, TIOCSWINSZ, &size);
    pty.MakeRaw();
    screen.Write("periodos");
  }
  Pty pty;
  Screen screen;
};

TEST_F(TerminalTest, SizeOfTheTerminal) {
  winsize size{20, 60, 0, 0};
  ioctl(pty.terminal, TIOCSWINSZ, &size);
  TerminalSize got = QueryTerminalSize(pty.terminal);
  EXPECT_EQ(got.rows, 20);
  EXPECT_EQ(got.columns, 60);
  got = QueryTerminalSize(-1);
  EXPECT_EQ(got.rows, 25);
  EXPECT_EQ(got.columns, 80);
}

TEST_F(TerminalTest, ResumeAndResizeRedrawTheLastScreen) {
  Terminal terminal(pty.terminal);
  terminal.Show({screen, false, 0, {}});
  std::string first = Sent(pty);
  ASSERT_NE(first.find("\x1b[2J\x1b[1;1Hperiodos"), std::string::npos);

  terminal.Suspend();  // the shell gets a visible cursor in its normal colours, on a new row
  EXPECT_EQ(Sent(pty), "\x1b[0m\x1b[?25h\r\n");
  terminal.Resume();
  EXPECT_EQ(Sent(pty), first);

  winsize size{20, 60, 0, 0};
  ioctl(pty.terminal, TIOCSWINSZ, &size);
  terminal.Resized();
  std::string redrawn = Sent(pty);
  EXPECT_NE(redrawn.find("\x1b[2J\x1b[1;1Hperiodos"), std::string::npos);
  EXPECT_EQ(redrawn.find("\x1b[21;1H"), std::string::npos);  // only the rows that fit
}

TEST_F(TerminalTest, FinishLeavesTheCursorShownOnARowOfItsOwn) {
  Terminal terminal(pty.terminal);
  terminal.Show({screen, false, 0, {}});
  Sent(pty);
  // Behind the text, the shell's prompt would continue the row: it gets the next one.
  terminal.Finish({screen, true, 0, {}});
  EXPECT_EQ(Sent(pty), "\x1b[?25l\x1b[1;9H\x1b[?25h\x1b[0m\x1b[?25h\r\n");
  screen.EndLine();
  terminal.Finish({screen, true, 0, {}});
  EXPECT_EQ(Sent(pty), "\x1b[?25l\x1b[2;1H\x1b[?25h\x1b[0m\x1b[?25h");
}

}  // namespace
}  // namespace periodos
