/*
 * Runs a Transcript against a pipe, once reading back the lines in their order and once with the
 * reading end closed, where a FatalError with the system's error number must come out.
 */
#include "console/transcript.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "system/fatal.h"

namespace periodos {
namespace {

TEST(TranscriptTest, WritesDepartedRowsThenTheScreen) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Transcript transcript(fds[1]);
  ASSERT_TRUE(transcript.KeepsDepartedRows());
  Screen screen;
  ScreenEffects effects{.keep_departed_rows = true, .departed_rows = {}};
  screen.Write("first");
  screen.ClearScreen(&effects);
  screen.Write("second");
  transcript.Show({screen, false, 0, effects.departed_rows});
  screen.EndLine();
  screen.Write("third");
  transcript.Finish({screen, true, 0, {}});
  // The few bytes fit in the pipe's buffer, so writing them all before the single read cannot
  // block.
  close(fds[1]);
  char buffer[256];
  ssize_t length = read(fds[0], buffer, sizeof buffer);
  close(fds[0]);
  EXPECT_EQ(std::string(buffer, length > 0 ? length : 0), "first\nsecond\nthird\n");
}

TEST(TranscriptTest, FailedOutputEndsTheRun) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  // By default this signal would end the test program at the write; ignored, it lets the write
  // fail with EPIPE.
  signal(SIGPIPE, SIG_IGN);
  Screen screen;
  screen.Write("x");
  Transcript transcript(fds[1]);
  try {
    transcript.Finish({screen, true, 0, {}});
    FAIL() << "writing to a closed pipe succeeded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kDeviceError);
    EXPECT_EQ(error.site, kSiteDisplay);
    EXPECT_EQ(error.system_error, EPIPE);
  }
  close(fds[1]);
}

}  // namespace
}  // namespace periodos
