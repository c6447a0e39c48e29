/*
 * Checks WrappedLine by splitting its result at the line ends: short text stays whole, a long row
 * of digits loses nothing, and words are measured in characters, not bytes.
 */
#include "output/wrapped_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace periodos {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(WrappedLineTest, AShortLineStaysWhole) {
  EXPECT_EQ(WrappedLine("3/7 = 0.(428571)", 6), "3/7 = 0.(428571)\n");
  // Exactly the full width, the longest text that is not broken.
  std::string eighty(80, '1');
  EXPECT_EQ(WrappedLine(eighty, 4), eighty + "\n");
}

TEST(WrappedLineTest, ALongRowOfDigitsGoesOnUnderItsStart) {
  std::string digits;
  for (int i = 0; i < 9966; ++i) digits += static_cast<char>('0' + i % 10);
  std::string line = "1/9967 = 0.(" + digits + ")";
  std::string text = WrappedLine(line, 9);
  std::vector<std::string> lines = Lines(text);
  ASSERT_GT(lines.size(), 100u);
  std::string joined = lines[0];
  for (size_t i = 1; i < lines.size(); ++i) {
    ASSERT_LE(lines[i].size(), kLineWidth);
    ASSERT_EQ(lines[i].substr(0, 9), std::string(9, ' '));
    ASSERT_NE(lines[i][9], ' ');
    joined += lines[i].substr(9);
  }
  // The last space stands at position 8, far below half of 80, so no break is made there and the
  // digits fill the line.
  EXPECT_EQ(lines[0].size(), kLineWidth);
  EXPECT_EQ(joined, line);
}

TEST(WrappedLineTest, WordsBreakAtSpacesCountedInCharacters) {
  std::string word = "περίοδος";  // 8 letters, 16 bytes
  std::string line;
  for (int i = 0; i < 20; ++i) line += (i ? " " : "") + word;
  std::vector<std::string> lines = Lines(WrappedLine(line, 2));
  ASSERT_EQ(lines.size(), 3u);
  // Nine words and their spaces fill the first line exactly; then eight fit beside the indent.
  EXPECT_EQ(lines[0], line.substr(0, 9 * 17 - 1));
  // A word with its space takes 17 bytes. The indent leaves 78 characters: eight words need 71,
  // nine would need 80.
  EXPECT_EQ(lines[1], "  " + line.substr(9 * 17, 8 * 17 - 1));
  EXPECT_EQ(lines[2], "  " + line.substr(17 * 17));
}

}  // namespace
}  // namespace periodos
