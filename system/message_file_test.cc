/*
 * Checks which catalogs are accepted as whole and which paths are offered for a locale. The
 * catalog tests start from one small valid file built in memory, then cut it or overwrite single
 * words, so that each refusal comes from a known change. The path tests compare complete lists, so
 * order and duplicates count as well.
 */
#include "system/message_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace periodos {
namespace {

// A catalog with one text, "a" translated as "b", in the byte order `big_endian` names.
std::string OneTextCatalog(bool big_endian = false) {
  // The seven header words fill bytes 0 to 27, the two tables start at 28 and 36, and the texts at
  // 44 and 46; the hash size is 0.
  std::vector<uint32_t> words = {0x950412de, 0,  1, 28, 36, 0, 44,  // the header
                                 1,          44,                    // "a"
                                 1,          46};                   // "b"
  std::string bytes;
  for (uint32_t word : words) {
    for (int i = 0; i < 4; ++i) {
      int shift = big_endian ? 24 - 8 * i : 8 * i;
      bytes += static_cast<char>(word >> shift & 0xff);
    }
  }
  // The explicit length keeps both NULs, which a plain C string would lose; the file is then 48
  // bytes long.
  return bytes + std::string("a\0b\0", 4);
}

// The catalog with the word at `at` set to `value`.
std::string WithWord(std::string bytes, size_t at, uint32_t value) {
  // Writes the low byte first, so it suits only the little-endian catalog.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i & 0xff);
  return bytes;
}

TEST(WholeMessageFileTest, AWellFormedCatalogInEitherByteOrder) {
  EXPECT_TRUE(WholeMessageFile(OneTextCatalog()));
  EXPECT_TRUE(WholeMessageFile(OneTextCatalog(true)));
}

TEST(WholeMessageFileTest, EveryCutOfACatalogIsRefused) {
  std::string whole = OneTextCatalog();
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(WholeMessageFile(whole.substr(0, length))) << length;
  }
}

TEST(WholeMessageFileTest, AnOffsetOrACountThatLeadsOutsideIsRefused) {
  // Each value just has to lead outside the 48 bytes: a translation at 47 with length 1 needs its
  // NUL at 48, one past the last byte.
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
  } cases[] = {
      {"a magic of no catalog", 0, 0x12345678},
      {"a later revision of the format", 4, 2 << 16},
      {"more texts than the tables hold", 8, 3},
      {"the original texts' table past the end", 12, 1000},
      {"a translation past the end", 40, 47},
      {"a text longer than the file", 36, 100},
      {"a hash table past the end", 20, 10},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WholeMessageFile(WithWord(OneTextCatalog(), c.at, c.value))) << c.what;
  }
  // A text's NUL that is missing: "b" runs on into a byte that is no end.
  std::string unended = OneTextCatalog();
  unended.back() = 'x';
  EXPECT_FALSE(WholeMessageFile(unended));
}

TEST(WholeMessageFileTest, AHashSlotNamesATextOfTheCatalog) {
  // One hash slot is appended at offset 48. Value 1 stands for the only text, and 2 exceeds the
  // count.
  std::string with_hash = WithWord(WithWord(OneTextCatalog(), 20, 1), 24, 48) + std::string(4, 0);
  EXPECT_TRUE(WholeMessageFile(WithWord(with_hash, 48, 1)));
  EXPECT_FALSE(WholeMessageFile(WithWord(with_hash, 48, 2)));
}

TEST(MessageFileCandidatesTest, TheNamesGettextLooksFor) {
  struct Case {
    const char* locale;
    const char* language;
    std::vector<std::string> names;
  } cases[] = {
      {"el_GR.UTF-8", "", {"el_GR.UTF-8", "el_GR.utf8", "el_GR", "el.UTF-8", "el.utf8", "el"}},
      {"el_GR.ISO-8859-7",
       "",
       {"el_GR.ISO-8859-7", "el_GR.iso88597", "el_GR", "el.ISO-8859-7", "el.iso88597", "el"}},
      {"C.UTF-8", "el:en", {"el", "en"}},
      {"de_DE@euro", "", {"de_DE@euro", "de_DE", "de@euro", "de"}},
      {"C", "el", {}},
      {"POSIX", "el", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> paths;
    for (const std::string& name : c.names) paths.push_back("L/" + name + "/LC_MESSAGES/d.mo");
    EXPECT_EQ(MessageFileCandidates("L", "d", c.locale, c.language), paths) << c.locale;
  }
}

}  // namespace
}  // namespace periodos
