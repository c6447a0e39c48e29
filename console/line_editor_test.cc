/*
 * Types keys into a LineEditor that echoes on a real Screen, then checks the kept line, the cells
 * and the cursor together. The prompt "? " on row 20 takes columns 1 and 2, so input starts at
 * column 3. The positions expected below are counted from there.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

Key Char(char c) {
  return {Key::kChar, static_cast<uint8_t>(c)};
}

class LineEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    screen_.MoveCursor(20, 1);
    screen_.Write("? ");
  }
  void Type(const std::string& text) {
    for (char c : text) editor_.Feed(Char(c), screen_);
  }
  // The first 12 cells hold the prompt and the short inputs, with blanks after them that show
  // erased characters are really gone.
  std::string Shown() const { return screen_.Row(20).substr(0, 12); }

  Screen screen_;
  LineEditor editor_;
};

TEST_F(LineEditorTest, TypedCharactersAreKeptAndEchoed) {
  Type("941");
  EXPECT_EQ(editor_.line(), "941");
  EXPECT_EQ(Shown(), "? 941       ");
  EXPECT_TRUE(editor_.Feed({Key::kEnter}, screen_));
  EXPECT_EQ(editor_.line(), "941");
  EXPECT_EQ(screen_.column(), 6);  // Enter is not echoed
}

// The tab case starts at column 3, where the tab puts 6 spaces and reaches column 9; x goes there
// and the cursor ends at 10. The line itself keeps the tab as one character.
TEST_F(LineEditorTest, EditingKeys) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* line;
    const char* shown;
    int column;
  } cases[] = {
      {"backspace", {Char('1'), Char('2'), {Key::kBackspace}}, "1", "? 1         ", 4},
      {"left arrow", {Char('1'), Char('2'), {Key::kLeft}}, "1", "? 1         ", 4},
      {"backspace on empty line", {{Key::kBackspace}, Char('5')}, "5", "? 5         ", 4},
      {"esc erases all", {Char('a'), Char('b'), Char('c'), {Key::kEscape}}, "", "?           ", 3},
      {"esc then more", {Char('a'), {Key::kEscape}, Char('7')}, "7", "? 7         ", 4},
      {"tab echoes spaces", {Char('\t'), Char('x')}, "\tx", "?       x   ", 10},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.MoveCursor(20, 1);
    screen.Write("? ");
    LineEditor editor;
    // No case contains Enter, so Feed has to return false for each key.
    for (const Key& key : c.keys) EXPECT_FALSE(editor.Feed(key, screen)) << c.name;
    EXPECT_EQ(editor.line(), c.line) << c.name;
    EXPECT_EQ(screen.Row(20).substr(0, 12), c.shown) << c.name;
    EXPECT_EQ(screen.column(), c.column) << c.name;
  }
}

TEST_F(LineEditorTest, The256thCharacterIsIgnored) {
  Type(std::string(255, 'x'));
  EXPECT_EQ(editor_.line().size(), 255u);
  // Prompt and line fill 2 + 255 = 257 cells, three full rows and 17 more, so the cursor is at row
  // 23, column 18. An ignored key must not move it.
  int row = screen_.row(), column = screen_.column();
  Type("y");
  EXPECT_EQ(editor_.line(), std::string(255, 'x'));
  EXPECT_EQ(screen_.row(), row);
  EXPECT_EQ(screen_.column(), column);
  // Erasing one character makes room for exactly one more.
  editor_.Feed({Key::kBackspace}, screen_);
  Type("z");
  EXPECT_EQ(editor_.line(), std::string(254, 'x') + "z");
}

TEST_F(LineEditorTest, EscErasesALineThatWrappedAndScrolled) {
  Type(std::string(200, 'w'));  // 2 + 200 characters from row 20: down to row 22
  // Each erase steps one cell left, and from column 1 to column 80 of the row above, so 200 of
  // them lead from row 22 back to column 3 of row 20.
  editor_.Feed({Key::kEscape}, screen_);
  EXPECT_EQ(editor_.line(), "");
  EXPECT_EQ(screen_.row(), 20);
  EXPECT_EQ(screen_.column(), 3);
  for (int row = 20; row <= 23; ++row) {
    EXPECT_EQ(screen_.Row(row).find('w'), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace periodos
