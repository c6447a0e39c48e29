#include "output/written_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "system/fakes.h"

namespace periodos {
namespace {

FileStatus File(uint64_t device, uint64_t inode, bool regular = true) {
  return {.regular = regular, .folder = false, .length = 0, .device = device, .inode = inode};
}

struct Disk {
  // Which file `name` is on the disk now.
  FileStatus Status(const std::string& name) { return *files.StatusOf(name, kSiteOpenOutput); }
  FakeDisk disk;
  FakeInterrupts interrupts;
  Files files{disk, interrupts};
};

TEST(WrittenFilesTest, AFileWrittenUnderOneNameIsRefusedUnderAnother) {
  Disk on;
  on.disk.files["0005_02.txt"] = "BaSH";
  on.disk.links["0005_05.txt"] = "0005_02.txt";
  WrittenFiles written;
  written.Note(on.files, "0005_02.txt", on.Status("0005_02.txt"));
  written.Note(on.files, "0005_03.txt", File(1, 11));
  written.Note(on.files, "0005_04.txt", File(2, on.Status("0005_02.txt").inode));  // another device
  try {
    written.Note(on.files, "0005_05.txt", on.Status("0005_05.txt"));
    FAIL() << "one file was taken for two bases";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kFileSystemError);
    EXPECT_EQ(error.site, kSiteSameFile);
    EXPECT_EQ(error.reason, "the same file as 0005_02.txt, which this run has written");
  }
}

TEST(WrittenFilesTest, ANameWrittenAgainAndPipesAndDevicesPass) {
  Disk on;
  on.disk.files["0005_02.txt"] = "BaSH";
  WrittenFiles written;
  written.Note(on.files, "0005_02.txt", on.Status("0005_02.txt"));
  written.Note(on.files, "0005_02.txt", on.Status("0005_02.txt"));  // again, as after a restart
  written.Note(on.files, "0005_03.txt", File(1, 20, false));
  written.Note(on.files, "0005_04.txt", File(1, 20, false));  // /dev/null under two names
}

// A finished file copied away and deleted leaves its inode to a new file: the earlier name
// no longer names it, so the new file is another file.
TEST(WrittenFilesTest, AnInodeGivenAgainIsAnotherFileOnceTheEarlierNameHasGone) {
  struct Case {
    const char* name;
    std::function<void(FakeDisk&)> meanwhile;  // done to 0010_02.txt after it was written
    bool same;
  } cases[] = {
      {"deleted", [](FakeDisk& disk) { disk.files.erase("0010_02.txt"); }, false},
      {"another file under that name",
       [](FakeDisk& disk) { disk.links["0010_02.txt"] = "elsewhere.txt"; }, false},
      {"still there", [](FakeDisk&) {}, true},
  };
  for (const Case& c : cases) {
    Disk on;
    on.disk.files["0010_02.txt"] = "BaSH";
    on.disk.files["elsewhere.txt"] = "x";
    FileStatus freed = on.Status("0010_02.txt");
    WrittenFiles written;
    written.Note(on.files, "0010_02.txt", freed);
    c.meanwhile(on.disk);
    bool refused = false;
    try {
      written.Note(on.files, "9967_03.txt", freed);  // the new file took the inode
    } catch (const FatalError& error) {
      refused = error.site == kSiteSameFile;
    }
    EXPECT_EQ(refused, c.same) << c.name;
  }
}

}  // namespace
}  // namespace periodos
