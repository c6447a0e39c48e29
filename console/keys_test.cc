/*
 * Feeds byte strings to KeyDecoder with chosen gaps between the bytes and compares the keys that
 * come out. The table tests go through Decode, which uses a fresh decoder for a whole string and
 * then lets it idle past the timeout. The timing tests call Feed and Idle directly, because there
 * the gap before one particular byte decides the result. Time is only a number passed in, so
 * nothing here sleeps.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

constexpr int64_t kQuick = 1'000'000;  // 1 ms: bytes of one burst
// Exactly the timeout already counts as late, since the decoder compares with >=; this is the
// shortest gap that ends a sequence.
constexpr int64_t kLate = kEscapeTimeoutNs;

// The closing Idle brings out what still waits for more bytes: a lone Esc becomes a key and a
// character cut short becomes the substitute. An unfinished CSI or SS3 sequence yields nothing.
// The gap before the first byte has no effect, as the decoder starts in the ground state.
std::vector<Key> Decode(const std::string& bytes, int64_t gap = kQuick) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (char byte : bytes) decoder.Feed(static_cast<uint8_t>(byte), gap, keys);
  decoder.Idle(kLate, keys);
  return keys;
}

Key Char(uint8_t code) {
  return {Key::kChar, code};
}
const Key kEnter{Key::kEnter};
const Key kBack{Key::kBackspace};
const Key kEsc{Key::kEscape};
const Key kLeft{Key::kLeft};

// Ignored sequences must still be consumed whole: in Esc [ 1 5 ~ x the ~ is the final byte, so
// only x is a key. Ctrl-Left collects the parameters "1;5", which are neither empty nor "1", so
// its D gives no Left. For the two bytes C3 A9, C3 leaves 3 and A9 adds its low six bits, 3 * 64 +
// 0x29 = 0xE9, which is é with PC code 0x82.
TEST(KeyDecoderTest, Table) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"plain", "7a", {Char('7'), Char('a')}},
      {"cr", "\r", {kEnter}},
      {"lf", "\n", {kEnter}},
      {"crlf is one enter", "\r\n", {kEnter}},
      {"lfcr is two", "\n\r", {kEnter, kEnter}},
      {"two crs", "\r\r", {kEnter, kEnter}},
      {"del", "\x7f", {kBack}},
      {"bs", "\b", {kBack}},
      {"lone esc", "\x1b", {kEsc}},
      {"left csi", "\x1b[D", {kLeft}},
      {"left ss3", "\x1bOD", {kLeft}},
      {"left with count", "\x1b[1D", {kLeft}},
      {"ctrl left ignored", "\x1b[1;5D", {}},
      {"up ignored", "\x1b[A", {}},
      {"right ignored", "\x1bOC", {}},
      {"function key ignored", "\x1b[15~x", {Char('x')}},
      {"f1 ignored", "\x1bOP", {}},
      {"alt key is esc then key", "\x1bx", {kEsc, Char('x')}},
      {"esc esc", "\x1b\x1b", {kEsc, kEsc}},
      {"control codes are the substitute",
       "\x01\x07\x09\x0c\x1d",
       {Char(kSubstitute), Char(kSubstitute), Char(kSubstitute), Char(kSubstitute),
        Char(kSubstitute)}},
      {"utf8 two bytes", "\xc3\xa9", {Char(0x82)}},
      {"utf8 three bytes", "\xe2\x96\x88", {Char(0xDB)}},
      {"utf8 without cell is the substitute",
       "\xe2\x82\xac"
       "a",
       {Char(kSubstitute), Char('a')}},
      {"utf8 four bytes",
       "\xf0\x9f\x98\x80"
       "b",
       {Char(kSubstitute), Char('b')}},
      {"stray continuation",
       "\x80"
       "c",
       {Char(kSubstitute), Char('c')}},
      {"broken utf8",
       "\xc3"
       "d",
       {Char(kSubstitute), Char('d')}},
      {"sequence cut by control", "\x1b[\r", {kEnter}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

// Bytes that are no UTF-8 character are each entered as the substitute, so that the digits
// on each side of them never join into another number.
TEST(KeyDecoderTest, BytesThatAreNoCharacterAreTheSubstitute) {
  const Key sub = Char(kSubstitute);
  // A byte that cannot continue a character yields one substitute for the part before it and is
  // then decoded afresh. So 1 E2 82 0 0 gives one substitute for E2 82, and both zeros survive. In
  // ED A0 80 the second byte may be at most 9F, so A0 cuts ED short and then A0 and 80 are strays
  // of their own: three substitutes. The accepted edge cases give a single substitute because the
  // whole character was decoded first.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"a byte no character starts with",
       "1\xff"
       "00",
       {Char('1'), sub, Char('0'), Char('0')}},
      {"an ISO-8859-7 capital Epsilon",
       "1\xc5"
       "3",
       {Char('1'), sub, Char('3')}},
      {"a character cut short",
       "1\xe2\x82"
       "00",
       {Char('1'), sub, Char('0'), Char('0')}},
      {"cut short at the end", "1\xce", {Char('1'), sub}},
      {"two bytes for one", "\xc0\xb1", {sub, sub}},
      {"three bytes for one", "\xe0\x80\xb1", {sub, sub, sub}},
      {"a surrogate", "\xed\xa0\x80", {sub, sub, sub}},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {sub, sub, sub, sub}},
      {"a first byte past them all",
       "\xf5"
       "7",
       {sub, Char('7')}},
      {"the last two-byte character stays", "\xdf\xbf", {sub}},  // U+07FF has no PC code
      {"the first four-byte character stays",
       "\xf0\x90\x80\x80"
       "1",
       {sub, Char('1')}},
      {"Greek stays Greek",
       "\xce\x95"
       "3",
       {Char('E'), Char('3')}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoderTest, ACharacterCutShortByTheTimeoutIsTheSubstitute) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  // CE alone is a started character, so the decoder has to report that it is waiting, or its
  // reader would not know to apply the timeout.
  decoder.Feed(0xCE, kQuick, keys);
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed(0x95, kQuick, keys);  // its second byte in time: one letter
  decoder.Feed(0xCE, kQuick, keys);
  decoder.Feed(0x95, kLate, keys);  // too late: the first byte alone, then a stray one
  EXPECT_EQ(keys, (std::vector<Key>{Char('E'), Char(kSubstitute), Char(kSubstitute)}));
}

// Accents and diaereses are dropped, and the final and the ordinary small sigma both become s.
// Case is kept. The literals must reach the decoder as UTF-8, the only encoding it reads.
TEST(KeyDecoderTest, GreekKeyboardLayout) {
  struct Case {
    const char* typed;
    std::vector<Key> keys;
  } cases[] = {
      {"ΒΑ", {Char('B'), Char('A')}},
      {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ",
       {Char('A'), Char('B'), Char('G'), Char('D'), Char('E'), Char('Z'), Char('H'), Char('U'),
        Char('I'), Char('K'), Char('L'), Char('M'), Char('N'), Char('J'), Char('O'), Char('P'),
        Char('R'), Char('S'), Char('T'), Char('Y'), Char('F'), Char('X'), Char('C'), Char('V')}},
      {"αβγδεζηθικλμνξοπρσςτυφχψω",
       {Char('a'), Char('b'), Char('g'), Char('d'), Char('e'), Char('z'), Char('h'),
        Char('u'), Char('i'), Char('k'), Char('l'), Char('m'), Char('n'), Char('j'),
        Char('o'), Char('p'), Char('r'), Char('s'), Char('s'), Char('t'), Char('y'),
        Char('f'), Char('x'), Char('c'), Char('v')}},
      {"ΆΈΉΊΌΎΏΪΫ",
       {Char('A'), Char('E'), Char('H'), Char('I'), Char('O'), Char('Y'), Char('V'), Char('I'),
        Char('Y')}},
      {"άέήίόύώϊϋΐΰ",
       {Char('a'), Char('e'), Char('h'), Char('i'), Char('o'), Char('y'), Char('v'), Char('i'),
        Char('y'), Char('i'), Char('y')}},
      {"\u037e\u0387", {Char(';'), Char(0xFA)}},  // Greek question mark, ano teleia
      {"é½", {Char(0x82), Char(0xAB)}},           // other characters keep their PC codes
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.typed), c.keys) << c.typed;
}

// The decoder keeps the first kMaxSequenceLength parameter bytes and goes on swallowing the rest
// until a byte that is no parameter. The third case fills the bound exactly, 31 semicolons and a
// 1, and must not be taken for the parameter "1". In the last one an Esc breaks off the full
// sequence, and the next [ clears the old parameters, so a plain Left follows.
TEST(KeyDecoderTest, ARunAwaySequenceIsDroppedAndWhatFollowsIsKeys) {
  const std::string digits(1'000'000, '1');
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"\x1b[" + digits + "Dx", {Char('x')}},  // its final byte makes no Left of it
      {"\x1b[" + digits + "\r7", {kEnter, Char('7')}},
      {"\x1b[" + std::string(kMaxSequenceLength - 1, ';') + "1D", {}},
      {"\x1b[" + std::string(kMaxSequenceLength, '1') + "\x1b[D", {kLeft}},
  };
  // The length names the case, since printing the bytes would put a million digits in the report.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.bytes.size();
}

TEST(KeyDecoderTest, LoneEscNeedsTheTimeout) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed(27, kLate, keys);
  EXPECT_TRUE(decoder.Waiting());
  // An Idle short of the timeout must leave the state alone. The time passed in counts from the
  // last byte, not from the last Idle, so the next call passes the full timeout rather than the 1
  // ns that is left.
  decoder.Idle(kEscapeTimeoutNs - 1, keys);
  EXPECT_TRUE(keys.empty());
  decoder.Idle(kEscapeTimeoutNs, keys);
  EXPECT_EQ(keys, std::vector<Key>{kEsc});
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoderTest, LateBracketAfterEscIsAKey) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed(27, kLate, keys);
  // Feed applies the timeout before it looks at the byte: the Esc is completed first, and [ then
  // finds the ground state and is an ordinary character, as is the D after it.
  decoder.Feed('[', kLate, keys);
  decoder.Feed('D', kQuick, keys);
  EXPECT_EQ(keys, (std::vector<Key>{kEsc, Char('['), Char('D')}));
}

TEST(KeyDecoderTest, LateLineFeedAfterCrIsAnotherEnter) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed('\r', kLate, keys);
  // The timeout also ends the wait for the LF of a CR LF pair. The same two bytes in one burst
  // give a single Enter, as the table above checks.
  decoder.Feed('\n', kLate, keys);
  EXPECT_EQ(keys, (std::vector<Key>{kEnter, kEnter}));
}

}  // namespace
}  // namespace periodos
