/*
 * Prints each fraction's progress line on a fake console and checks the text and the cursor after
 * both halves.
 */
#include "driver/progress.h"

#include <gtest/gtest.h>

#include "console/fakes.h"

namespace periodos {
namespace {

TEST(ProgressTest, Lines) {
  struct Case {
    int n, denominator;
    bool terminating;
    int period;
    const char* row;
  } cases[] = {
      {1, 7, false, 6, " 1 / 7 =...  PlHuos chfIvn periOdoy 6 "},
      {3, 6, true, 0, " 3 / 6 =...  PlHuos chfIvn periOdoy    1"},
      {1, 6, false, 1, " 1 / 6 =...  PlHuos chfIvn periOdoy 1 "},
      {10, 12, false, 1, " 10 / 12 =...  PlHuos chfIvn periOdoy 1 "},
      {9998, 9999, false, 4, " 9998 / 9999 =...  PlHuos chfIvn periOdoy 4 "},
      {1, 9967, false, 9966, " 1 / 9967 =...  PlHuos chfIvn periOdoy 9966 "},
  };
  for (const Case& c : cases) {
    FakeMachine machine;
    ShowProgressStart(machine.console, c.n, c.denominator);
    // The part due before the division, up to and including the five characters "=... ". For " 1 /
    // 7 =... " the search gives 7, so start has 12 characters and the cursor stands in column 13.
    std::string start = std::string(c.row).substr(0, std::string(c.row).find("=... ") + 5);
    EXPECT_EQ(machine.console.screen().Row(1).substr(0, start.size()), start);
    EXPECT_EQ(machine.console.screen().column(), static_cast<int>(start.size()) + 1);
    ShowProgressEnd(machine.console, c.terminating, c.period);
    std::string row = machine.console.screen().Row(1);
    // Trimming also removes the blank that follows a printed number, so it is put back, except
    // after the fixed text of a terminating fraction.
    EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1) + (c.terminating ? "" : " "), c.row);
    EXPECT_EQ(machine.console.screen().row(), 2);
    EXPECT_EQ(machine.console.screen().column(), 1);
  }
}

}  // namespace
}  // namespace periodos
