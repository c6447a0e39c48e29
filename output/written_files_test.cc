#include "output/written_files.h"

#include <gtest/gtest.h>

namespace periodos {
namespace {

FileStatus File(uint64_t device, uint64_t inode, bool regular = true) {
  return {.regular = regular, .folder = false, .length = 0, .device = device, .inode = inode};
}

TEST(WrittenFilesTest, AFileWrittenUnderOneNameIsRefusedUnderAnother) {
  WrittenFiles written;
  written.Note("0005_02.txt", File(1, 10));
  written.Note("0005_03.txt", File(1, 11));
  written.Note("0005_04.txt", File(2, 10));  // the same inode on another device: another file
  try {
    written.Note("0005_05.txt", File(1, 10));
    FAIL() << "one file was taken for two bases";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, kFileSystemError);
    EXPECT_EQ(error.site, kSiteSameFile);
    EXPECT_EQ(error.reason, "the same file as 0005_02.txt, which this run has written");
  }
}

TEST(WrittenFilesTest, ANameWrittenAgainAndPipesAndDevicesPass) {
  WrittenFiles written;
  written.Note("0005_02.txt", File(1, 10));
  written.Note("0005_02.txt", File(1, 10));  // the same name again, as after a restart
  written.Note("0005_03.txt", File(1, 20, false));
  written.Note("0005_04.txt", File(1, 20, false));  // /dev/null under two names
}

}  // namespace
}  // namespace periodos
