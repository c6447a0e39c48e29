#include "output/result_file.h"

#include <gtest/gtest.h>

#include "console/fakes.h"

namespace periodos {
namespace {

TEST(ResultFileTest, Names) {
  struct Case {
    int denominator, base;
    const char* name;
  } cases[] = {{941, 7, "0941_07.txt"},
               {941, 10, "0941_10.txt"},
               {3, 2, "0003_02.txt"},
               {9999, 10, "9999_10.txt"},
               {1000, 9, "1000_09.txt"}};
  for (const Case& c : cases) EXPECT_EQ(MakeResultFileName(c.denominator, c.base), c.name);
}

TEST(ResultFileTest, MissingFileIsAbsentAndLeftBehindEmpty) {
  FakeMachine machine;
  EXPECT_FALSE(ResultsPresent(machine.console, "0007_02.txt"));
  ASSERT_TRUE(machine.disk.files.count("0007_02.txt"));
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "");
  EXPECT_FALSE(machine.console.files().AnyOpen());
}

TEST(ResultFileTest, AnyByteMeansPresentAndNothingChanges) {
  FakeMachine machine;
  machine.disk.files["0007_02.txt"] = "x";
  machine.disk.files["0007_03.txt"] = "";
  EXPECT_TRUE(ResultsPresent(machine.console, "0007_02.txt"));
  EXPECT_FALSE(ResultsPresent(machine.console, "0007_03.txt"));
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "x");
  EXPECT_FALSE(machine.console.files().AnyOpen());
}

TEST(ResultFileTest, BaseLine) {
  struct Case {
    int base;
    const char* line;
  } cases[] = {{7, "BaSH ARiUMHSHS: 7 \r\n"}, {10, "BaSH ARiUMHSHS: 10 \r\n"}};
  for (const Case& c : cases) {
    FakeMachine machine;
    machine.disk.files["f.txt"] = "old results";
    BeginResultFile(machine.console, "f.txt", c.base);
    EXPECT_TRUE(machine.console.files().AnyOpen());
    machine.console.files().CloseAll();
    EXPECT_EQ(machine.disk.files["f.txt"], c.line);
  }
}

TEST(ResultFileTest, ReportShowsTheMessageAndWaits) {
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
