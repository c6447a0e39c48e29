/*
 * Checks the names of result files and lesson pages, the base line, the site at which each failing
 * operation is reported, and who may hold a file's lock and when. The fake disk counts open
 * handles, writes and truncations, so the tests can see that a file was closed or left as it was,
 * and not just what it holds.
 */
#include "output/result_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include "system/fakes.h"

namespace periodos {
namespace {

// The zeros in front come from adding 10000 or 100 and keeping the last digits: 941 becomes 10941
// and then "0941", and base 7 becomes 107 and then "07".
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

TEST(ResultFileTest, LessonPageNames) {
  EXPECT_EQ(LessonPageName(7), "0007.html");
  EXPECT_EQ(LessonPageName(941), "0941.html");
  EXPECT_EQ(LessonPageName(9967), "9967.html");
}

TEST(ResultFileTest, BaseLine) {
  struct Case {
    int base;
    const char* line;
  } cases[] = {{7, "BaSH ARiUMHSHS: 7 \r\n"}, {10, "BaSH ARiUMHSHS: 10 \r\n"}};
  for (const Case& c : cases) {
    FakeFiles machine;
    WrittenFiles written;
    // Opening truncates nothing. The base line, 20 characters or more, is written over these 11.
    machine.disk.files["f.txt"] = "old results";
    ResultFile file = BeginResultFile(machine.files, written, "f.txt", c.base, {});
    // No lock was passed in, so the output file is the one open handle.
    EXPECT_EQ(machine.disk.OpenHandles(), 1);
    file.Close();
    EXPECT_EQ(machine.disk.OpenHandles(), 0);
    EXPECT_EQ(machine.disk.files["f.txt"], c.line);
  }
}

TEST(ResultFileTest, EachOperationFailsAtItsOwnSite) {
  struct Case {
    const char* name;
    std::function<void(ResultFile&)> operation;
    Site site;
  } cases[] = {
      {"text", [](ResultFile& file) { file.WriteText("x"); }, kSiteWriteText},
      {"number", [](ResultFile& file) { file.WriteNumber(7); }, kSiteWriteNumber},
      {"line end", [](ResultFile& file) { file.WriteLineEnd(); }, kSiteWriteLineEnd},
  };
  for (const Case& c : cases) {
    FakeFiles machine;
    WrittenFiles written;
    ResultFile file = BeginResultFile(machine.files, written, "f.txt", 7, {});
    // Set to the writes made so far, so the base line gets through and the very next write fails.
    machine.disk.fail_after_writes = machine.disk.writes;
    try {
      c.operation(file);
      ADD_FAILURE() << c.name << " wrote to a full disk";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, kDiskFull) << c.name;
      EXPECT_EQ(error.site, c.site) << c.name;
    }
  }
  // A refused opening is reported at the site of the opening, before a write is tried.
  FakeFiles machine;
  WrittenFiles written;
  machine.disk.open_errors["f.txt"] = EACCES;
  try {
    BeginResultFile(machine.files, written, "f.txt", 7, {});
    ADD_FAILURE() << "a refused file was opened";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.site, kSiteOpenOutput);
  }
}

// The lock and the output are two handles on one file. Close cuts and closes the output first; if
// the lock went first, another run could begin to write before the cut.
TEST(ResultFileTest, TheLockIsGivenUpOnlyOnceTheFileIsClosed) {
  FakeFiles machine;
  WrittenFiles written;
  std::optional<OpenFile> lock = machine.files.OpenReadWrite("f.txt", kSiteOpenReadWrite);
  // Opening alone takes no lock, and BeginResultFile takes none either: it keeps the one it is
  // given.
  ASSERT_TRUE(lock->TryLock());
  ResultFile file = BeginResultFile(machine.files, written, "f.txt", 7, std::move(lock));
  EXPECT_EQ(machine.disk.OpenHandles(), 2);
  OpenFile other = machine.files.OpenOutput("f.txt", kSiteOpenOutput);
  EXPECT_FALSE(other.TryLock());
  file.Close();
  // The handle left is `other`, which can now take the lock.
  EXPECT_EQ(machine.disk.OpenHandles(), 1);
  EXPECT_TRUE(other.TryLock());
}

// With `replace` false, a file is written only if it was found empty or is not a regular file.
// Otherwise BeginUnlessPresent closes it and returns nothing but the presence.
TEST(ResultFileTest, TheBatchRunTestsUnderTheFilesOwnLockAndLeavesOthersFilesAsTheyAre) {
  struct Case {
    const char* what;
    Presence presence;
    const char* after;
  } cases[] = {
      {"missing", Presence::kAbsent, "BaSH ARiUMHSHS: 7 \r\n"},
      {"held by another run", Presence::kBusy, ""},
      {"filled since the look", Presence::kPresent, "KLaSMA"},
      {"a pipe", Presence::kAbsent, "BaSH ARiUMHSHS: 7 \r\n"},
  };
  for (const Case& c : cases) {
    FakeFiles machine;
    WrittenFiles written;
    std::string what = c.what;
    // The file is empty, so only the lock can tell that another run is at work on it.
    if (what == "held by another run") {
      machine.disk.files["f.txt"] = "";
      machine.disk.held_elsewhere = {"f.txt"};
    }
    if (what == "filled since the look") machine.disk.files["f.txt"] = "KLaSMA";
    // A pipe is not a regular file, so the test of lock and length is passed over and it counts as
    // absent.
    if (what == "a pipe") machine.disk.pipes = {"f.txt"};
    // Needs no first value: BeginUnlessPresent sets it before it returns.
    Presence presence;
    std::optional<ResultFile> file =
        BeginUnlessPresent(machine.files, written, "f.txt", 7, false, &presence);
    EXPECT_EQ(presence, c.presence) << c.what;
    EXPECT_EQ(file.has_value(), c.presence == Presence::kAbsent) << c.what;
    if (file) file->Close();
    EXPECT_EQ(machine.disk.files["f.txt"], c.after) << c.what;
    // Holds for the files that were written too: one found empty has nothing to cut away.
    EXPECT_EQ(machine.disk.truncations, 0) << c.what;
    // A file that was turned down must have been closed inside the call, since the caller got no
    // handle to close.
    EXPECT_EQ(machine.disk.OpenHandles(), 0) << c.what;
  }
}

}  // namespace
}  // namespace periodos
