/*
 * Checks the opening screens on a fake machine that is given its keyboard input as text and keeps
 * the screen as it was at each prompt. The two screens that wait are read from that kept copy,
 * because the live screen has moved on once the call returns; the instruction page has no wait and
 * is read live.
 */
#include "driver/screens.h"

#include <gtest/gtest.h>

#include <memory>

#include "console/fakes.h"
#include "driver/settings.h"

namespace periodos {
namespace {

// Odd and even lengths on both sides of the full width: 27 leaves 26.5 and gives 26 as 28 does,
// and 79 leaves 0.5 and gives 0.
TEST(ScreensTest, CreditColumn) {
  struct Case {
    int length, column;
  } cases[] = {{29, 25}, {28, 26}, {27, 26}, {30, 25}, {1, 39}, {79, 0}, {80, 0}, {81, -1}};
  for (const Case& c : cases) EXPECT_EQ(CreditColumn(c.length), c.column) << c.length;
}

// The row test below expects the credit behind 24 spaces, which its length decides.
TEST(ScreensTest, SettingsFitTheTitleLayout) {
  EXPECT_EQ(std::string(kCreditLine).size(), 29u);
  EXPECT_LE(std::string(kContactAddress).size(), 47u);
}

TEST(ScreensTest, TitleScreenRowByRow) {
  // The wait must take a whole typed line, comma and all, without asking again.
  FakeMachine machine("typed, with a comma\r");
  // Row 1 is expected blank, so this text shows that the title clears the screen.
  machine.console.PrintText("left from before");
  TitleScreen(machine.console);
  ASSERT_FALSE(machine.display.prompts.empty());
  const Screen& title = machine.display.prompts[0];
  std::string indent(48, ' ');
  const std::string rows[25] = {
      "",
      "",
      "",
      "ELLHNIKo ALFaBHTO: ABGDEZHUIKLMNJOPRSTYFXCV",
      "",
      "        METATROPh KLaSMATOS ME oROYS FYSIKOyS SE",
      indent + "DYADIKh,",
      indent + "TRIADIKh,",
      indent + "TETRADIKh,",
      indent + "...",
      indent + "...",
      indent + "...",
      indent + "DEKADIKh SEIRA",
      "",
      "",
      "",
      "",
      std::string(24, ' ') + kCreditLine,
      std::string(25, ' ') + "email:  " + kContactAddress,
      "",
      std::string(24, ' ') + "PatHste <ENTER> gia synExish",
      "",
      "",
      "",
      "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Trimmed(title, row), rows[row - 1]) << row;
  EXPECT_EQ(title.row(), 21);
  EXPECT_EQ(title.column(), 54);  // behind the prompt's trailing space, no question mark
  EXPECT_EQ(machine.console.screen().row(), 22);
  EXPECT_EQ(machine.console.screen().column(), 1);
}

TEST(ScreensTest, TheoryPageAsShownAtItsWait) {
  FakeMachine machine("\r");
  auto expander = std::make_unique<Expander>();
  TheoryPage(machine.console, *expander);
  const Screen& theory = machine.display.prompts[0];
  EXPECT_EQ(Trimmed(theory, 1),
            "KAue klAsma metatrEpetai monosHmanta se seirA (periodikO ariumO).");
  EXPECT_EQ(Trimmed(theory, 9),
            "Gi' aytO to klAsma 1/3 to grAfoyme 0,3333... (periodikOs ariumOs me perIodo 3).");
  // A line of 79 characters must not wrap, or the rows below it would move down.
  EXPECT_EQ(theory.Row(9).size(), 80u);
  EXPECT_EQ(Trimmed(theory, 20), "EpomEnvs 1/5 = 0,111... (periodikOs ariumOs me perIodo 1).");
  EXPECT_EQ(Trimmed(theory, 21), "");
  EXPECT_EQ(Trimmed(theory, 22), "");
  EXPECT_EQ(Trimmed(theory, 23), "PAthse ENTER gia synExish ?");
  EXPECT_EQ(theory.row(), 23);
  // The 26 characters of the prompt, a question mark and a space end in column 28.
  EXPECT_EQ(theory.column(), 29);
}

TEST(ScreensTest, InstructionPageLeavesTheCursorOnRow18) {
  // No input is given, as the page must return without a wait.
  FakeMachine machine;
  InstructionPage(machine.console);
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(Trimmed(screen, 1), "TROPh TVN KLASMaTVN n/B, oPOY n=1,2,3,... SE PERIODIKo ARIUMo.");
  EXPECT_EQ(Trimmed(screen, 8), "STO ARXEiO ME oNOMA 0941_07.txt");
  EXPECT_EQ(Trimmed(screen, 11), "STO ARXEiO ME oNOMA 0941_10.txt");
  EXPECT_EQ(Trimmed(screen, 17), std::string(59, ' ') + "EyxaristV");
  EXPECT_EQ(screen.row(), 18);
  EXPECT_EQ(screen.column(), 1);
}

}  // namespace
}  // namespace periodos
