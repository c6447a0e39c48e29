/*
 * Checks encoding and decoding of UTF-8 against known bytes for lengths of one to four, then a
 * mixed text and the test for continuation bytes.
 */
#include "system/utf8.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

TEST(Utf8Test, EncodesAndDecodesEachLength) {
  struct Case {
    char32_t codepoint;
    const char* bytes;
  } cases[] = {
      {U'A', "A"},
      {U'\u00e9', "\xc3\xa9"},
      {U'\u03ac', "\xce\xac"},
      {U'\u2592', "\xe2\x96\x92"},
      {U'\u0000', ""},
      {U'\U0001F600', "\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    std::string text;
    AppendUtf8(c.codepoint, text);
    // The expected bytes are a C string and cannot show a NUL, so the one-byte result is compared
    // here and not decoded.
    if (c.codepoint == 0) {
      EXPECT_EQ(text, std::string(1, '\0'));
      continue;
    }
    EXPECT_EQ(text, c.bytes) << static_cast<long>(c.codepoint);
    EXPECT_EQ(DecodeUtf8(text), std::u32string(1, c.codepoint)) << static_cast<long>(c.codepoint);
  }
}

TEST(Utf8Test, DecodesAWholeText) {
  EXPECT_EQ(DecodeUtf8("Τέλος 7"), U"Τέλος 7");
  EXPECT_EQ(DecodeUtf8(""), U"");
}

TEST(Utf8Test, TellsTheBytesThatContinueACharacter) {
  std::string text = "aέ€";
  // One, two and three bytes: a, έ and €.
  bool expected[] = {false, false, true, false, true, true};
  ASSERT_EQ(text.size(), std::size(expected));
  for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(ContinuesUtf8(text[i]), expected[i]) << i;
}

}  // namespace
}  // namespace periodos
