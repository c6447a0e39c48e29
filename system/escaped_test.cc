/*
 * Checks which characters Escaped leaves alone and which it spells out, under a UTF-8 locale and
 * under "C", since the result depends on LC_CTYPE.
 */
#include "system/escaped.h"

#include <gtest/gtest.h>

#include <clocale>

namespace periodos {
namespace {

// The character type of `name` for one test, and the one before it afterwards.
class EscapedTest : public testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_CTYPE, before_.c_str()); }
  bool Use(const char* name) { return std::setlocale(LC_CTYPE, name) != nullptr; }

 private:
  // Read when the fixture is built, before Use changes the locale, and copied because a later
  // setlocale may overwrite the returned string.
  std::string before_ = std::setlocale(LC_CTYPE, nullptr);
};

TEST_F(EscapedTest, ControlCharactersAndBrokenBytesAreEscapedUnderUtf8) {
  ASSERT_TRUE(Use("C.UTF-8"));
  struct Case {
    const char* name;
    // A std::string rather than a C string, so that the NUL case keeps its third byte.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "nowhere", "nowhere"},
      {"Greek", "μάθημα 7", "μάθημα 7"},
      {"a window title", "\x1b]0;owned\a", "\\033]0;owned\\a"},
      {"a clear screen", "\x1b[2J", "\\033[2J"},
      {"line ends and tabs", "a\r\n\tb", "a\\r\\n\\tb"},
      {"DEL", "x\x7f", "x\\177"},
      {"a C1 control in UTF-8",
       "\xc2\x9b"
       "2J",
       "\\302\\2332J"},
      {"bytes that are no character", "\xff\xce", "\\377\\316"},
      {"a backslash", "a\\b", "a\\\\b"},
      {"a NUL", std::string("a\0b", 3), "a\\000b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Escaped(c.text), c.shown) << c.name;
}

TEST_F(EscapedTest, UnderTheCLocaleEveryByteOutsideAsciiIsEscaped) {
  ASSERT_TRUE(Use("C"));
  // The literal is split because \x would take the 7 as another hex digit. In the result, \274 is
  // the whole escape and the 7 is plain text.
  EXPECT_EQ(Escaped("\xce\xbc"
                    "7"),
            "\\316\\2747");
  EXPECT_EQ(Escaped("plain 7"), "plain 7");
}

}  // namespace
}  // namespace periodos
