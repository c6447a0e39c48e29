/*
 * Checks both ways of looking for results: the interactive run's, which may create the file and
 * keeps its lock, and the batch run's, which leaves the disk as it was. The lock passes from
 * FindResults through the helper below to BeginResultFile, and other handles on the same file show
 * at each stage who is kept out.
 */
#include "output/results_present.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "output/result_file.h"
#include "system/fakes.h"

namespace periodos {
namespace {

// The interactive run's test: true when results are present or another run holds the file,
// with the lock it holds in `*lock`.
bool Present(Files& files, const std::string& name, std::optional<OpenFile>* lock) {
  FoundResults found = FindResults(files, name, Opening::kToWrite);
  // Moved out so that the lock outlives `found`; left there, it would be given up on return and
  // another run could take the file.
  if (found.lock) lock->emplace(std::move(*found.lock));
  // A busy file counts as present, because the interactive run must not write it either way.
  return found.presence != Presence::kAbsent;
}

// The batch run's look.
Presence Looked(Files& files, const std::string& name) {
  // The look closes its file before it returns, so there is no lock to hand on.
  return FindResults(files, name, Opening::kToLook).presence;
}

TEST(ResultsPresentTest, MissingFileIsAbsentAndLeftBehindEmpty) {
  FakeFiles machine;
  std::optional<OpenFile> lock;
  // Opening for reading and writing creates the missing file, which stays on the disk after the
  // lock is dropped.
  EXPECT_FALSE(Present(machine.files, "0007_02.txt", &lock));
  ASSERT_TRUE(machine.disk.files.count("0007_02.txt"));
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "");
  EXPECT_TRUE(lock.has_value());  // held for the result file
  // Destroying the open file closes it, and its lock goes with it.
  lock.reset();
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(ResultsPresentTest, AnyByteMeansPresentAndNothingChanges) {
  FakeFiles machine;
  machine.disk.files["0007_02.txt"] = "x";
  // An empty file is treated like a missing one: absent, and kept open under its lock.
  machine.disk.files["0007_03.txt"] = "";
  std::optional<OpenFile> lock;
  EXPECT_TRUE(Present(machine.files, "0007_02.txt", &lock));
  EXPECT_FALSE(lock.has_value());
  EXPECT_FALSE(Present(machine.files, "0007_03.txt", &lock));
  EXPECT_TRUE(lock.has_value());
  lock.reset();
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "x");
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(ResultsPresentTest, AFileThatAnotherRunHoldsIsPresentAndKeepsWhatItHolds) {
  FakeFiles machine;
  machine.disk.files["0007_02.txt"] = "";  // the other run has just created it
  machine.disk.held_elsewhere = {"0007_02.txt"};
  // The lock belongs to the file and not to the name, so a link to it must be found busy as well.
  machine.disk.links["0013_02.txt"] = "0007_02.txt";  // and under another name
  for (const char* name : {"0007_02.txt", "0013_02.txt"}) {
    std::optional<OpenFile> lock;
    EXPECT_TRUE(Present(machine.files, name, &lock)) << name;
    EXPECT_FALSE(lock.has_value()) << name;
  }
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "");
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(ResultsPresentTest, TheLockHoldsFromTheTestUntilTheResultFileIsClosed) {
  FakeFiles machine;
  WrittenFiles written;
  std::optional<OpenFile> lock;
  ASSERT_FALSE(Present(machine.files, "0007_02.txt", &lock));
  // A second run that tests the file meanwhile finds it held, before and during the writing.
  std::optional<OpenFile> other;
  // The file is still empty here. It counts as present because its lock cannot be taken, and
  // `other` gets nothing to hold.
  EXPECT_TRUE(Present(machine.files, "0007_02.txt", &other));
  // The lock moves into the ResultFile without being released in between, so there is no moment at
  // which a second run could slip in.
  ResultFile file = BeginResultFile(machine.files, written, "0007_02.txt", 2, std::move(lock));
  EXPECT_TRUE(Present(machine.files, "0007_02.txt", &other));
  file.Close();
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
  // Once it is closed, the second run finds the results.
  EXPECT_TRUE(Present(machine.files, "0007_02.txt", &other));
  EXPECT_FALSE(other.has_value());
  EXPECT_EQ(machine.disk.files["0007_02.txt"], "BaSH ARiUMHSHS: 2 \r\n");
  EXPECT_EQ(machine.disk.truncations, 0);  // the file was found empty: nothing to truncate
}

// A pipe counts as absent when its length is 0, but its handle is closed and not kept.
// BeginResultFile then opens it anew, without a lock.
TEST(ResultsPresentTest, APipeNeedsNoLockAndIsClosedAtOnce) {
  FakeFiles machine;
  machine.disk.pipes = {"0007_02.txt"};
  std::optional<OpenFile> lock;
  EXPECT_FALSE(Present(machine.files, "0007_02.txt", &lock));
  EXPECT_FALSE(lock.has_value());
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

// The status by name settles a missing file or a pipe, so neither is opened. Only a regular file,
// reached directly or through a link, is opened, and then just for reading.
TEST(ResultsPresentTest, TheBatchRunsLookCreatesNothingAndOpensNoPipe) {
  struct Case {
    const char* what;
    Presence presence;
    bool opened;
  } cases[] = {
      {"missing", Presence::kAbsent, false},      {"empty", Presence::kAbsent, true},
      {"holding data", Presence::kPresent, true}, {"held by another run", Presence::kBusy, true},
      {"a pipe", Presence::kAbsent, false},       {"a link to data", Presence::kPresent, true}};
  for (const Case& c : cases) {
    FakeFiles machine;
    std::string what = c.what;
    if (what == "empty") machine.disk.files["0007_02.txt"] = "";
    if (what == "holding data") machine.disk.files["0007_02.txt"] = "x";
    if (what == "held by another run") {
      machine.disk.files["0007_02.txt"] = "x";
      machine.disk.held_elsewhere = {"0007_02.txt"};
    }
    if (what == "a pipe") machine.disk.pipes = {"0007_02.txt"};
    if (what == "a link to data") {
      machine.disk.files["elsewhere.txt"] = "x";
      machine.disk.links["0007_02.txt"] = "elsewhere.txt";
    }
    // Compared after the look, so a file created or changed by it would show.
    auto before = machine.disk.files;
    EXPECT_EQ(Looked(machine.files, "0007_02.txt"), c.presence) << c.what;
    EXPECT_EQ(machine.disk.files, before) << c.what;
    // One opening at most: lock and length are both read through the same handle.
    EXPECT_EQ(machine.disk.opened.size(), c.opened ? 1u : 0u) << c.what;
    EXPECT_EQ(machine.disk.OpenHandles(), 0) << c.what;
  }
  FakeFiles machine;
  // A folder is an error and not an absent file: the look fails with the code and site that
  // opening it for writing would give, though it opens nothing.
  machine.disk.folders = {"0007_02.txt"};
  try {
    Looked(machine.files, "0007_02.txt");
    ADD_FAILURE() << "a folder was looked past";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kAccessRefused);
    EXPECT_EQ(error.site, kSiteOpenReadWrite);
    EXPECT_EQ(error.system_error, EISDIR);
  }
}

// Shared locks go together but shut out the exclusive lock of a writer, and the writer's lock
// shuts out the looks in turn.
TEST(ResultsPresentTest, LooksShareTheFileButKeepARunThatWouldWriteItOff) {
  FakeFiles machine;
  machine.disk.files["0007_02.txt"] = "";
  std::optional<OpenFile> look = machine.files.OpenToLook("0007_02.txt", kSiteOpenReadWrite);
  ASSERT_TRUE(look->TryLockShared());
  // A second shared lock is granted beside the first, so the look gets as far as the length, which
  // is 0.
  EXPECT_EQ(Looked(machine.files, "0007_02.txt"), Presence::kAbsent);
  OpenFile writer = machine.files.OpenOutput("0007_02.txt", kSiteOpenOutput);
  EXPECT_FALSE(writer.TryLock());
  // The writer is let in only when the last shared lock is gone.
  look.reset();
  EXPECT_TRUE(writer.TryLock());
  // Busy although the file is empty: the lock is tried before the length is read.
  EXPECT_EQ(Looked(machine.files, "0007_02.txt"), Presence::kBusy);
}

}  // namespace
}  // namespace periodos
