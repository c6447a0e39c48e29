/*
 * Compares rendered frames with the expected escape sequences, in whole or in telling parts. A
 * renderer is first invalidated with a terminal size and then renders a screen; rendering again
 * shows what a later frame sends.
 */
#include "console/frame_renderer.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(FrameRendererTest, FirstFrameClearsAndDrawsEveryRow) {
  Screen screen;
  screen.Write("abc");
  FrameRenderer renderer;
  renderer.Invalidate({25, 80});
  std::string frame = renderer.Render(screen, false, 0);
  // rfind from position 0 can match only at the very start, so this checks the prefix.
  EXPECT_EQ(frame.rfind("\x1b[?25l\x1b[0;37;40m\x1b[2J\x1b[1;1Habc", 0), 0u);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_NE(frame.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos) << row;
  }
  EXPECT_EQ(frame.substr(frame.size() - 6), "\x1b[1;4H");  // the cursor, left hidden
}

TEST(FrameRendererTest, LaterFramesSendOnlyChangedRows) {
  Screen screen;
  FrameRenderer renderer;
  renderer.Invalidate({25, 80});
  renderer.Render(screen, false, 0);
  EXPECT_EQ(renderer.Render(screen, false, 0), "");  // nothing changed, nothing sent
  screen.MoveCursor(7, 1);
  screen.Write("x");
  // The row is sent at its full width: the x and 79 blanks make 80 columns.
  EXPECT_EQ(renderer.Render(screen, true, 0),
            "\x1b[?25l\x1b[7;1Hx" + std::string(79, ' ') + "\x1b[7;2H\x1b[?25h");
  EXPECT_EQ(renderer.Render(screen, true, 1), "\x1b[?25l\a\x1b[7;2H\x1b[?25h");
}

TEST(FrameRendererTest, ControlCodesBecomeGlyphs) {
  Screen screen;
  screen.Put(27);  // a typed Esc byte can never reach the terminal as a control
  screen.Put(0x80);
  FrameRenderer renderer;
  renderer.Invalidate({25, 80});
  std::string frame = renderer.Render(screen, false, 0);
  EXPECT_NE(frame.find("\x1b[1;1H\u2190\u00C7 "), std::string::npos);
  size_t escapes = 0;
  for (char c : frame) escapes += c == 27;
  // Each sequence begins with one escape byte, 29 in all; the Esc put on the screen would make 30
  // if it went out unchanged.
  EXPECT_EQ(escapes, 1u + 1u + 1u + 25u + 1u);  // hide, colours, clear, rows, cursor
}

TEST(FrameRendererTest, SmallTerminalShowsTheCornerAroundTheCursor) {
  EXPECT_EQ(FrameRenderer::ViewTop(1, 25), 1);
  EXPECT_EQ(FrameRenderer::ViewTop(24, 40), 1);
  EXPECT_EQ(FrameRenderer::ViewTop(10, 20), 1);
  EXPECT_EQ(FrameRenderer::ViewTop(24, 20), 5);
  EXPECT_EQ(FrameRenderer::ViewTop(25, 20), 6);
  EXPECT_EQ(FrameRenderer::ViewTop(24, 1), 24);

  Screen screen;
  screen.MoveCursor(24, 1);
  // The cursor ends in column 71 of row 24; the view starts at row 5, so it lands on terminal row
  // 20, and its column is held at 60.
  screen.Write(std::string(70, 'z'));
  FrameRenderer renderer;
  renderer.Invalidate({20, 60});
  std::string frame = renderer.Render(screen, true, 0);
  EXPECT_NE(frame.find("\x1b[20;1H" + std::string(60, 'z') + "\x1b"), std::string::npos);
  EXPECT_EQ(frame.find("\x1b[21;1H"), std::string::npos);
  EXPECT_EQ(frame.substr(frame.size() - 14), "\x1b[20;60H\x1b[?25h");
}

}  // namespace
}  // namespace periodos
