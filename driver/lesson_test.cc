/*
 * Checks RunLesson on fake devices: which pages it writes, what it says on standard error, and
 * what is left on the disk after a failure or a break. The fake disk's map of names to contents
 * serves as the result, so a test can compare it whole.
 */
#include "driver/lesson.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "driver/fakes.h"
#include "output/lesson_fixtures.h"
#include "output/lesson_page.h"
#include "system/fakes.h"

namespace periodos {
namespace {

// A lesson run on the fakes.
struct Lesson : FakeScreenless {
  Ending Run(const std::vector<int>& denominators, const std::vector<int>& bases) {
    return RunLesson(denominators, bases, devices(), *expander);
  }
};

const std::vector<int> kAllBases = {2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(LessonTest, APageForEachDenominatorAndNoResultFiles) {
  Lesson lesson;
  // Put there first to show that an existing page is replaced.
  lesson.disk.files["0007.html"] = "an old page";
  ASSERT_EQ(lesson.Run({7, 12}, kAllBases).status, Ending::kDone);
  std::vector<std::string> names;
  for (const auto& [name, contents] : lesson.disk.files) names.push_back(name);
  // The complete list of names, so a stray result file would fail the test.
  EXPECT_EQ(names, (std::vector<std::string>{"0007.html", "0012.html"}));
  EXPECT_EQ(lesson.disk.files["0007.html"], LessonPage(LessonsFor(7)));
  EXPECT_EQ(lesson.said.Text(), "periodos: 7: 0007.html\nperiodos: 12: 0012.html\n");
}

TEST(LessonTest, TheBasesAskedFor) {
  Lesson lesson;
  ASSERT_EQ(lesson.Run({13}, {10, 2}).status, Ending::kDone);
  const std::string& page = lesson.disk.files["0013.html"];
  size_t ten = page.find("<section class=\"base\" id=\"base-10\"");
  size_t two = page.find("<section class=\"base\" id=\"base-2\"");
  ASSERT_NE(two, std::string::npos);
  // The sections follow the order asked for, 10 before 2, not the order of size.
  EXPECT_LT(ten, two);
  EXPECT_EQ(page.find("id=\"base-3\""), std::string::npos);
  EXPECT_NE(page.find("<title>The fractions n/13 in the bases 10, 2</title>"), std::string::npos);
}

TEST(LessonTest, AFailedWriteKeepsTheOldPageAndSaysSo) {
  Lesson lesson;
  lesson.disk.files["0007.html"] = "an old page";
  // With 0 the very first write fails.
  lesson.disk.fail_after_writes = 0;
  Ending ending = lesson.Run({7, 12}, kAllBases);
  EXPECT_EQ(ending.status, Ending::kFailed);
  // No 0012.html either: the failure on 7 ends the run before 12 is begun.
  EXPECT_EQ(lesson.disk.files, (std::map<std::string, std::string>{{"0007.html", "an old page"}}));
  EXPECT_EQ(lesson.said.Text(),
            "periodos: 0007.html: No space left on device (Error 61 at pgm-ctr: 502)\n");
}

TEST(LessonTest, CtrlCEndsItWithNoPageHalfWritten) {
  Lesson lesson;
  lesson.interrupts.break_after_looks = 20;  // within the first base of 12
  Ending ending = lesson.Run({12}, kAllBases);
  // The break is returned as a signal, which the caller can end the process by.
  EXPECT_EQ(ending.signal, SIGINT);
  // The bases are studied before anything goes to the disk, so a break within the first leaves it
  // empty.
  EXPECT_TRUE(lesson.disk.files.empty());
  EXPECT_EQ(lesson.said.Text(), "periodos: stopped; 0012.html was not written\n");
}

}  // namespace
}  // namespace periodos
