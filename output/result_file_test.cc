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

TEST(ResultFileTest, BaseLine) {
  struct Case {
    int base;
    const char* line;
  } cases[] = {{7, "BaSH ARiUMHSHS: 7 \r\n"}, {10, "BaSH ARiUMHSHS: 10 \r\n"}};
  for (const Case& c : cases) {
    FakeMachine machine;
    machine.disk.files["f.txt"] = "old results";
    BeginResultFile(machine.console.files(), "f.txt", c.base);
    EXPECT_EQ(machine.disk.OpenHandles(), 1);
    machine.console.files().CloseAll();
    EXPECT_EQ(machine.disk.files["f.txt"], c.line);
  }
}

}  // namespace
}  // namespace periodos
