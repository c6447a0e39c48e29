/*
 * Checks counting and cutting of text by characters under a UTF-8 locale and an eight-bit Greek
 * one. The functions under test ask the C library for the current character type, one setting for
 * the whole process, so each test switches it first and the fixture puts the earlier one back.
 * Malformed bytes and a NUL are covered along with ordinary text.
 */
#include "system/text_width.h"

#include <gtest/gtest.h>

#include <clocale>

namespace periodos {
namespace {

// The character type of `name` for one test, and the one before it afterwards.
class TextWidthTest : public testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_CTYPE, before_.c_str()); }
  bool Use(const char* name) { return std::setlocale(LC_CTYPE, name) != nullptr; }

 private:
  // Copied at construction, before a test switches: a later setlocale may overwrite what the
  // returned pointer shows.
  std::string before_ = std::setlocale(LC_CTYPE, nullptr);
};

TEST_F(TextWidthTest, CountsCharactersOfUtf8) {
  ASSERT_TRUE(Use("C.UTF-8"));
  struct Case {
    const char* text;
    size_t width;
  } cases[] = {
      {"", 0},
      {"base", 4},
      {"βάση", 4},
      {"περίοδος του 1/7", 16},
      {"1 κύκλος των 6", 14},
      {"\xff\xfe", 2},  // bytes that start no character
      {"a\xce", 2},     // a Greek letter cut short
      {"\xce\xb2\xce", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(TextWidth(c.text), c.width) << c.text;
}

TEST_F(TextWidthTest, CountsCharactersOfAnEightBitLocale) {
  if (!Use("el_GR.ISO-8859-7")) GTEST_SKIP() << "no el_GR.ISO-8859-7 locale on this system";
  EXPECT_EQ(TextWidth("\xe2\xdc\xf3\xe7"), 4);  // "βάση"
}

TEST_F(TextWidthTest, CutsOnACharacterBoundary) {
  ASSERT_TRUE(Use("C.UTF-8"));
  struct Case {
    const char* text;
    size_t characters;
    const char* cut;
  } cases[] = {
      {"base", 2, "ba"},
      {"base", 9, "base"},
      {"βάση", 0, ""},
      {"βάση", 2, "βά"},
      {"9967, βάση 2", 7, "9967, β"},
      {"\xff\xfe"
       "ab",
       3,
       "\xff\xfe"
       "a"},  // bytes that start no character, one each
      {"a\xce", 5, "a\xce"},
  };
  for (const Case& c : cases) {
    // "9967, βάση 2" cut to 7 keeps six ASCII bytes and both bytes of β, 8 bytes in all.
    EXPECT_EQ(CutToWidth(c.text, c.characters), c.cut) << c.text << " " << c.characters;
  }
}

TEST_F(TextWidthTest, CutsAnEightBitLocalesTextByItsBytes) {
  if (!Use("el_GR.ISO-8859-7")) GTEST_SKIP() << "no el_GR.ISO-8859-7 locale on this system";
  EXPECT_EQ(CutToWidth("\xe2\xdc\xf3\xe7", 3), "\xe2\xdc\xf3");  // "βάσ"
}

TEST_F(TextWidthTest, ANulIsOneCharacter) {
  ASSERT_TRUE(Use("C.UTF-8"));
  // The length is given because a C string would end at the NUL, leaving "a".
  EXPECT_EQ(TextWidth(std::string("a\0b", 3)), 3);
}

}  // namespace
}  // namespace periodos
