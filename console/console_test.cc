/*
 * Drives a console built on fakes, with keys typed ahead and a clock that records how long it
 * slept, and checks the screen, the cursor and the errors that result. Trimmed drops trailing
 * spaces, so where these matter a test looks at the cursor column or the raw row instead. Keys
 * that one prompt leaves unread go on to the next, which makes the order of calls part of each
 * script.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>

#include "console/fakes.h"
#include "system/fatal.h"

namespace periodos {
namespace {

// Runs the action and returns a copy of the FatalError it threw. Without one it marks the test as
// failed and returns an empty error, so the caller's checks still run; exceptions of other types
// pass through.
template <typename Action>
FatalError FailureOf(Action action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error;
  }
  ADD_FAILURE() << "the run did not fail";
  return {};
}

TEST(ConsoleTest, PrintNumberShowsTheNumberItem) {
  FakeMachine machine;
  machine.console.PrintNumber(7);
  // " 7 " fills three cells, with a blank in place of the sign and one behind the number.
  EXPECT_EQ(machine.console.screen().column(), 4);
  machine.console.EndLine();
  machine.console.PrintNumber(-12);
  // The minus sign takes the place of the leading blank: "-12 " fills four cells.
  EXPECT_EQ(machine.console.screen().column(), 5);
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), " 7");
  EXPECT_EQ(Trimmed(machine.console.screen(), 2), "-12");
}

TEST(ConsoleTest, LineOfItemsBreaksOnlyBeforeTheItemThatDoesNotFit) {
  FakeMachine machine;
  machine.console.PrintText(std::string(70, 'a'));
  machine.console.PrintNumber(12345);  // " 12345 " fits: columns 71 to 77
  machine.console.PrintText("tail");   // would reach column 81
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), std::string(70, 'a') + " 12345");
  EXPECT_EQ(Trimmed(machine.console.screen(), 2), "tail");
}

TEST(ConsoleTest, PromptLineWithAndWithoutQuestionMark) {
  FakeMachine machine("abc\r\r");
  machine.console.PromptLine("PAthse ENTER gia synExish ", true);
  ASSERT_EQ(machine.display.prompts.size(), 4u);  // before each of the four keys
  // The prompt has 26 characters and "? " adds two, so the first key is awaited in column 29.
  const Screen& first = machine.display.prompts[0];
  EXPECT_EQ(first.column(), 29);  // behind "? "
  EXPECT_EQ(Trimmed(machine.display.prompts[3], 1), "PAthse ENTER gia synExish ? abc");
  EXPECT_EQ(machine.console.screen().row(), 2);
  EXPECT_EQ(machine.console.screen().column(), 1);
  EXPECT_EQ(machine.console.ParseText(), "abc");

  // Reads the second Enter of the script, which the first prompt left unread.
  machine.console.PromptLine("PAthse ENTER gia synExish ", false);
  EXPECT_EQ(machine.display.prompts.back().column(), 27);  // behind the prompt's space
}

TEST(ConsoleTest, PromptIgnoresTheFitRule) {
  FakeMachine machine("\r");
  // Columns 75 to 80 hold six of the ten digits; the other four run on into row 2 instead of the
  // whole prompt moving there.
  machine.console.MoveCursor(1, 75);
  machine.console.PromptLine("0123456789", false);
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), std::string(74, ' ') + "012345");
  EXPECT_EQ(Trimmed(machine.console.screen(), 2), "6789");
}

TEST(ConsoleTest, InputEndEndsTheRun) {
  FakeMachine machine("12");
  EXPECT_THROW(machine.console.PromptLine("? ", false), InputEnded);
}

TEST(ConsoleTest, LoneEscAtTheEndOfTheInputStillErases) {
  // No byte follows the Esc to make it part of a longer key sequence, so it counts as the key
  // itself and erases "12" before the input ends.
  FakeMachine machine("12\x1b");
  EXPECT_THROW(machine.console.PromptLine("", false), InputEnded);
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), "");
}

TEST(ConsoleTest, PauseWaitsWholeTicksWithoutReadingKeys) {
  FakeMachine machine("9\r");
  // Two seconds are 36.4 ticks, rounded to 36.
  machine.console.Pause(2);
  // 36 ticks of 54.9 ms, the first of them partial.
  EXPECT_GT(machine.clock.slept_ns(), 1'920'000'000);
  // The first tick is already under way, so the sleep lies between 35 whole ticks, about 1.922 s,
  // and 36, about 1.977 s.
  EXPECT_LE(machine.clock.slept_ns(), 1'978'000'000);
  EXPECT_EQ(TickAt(machine.clock.Now()) - TickAt(1'234'567'890), 36);
  machine.console.PromptLine("", false);
  EXPECT_EQ(machine.console.ParseNumber(), 9);
}

TEST(ConsoleTest, KeysTypedDuringThePauseStartTheNextLine) {
  FakeMachine machine;
  // Due one second into a pause of two, so the keys must wait for the prompt that follows.
  machine.bytes.TypeLater(machine.clock.Now() + 1'000'000'000, "42\r");
  machine.console.Pause(2);
  machine.console.PromptLine("> ", false);
  EXPECT_EQ(machine.console.ParseNumber(), 42);
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), "> 42");
}

TEST(ConsoleTest, ZeroPauseDoesNotWait) {
  FakeMachine machine;
  // With zero ticks the target is the current tick, so the wait loop never sleeps.
  machine.console.Pause(0);
  EXPECT_EQ(machine.clock.slept_ns(), 0);
}

TEST(ConsoleTest, RepeatCharUsesFirstCharacter) {
  FakeMachine machine;
  EXPECT_EQ(machine.console.RepeatChar(79, " "), std::string(79, ' '));
  EXPECT_EQ(machine.console.RepeatChar(3, "xy"), "xxx");
  EXPECT_EQ(machine.console.RepeatChar(0, "x"), "");
}

TEST(ConsoleTest, BadArgumentsFailWithCode5) {
  struct Case {
    const char* name;
    std::function<void(Console&)> action;
    Site site;
  } cases[] = {
      {"row 0", [](Console& c) { c.MoveCursor(0, 1); }, kSiteMoveCursor},
      {"row 26", [](Console& c) { c.MoveCursor(26, 1); }, kSiteMoveCursor},
      {"column 81", [](Console& c) { c.MoveCursor(1, 81); }, kSiteMoveCursor},
      {"negative count", [](Console& c) { c.RepeatChar(-1, " "); }, kSiteRepeatChar},
      {"empty text", [](Console& c) { c.RepeatChar(3, ""); }, kSiteRepeatChar},
      {"negative pause", [](Console& c) { c.Pause(-1); }, kSitePause},
      {"long pause", [](Console& c) { c.Pause(86401); }, kSitePause},
  };
  for (const Case& c : cases) {
    // A new machine for each case, so no screen or clock state carries over from the failure
    // before.
    FakeMachine machine;
    FatalError error = FailureOf([&] { c.action(machine.console); });
    EXPECT_EQ(error.code, 5) << c.name;
    EXPECT_EQ(error.site, c.site) << c.name;
  }
  // The far corner and a count of zero are still allowed, which pins the limits from the inside.
  FakeMachine machine;
  machine.console.MoveCursor(25, 80);
  EXPECT_EQ(machine.console.RepeatChar(0, "x"), "");
}

TEST(ConsoleTest, BreakEndsTheRunAtTheNextItemOnly) {
  FakeMachine machine("5\r");
  machine.interrupts.break_requested = true;
  machine.console.EndLine();
  machine.console.PromptLine("? ", false);  // no effect while keys are awaited
  machine.console.Pause(1);                 // nor during a pause
  EXPECT_THROW(machine.console.PrintText("x"), CtrlBreak);
  // EndLine and the prompt each moved down one row, so row 3 is where the "x" would stand; the
  // break must come before the item is drawn.
  EXPECT_EQ(machine.console.screen().Row(3).find('x'), std::string::npos);
  EXPECT_THROW(machine.console.PrintNumber(1), CtrlBreak);
}

TEST(ConsoleTest, ErrorReportRow) {
  FakeMachine machine;
  machine.console.PrintErrorReport(61, 104);
  // The report ends the current line first, even an empty one, so it stands in row 2.
  EXPECT_EQ(Trimmed(machine.console.screen(), 1), "");
  EXPECT_EQ(Trimmed(machine.console.screen(), 2), "Error 61  at pgm-ctr: 104");
  // Untrimmed, to show that the site number keeps its trailing blank as well.
  EXPECT_EQ(machine.console.screen().Row(2).substr(0, 26), "Error 61  at pgm-ctr: 104 ");
}

TEST(ConsoleTest, BeepRingsWithoutWaiting) {
  FakeMachine machine("\x07\r");
  machine.console.Beep();
  machine.console.PromptLine("", false);  // a typed Ctrl-G is entered as the substitute
  // The one bell is from Beep, delivered with the prompt's first frame; the typed Ctrl-G adds
  // none.
  EXPECT_EQ(machine.display.bells, 1);
  EXPECT_EQ(machine.console.screen().Cell(1, 1), kSubstitute);
  EXPECT_EQ(machine.clock.slept_ns(), 0);
}

TEST(ConsoleTest, EndRunShowsTheCursor) {
  FakeMachine machine;
  machine.console.EndRun();
  EXPECT_TRUE(machine.display.finished);
  EXPECT_TRUE(machine.display.cursor_shown_at_finish);
}

}  // namespace
}  // namespace periodos
