/*
 * Checks the rules of the mode table that the command line parser leans on: one row for each mode,
 * no option letter or name shared between rows, and the text modes at the top. The tests only read
 * the rows and run none of their runners.
 */
#include "driver/modes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace periodos {
namespace {

TEST(ModesTest, EachModeHasOneRow) {
  // The modes are listed by hand, so a new one has to be added here to be checked.
  for (Mode mode : {Mode::kInteractive, Mode::kBatch, Mode::kSummary, Mode::kLesson, Mode::kExplain,
                    Mode::kFraction, Mode::kWorksheet, Mode::kHelp, Mode::kVersion}) {
    int rows = 0;
    for (const ModeRow& row : Modes()) rows += row.mode == mode;
    EXPECT_EQ(rows, 1) << static_cast<int>(mode);
    // RowOf falls back to the first row, so a missing row shows as a different mode.
    EXPECT_EQ(RowOf(mode).mode, mode) << static_cast<int>(mode);
  }
}

TEST(ModesTest, TheOptionsOfTheModesAreTheirOwn) {
  std::set<char> letters;
  std::set<std::string> names;
  for (const ModeRow& row : Modes()) {
    if (!row.option.name) {
      // The operands choose between the modes without an option: one with denominators, one
      // without.
      EXPECT_FALSE(row.denominators_error) << static_cast<int>(row.mode);
      continue;
    }
    // insert gives false in second when the value is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(letters.insert(row.option.letter).second) << row.option.name;
    EXPECT_TRUE(names.insert(row.option.name).second) << row.option.name;
    // A mode that an option asks for says what is wrong with its operands.
    if (!std::holds_alternative<TextRunner>(row.run)) {
      EXPECT_TRUE(row.denominators_error) << row.option.name;
    }
  }
  // The parser chooses between these two rows by this flag alone, so they must differ in it.
  EXPECT_EQ(RowOf(Mode::kInteractive).takes_denominators, false);
  EXPECT_EQ(RowOf(Mode::kBatch).takes_denominators, true);
}

TEST(ModesTest, TheTextModesComeFirstHelpBeforeTheVersion) {
  auto rows = Modes();
  // An assertion that ends the test here, because the next lines index the first two rows.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].mode, Mode::kHelp);
  EXPECT_EQ(rows[1].mode, Mode::kVersion);
  for (size_t i = 2; i < rows.size(); ++i) {
    EXPECT_FALSE(std::holds_alternative<TextRunner>(rows[i].run)) << i;
  }
}

}  // namespace
}  // namespace periodos
