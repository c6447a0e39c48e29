/*
 * Checks the glyph of each screen code, and the way back from typed characters to codes, which
 * reaches only the upper half of the table.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace periodos {
namespace {

TEST(Cp437Test, PrintableAsciiIsItself) {
  // Stops before 127, which shows a glyph of its own instead of the ASCII control character.
  for (int code = 32; code < 127; ++code) {
    EXPECT_EQ(GlyphUtf8(static_cast<uint8_t>(code)), std::string(1, static_cast<char>(code)));
  }
}

TEST(Cp437Test, NoGlyphIsAControlSequence) {
  std::set<std::string> seen;
  for (int code = 0; code < 256; ++code) {
    std::string_view glyph = GlyphUtf8(static_cast<uint8_t>(code));
    ASSERT_FALSE(glyph.empty());
    for (char byte : glyph) {
      // Where char is signed, the bytes of a multi-byte glyph are negative and would fail the
      // comparison without this cast.
      unsigned char b = static_cast<unsigned char>(byte);
      EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "code " << code;
    }
    // Code 0 looks like the space of code 32 and would count as a duplicate.
    if (code != 0) seen.insert(std::string(glyph));
  }
  EXPECT_EQ(seen.size(), 255u);  // every code but 0 has a glyph of its own
}

TEST(Cp437Test, KnownGlyphs) {
  EXPECT_EQ(GlyphUtf8(0x01), "\u263A");
  EXPECT_EQ(GlyphUtf8(0x1B), "\u2190");
  EXPECT_EQ(GlyphUtf8(0x7F), "\u2302");
  EXPECT_EQ(GlyphUtf8(0x80), "\u00C7");
  EXPECT_EQ(GlyphUtf8(0xB0), "\u2591");
  EXPECT_EQ(GlyphUtf8(0xE1), "\u00DF");
  EXPECT_EQ(GlyphUtf8(0xFF), "\u00A0");
}

TEST(Cp437Test, TypedCharactersMapBackToHighCodes) {
  EXPECT_EQ(Cp437FromUnicode(0x00E9), 0x82);  // é
  EXPECT_EQ(Cp437FromUnicode(0x03C0), 0xE3);  // π
  EXPECT_EQ(Cp437FromUnicode(0x2588), 0xDB);
  EXPECT_EQ(Cp437FromUnicode(0x03BB), -1);  // Greek lambda has no cell
  EXPECT_EQ(Cp437FromUnicode(0x263A), -1);  // low glyphs never become control codes
  EXPECT_EQ(Cp437FromUnicode('A'), -1);
}

}  // namespace
}  // namespace periodos
