#include "output/results_present.h"

#include <gtest/gtest.h>

#include "console/fakes.h"

namespace periodos {
namespace {

TEST(ResultsPresentTest, MissingFileIsAbsentAndLeftBehindEmpty) {
  FakeMachine machine;
  EXPECT_FALSE(ResultsPresent(machine.files, "0007_02.txt"));
  ASSERT_TRUE(machine.disk.files.count("0007_02.txt"));
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "");
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(ResultsPresentTest, AnyByteMeansPresentAndNothingChanges) {
  FakeMachine machine;
  machine.disk.files["0007_02.txt"] = "x";
  machine.disk.files["0007_03.txt"] = "";
  EXPECT_TRUE(ResultsPresent(machine.files, "0007_02.txt"));
  EXPECT_FALSE(ResultsPresent(machine.files, "0007_03.txt"));
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "x");
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(ResultsPresentTest, ReportShowsTheMessageAndWaits) {
  FakeMachine machine("ignored\r");
  machine.console.PrintText("DVse ton paronomastH (apO 3 mExri 9999) ? 7");
  machine.console.EndLine();
  ReportResultsPresent(machine.console);
  ASSERT_EQ(machine.display.prompts.size(), 8u);
  const Screen& waiting = machine.display.prompts[0];
  const char* rows[] = {"DVse ton paronomastH (apO 3 mExri 9999) ? 7",
                        "",
                        "",
                        "Ta apotelEsmata aytA Exoyn breueI kai brIskontai",
                        "se arxeIa",
                        "",
                        "",
                        "PAthse ENTER gia trEjimo apO thn arxH ?"};
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Trimmed(waiting, row), rows[row - 1]) << row;
  EXPECT_EQ(waiting.Row(8).substr(38, 2), "? ");
  EXPECT_EQ(waiting.column(), 41);
  EXPECT_EQ(machine.console.screen().row(), 9);
}

}  // namespace
}  // namespace periodos
