/*
 * Feeds typed keys to EnterDenominator on a fake machine and checks the number returned, the
 * beeps, the time slept and the screens shown. The fake keeps one screen for each wait for a key,
 * in `prompts`, and the drawn screens in `frames`, so a test can look at the moment before a given
 * key. Input that is to be rejected is followed by a valid entry, since the loop ends on nothing
 * else.
 */
#include "driver/entry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/fakes.h"

namespace periodos {
namespace {

// The entry as it follows the instruction page: from row 18.
int Enter(FakeMachine& machine) {
  // The entry ends two lines before it prompts, so the first prompt stands on row 20.
  machine.console.MoveCursor(18, 1);
  return EnterDenominator(machine.console);
}

// Halves go to the even neighbour, 3.5 and 4.5 both to 4, and text after the number is dropped.
// &H3E8 is 3*256 + 14*16 + 8 = 1000.
TEST(EntryTest, AcceptedEntries) {
  struct Case {
    const char* typed;
    int denominator;
  } cases[] = {{"3", 3},         {"9999", 9999}, {"2.51", 3},     {"3.5", 4},
               {"9999.4", 9999}, {"941", 941},   {"500abc", 500}, {"  7  ", 7},
               {"&H3E8", 1000},  {"1E3", 1000},  {"4.5", 4},      {"7,8", 7}};
  for (const Case& c : cases) {
    FakeMachine machine(std::string(c.typed) + "\r");
    EXPECT_EQ(Enter(machine), c.denominator) << c.typed;
    EXPECT_EQ(machine.display.bells, 0) << c.typed;
    EXPECT_EQ(machine.clock.slept_ns(), 0) << c.typed;
  }
}

TEST(EntryTest, RejectedEntriesBeepPauseAndAskAgain) {
  // 2.5 rounds to 2 and 9999.5 to 10000, each just outside the range. &HFFFF is outside it whether
  // read as 65535 or as -1.
  const char* rejected[] = {"2",     "10000", "",       "2.5", "9999.5",  "-5",
                            "40000", "1E9",   "abc500", "0",   "-100000", "&HFFFF"};
  for (const char* typed : rejected) {
    FakeMachine machine(std::string(typed) + "\r7\r");
    EXPECT_EQ(Enter(machine), 7) << typed;
    EXPECT_EQ(machine.display.bells, 1) << typed;
    EXPECT_GT(machine.clock.slept_ns(), 1'900'000'000) << typed;
    EXPECT_LT(machine.clock.slept_ns(), 2'000'000'000) << typed;
  }
}

TEST(EntryTest, GreekKeysAreWhatTheyLookLike) {
  struct Case {
    const char* typed;
    int denominator;  // 0: rejected, then 7 is entered
    // One byte for each character on the screen, unlike the UTF-8 in `typed`. A literal is split
    // after \xfe where digits follow, which the escape would otherwise take in.
    const char* echo;
  } cases[] = {
      {"1Ε3", 1000, "1E3"},      // Epsilon
      {"&Η3Ε8", 1000, "&H3E8"},  // Eta, Epsilon
      {"1€00", 0,
       "1\xfe"
       "00"},                // no code: the substitute, and 1 is too small
      {"9\u037e", 9, "9;"},  // the Greek question mark
      {"ΒΑ", 0, "BA"},       // Beta, Alpha: letters, not a number
  };
  for (const Case& c : cases) {
    FakeMachine machine(std::string(c.typed) + "\r7\r");
    EXPECT_EQ(Enter(machine), c.denominator ? c.denominator : 7) << c.typed;
    EXPECT_EQ(machine.display.bells, c.denominator ? 0 : 1) << c.typed;
    // The screen when Enter was typed: one wait for each key before it.
    const Screen& screen = machine.display.prompts[std::string(c.echo).size()];
    std::string row = Trimmed(screen, 20);
    EXPECT_EQ(row, std::string("DVse ton paronomastH (apO 3 mExri 9999) ? ") + c.echo) << c.typed;
  }
}

TEST(EntryTest, ATypedControlByteShowsAsWhatTheEntryHolds) {
  const std::string prompt = "DVse ton paronomastH (apO 3 mExri 9999) ? ";
  for (int code = 0; code < 32; ++code) {
    if (code == '\b' || code == '\n' || code == '\r' || code == 27) continue;  // the editor's keys
    // The one-character string keeps code 0 as a key, where a C string would end at it.
    FakeMachine machine("9" + std::string(1, static_cast<char>(code)) + "7\r");
    // "9■7" is judged on what it holds, as "9x7" is: 9.
    EXPECT_EQ(Enter(machine), 9) << code;
    const Screen& at_enter = machine.display.prompts[3];
    EXPECT_EQ(Trimmed(at_enter, 20), prompt + "9\xfe" + "7") << code;
    EXPECT_EQ(at_enter.row(), 20) << code;
    // The prompt fills 42 columns and the entry three more, so the cursor waits in column 46.
    EXPECT_EQ(at_enter.column(), static_cast<int>(prompt.size()) + 4) << code;
    EXPECT_EQ(machine.display.bells, 0) << code;
  }
}

TEST(EntryTest, RejectionLayout) {
  FakeMachine machine("2\r10000\r7\r");
  EXPECT_EQ(Enter(machine), 7);
  const std::string prompt = "DVse ton paronomastH (apO 3 mExri 9999) ? ";
  ASSERT_EQ(machine.display.prompts.size(), 2u + 6u + 2u);  // one frame before every key
  const Screen& first = machine.display.prompts.front();
  EXPECT_EQ(first.row(), 20);
  EXPECT_EQ(first.column(), 43);
  // The first rejection, as the pause shows it.
  const std::string message = "O ariumOs eInai Ejv apO ta epitreptA Oria";
  // The message is on row 23 only between its printing and the scrolling for the next prompt, so
  // the first match is the first rejection.
  auto paused = std::find_if(machine.display.frames.begin(), machine.display.frames.end(),
                             [&](const Screen& s) { return Trimmed(s, 23) == message; });
  ASSERT_NE(paused, machine.display.frames.end());
  EXPECT_EQ(Trimmed(*paused, 20), prompt + "2");
  EXPECT_EQ(Trimmed(*paused, 21), "");
  EXPECT_EQ(Trimmed(*paused, 22), "");
  EXPECT_EQ(paused->row(), 24);
  // Every later attempt stands on row 24, the earlier ones scrolled up above it.
  const Screen& second = machine.display.prompts[2];
  EXPECT_EQ(second.row(), 24);
  EXPECT_EQ(Trimmed(second, 18), prompt + "2");
  EXPECT_EQ(Trimmed(second, 21), message);
  EXPECT_EQ(Trimmed(second, 24), Trimmed(first, 20));
  // Two screens for the first attempt and six for "10000" and Enter come before this one.
  const Screen& third = machine.display.prompts[8];
  EXPECT_EQ(third.row(), 24);
  EXPECT_EQ(Trimmed(third, 18), prompt + "10000");
  EXPECT_EQ(Trimmed(third, 21), message);
  // The Enter that ended the last entry scrolled its prompt from row 24 to 23.
  EXPECT_EQ(Trimmed(machine.console.screen(), 23), prompt + "7");
  EXPECT_EQ(machine.console.screen().row(), 24);
}

TEST(EntryTest, KeysTypedDuringThePauseStandAtTheStartOfTheNextEntry) {
  FakeMachine machine("1\r");
  // Half a second falls within the two-second pause that follows the rejected 1, so the keys
  // arrive while nothing is being asked.
  machine.bytes.TypeLater(machine.clock.Now() + 500'000'000, "12\r");
  EXPECT_EQ(Enter(machine), 12);
  EXPECT_EQ(Trimmed(machine.console.screen(), 23), "DVse ton paronomastH (apO 3 mExri 9999) ? 12");
}

}  // namespace
}  // namespace periodos
