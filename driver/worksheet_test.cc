/*
 * Runs whole worksheet commands against a fake disk and status line, then compares the files left
 * behind, the ending and the words said. The expected page is built separately with SheetMaker and
 * WorksheetPage, so these tests check how the command puts the parts together rather than the
 * layout of the page. Each test has its own Worksheets, and so its own disk.
 */
#include "driver/worksheet.h"

#include <gtest/gtest.h>

#include <csignal>

#include "driver/fakes.h"
#include "output/worksheet_page.h"

namespace periodos {
namespace {

struct Worksheets : FakeScreenless {
  Ending Run(const WorksheetOptions& options) { return RunWorksheet(options, devices()); }
};

// The smallest request the tests need: a code and its bases, with the other options at their
// defaults.
WorksheetOptions Asked(const std::string& code, std::vector<int> bases = {10}) {
  WorksheetOptions options;
  options.code = code;
  options.request.bases = std::move(bases);
  return options;
}

TEST(WorksheetTest, OnePageNamedAfterTheCode) {
  Worksheets run;
  WorksheetOptions options = Asked("X7Q2", {10, 2});
  options.variants = 2;
  ASSERT_EQ(run.Run(options).status, Ending::kDone);
  ASSERT_EQ(run.disk.files.size(), 1u);  // and no ".part" left
  SheetMaker maker(options.request);
  // With two variants the sheets come from the page's code plus 01 and 02, while the file name and
  // the title keep the bare code.
  std::vector<Sheet> sheets = {*maker.Make("X7Q201"), *maker.Make("X7Q202")};
  EXPECT_EQ(run.disk.files["worksheet-X7Q2.html"],
            WorksheetPage("X7Q2", sheets, options.request, false));
  EXPECT_EQ(run.Said(), "periodos: code X7Q2: worksheet-X7Q2.html\n");
}

TEST(WorksheetTest, TheSameCodeTheSameBytesAndAnotherCodeAnotherPage) {
  Worksheets first, second, other;
  ASSERT_EQ(first.Run(Asked("X7Q2")).status, Ending::kDone);
  ASSERT_EQ(second.Run(Asked("X7Q2")).status, Ending::kDone);
  ASSERT_EQ(other.Run(Asked("X7Q3")).status, Ending::kDone);
  EXPECT_EQ(first.disk.files["worksheet-X7Q2.html"], second.disk.files["worksheet-X7Q2.html"]);
  std::string page = first.disk.files["worksheet-X7Q2.html"];
  // The comparison starts at the first question, because the text before it may differ by the code
  // alone.
  std::string another = other.disk.files["worksheet-X7Q3.html"];
  // Not the same page with another code: other exercises.
  EXPECT_NE(page.substr(page.find("data-question")), another.substr(another.find("data-question")));
}

TEST(WorksheetTest, AFreshCodeIsMadeAndSaid) {
  Worksheets run;
  ASSERT_EQ(run.Run(Asked("")).status, Ending::kDone);
  ASSERT_EQ(run.disk.files.size(), 1u);
  std::string name = run.disk.files.begin()->first;
  // "worksheet-" has 10 characters and ".html" has 5, so the code starts at 10 and is 15 shorter
  // than the name.
  std::string code = name.substr(10, name.size() - 15);
  EXPECT_EQ(name, "worksheet-" + code + ".html");
  EXPECT_EQ(code.size(), 6u);
  EXPECT_TRUE(GoodCode(code));
  EXPECT_EQ(code.find_first_of("01OIL"), std::string::npos);
  EXPECT_EQ(run.Said(), "periodos: code " + code + ": " + name + "\n");
  // Two draws could agree by chance, but only about once in 887 million.
  EXPECT_NE(FreshCode(), FreshCode());
}

TEST(WorksheetTest, TooFewNumbersIsAUsageErrorWithNothingWritten) {
  Worksheets run;
  WorksheetOptions options = Asked("A", {2});
  options.request.kinds = {ExerciseKind::kOther};
  // One more than the 8 numbers this kind offers in base 2, so the request fails by the narrowest
  // margin.
  options.request.exercises = 9;
  Ending ending = run.Run(options);
  EXPECT_EQ(ending.status, Ending::kUsage);
  EXPECT_EQ(ending.said,
            "periodos: only 8 numbers for 'other' in base 2 at level 1; a sheet asks 9\n"
            "Try 'periodos --help'.\n");
  EXPECT_TRUE(run.disk.files.empty());
}

// Each variant's code is the page's and two digits, and must stay a code that can be given.
TEST(WorksheetTest, TheCodeOfVariantsLeavesRoomForTheirDigits) {
  // 31 letters plus two digits would make 33, one above kLongestCode. Taking one letter off gives
  // 30 + 2 = 32, which is accepted.
  Worksheets run;
  WorksheetOptions options = Asked(std::string(31, 'A'));
  options.variants = 2;
  Ending ending = run.Run(options);
  EXPECT_EQ(ending.status, Ending::kUsage);
  EXPECT_EQ(ending.said,
            "periodos: the code of several variants has at most 30 letters and digits\n"
            "Try 'periodos --help'.\n");
  EXPECT_TRUE(run.disk.files.empty());
  options.code.pop_back();
  EXPECT_EQ(run.Run(options).status, Ending::kDone);
}

TEST(WorksheetTest, AFailedWriteKeepsTheOldPage) {
  Worksheets run;
  run.disk.files["worksheet-A.html"] = "an old page";
  // The very first write fails, so nothing of the new page gets through and the old one must
  // survive unchanged.
  run.disk.fail_after_writes = 0;
  EXPECT_EQ(run.Run(Asked("A")).status, Ending::kFailed);
  EXPECT_EQ(run.disk.files,
            (std::map<std::string, std::string>{{"worksheet-A.html", "an old page"}}));
  EXPECT_NE(run.Said().find("periodos: worksheet-A.html: No space left on device"),
            std::string::npos);
}

TEST(WorksheetTest, Codes) {
  // The last good code has exactly 32 characters and the last bad one 33, which pins the limit
  // from both sides.
  for (const char* good : {"X7Q2", "a", "class", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"}) {
    EXPECT_TRUE(GoodCode(good)) << good;
  }
  for (const char* bad :
       {"", "a/b", "a.b", "a b", "ab-", "é", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"}) {
    EXPECT_FALSE(GoodCode(bad)) << bad;
  }
}

}  // namespace
}  // namespace periodos
