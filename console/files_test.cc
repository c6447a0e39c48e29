/*
 * Runs the numbered files against the real file system, in a temporary directory made anew for
 * each test and removed after it. The fixture's interrupts are fake, so a test can request a break
 * by setting a flag. Real signals and a process-wide size limit are tried in a child process,
 * whose exit code carries the outcome back. Links to devices and named pipes provide files that
 * fail, swallow data or block.
 */
#include "console/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/fakes.h"
#include "console/fatal.h"
#include "console/signals.h"

namespace periodos {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/periodos_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // Removes the symbolic links that tests make to devices, not the devices, because remove_all
  // does not follow links.
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Contents(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The code of the FatalError that `action` throws, or 0 when it throws none.
  template <typename Action>
  static int CodeOf(Action action) {
    try {
      action();
    } catch (const FatalError& error) {
      return error.code;
    }
    return 0;
  }

  // True when no file number is open: every number is then reported as unopened.
  bool NothingOpen() {
    // Asking for number 2 is enough, as the fixture's tests open no other.
    return CodeOf([&] { files_.FileLength(2); }) == kFileSystemError;
  }

  fs::path dir_;
  RealDisk disk_;
  FakeInterrupts interrupts_;
  Files files_{disk_, interrupts_};
};

TEST_F(FilesTest, WritesItemsExactly) {
  files_.OpenOutput(2, Path("a.txt"));
  files_.WriteText(2, "BaSH ARiUMHSHS:");
  files_.WriteNumber(2, 7);
  files_.WriteLineEnd(2);
  files_.WriteNumber(2, -12);
  files_.CloseAll();
  // A number takes a blank in place of a plus sign and one blank after it: 7 gives " 7 " and -12
  // gives "-12 ".
  EXPECT_EQ(Contents("a.txt"), "BaSH ARiUMHSHS: 7 \r\n-12 ");
  EXPECT_TRUE(NothingOpen());
}

TEST_F(FilesTest, OpenOutputTruncates) {
  std::ofstream(Path("b.txt")) << "old contents";
  files_.OpenOutput(2, Path("b.txt"));
  files_.WriteText(2, "new");
  files_.CloseAll();
  EXPECT_EQ(Contents("b.txt"), "new");
}

TEST_F(FilesTest, OpenReadWriteCreatesEmptyFileAndKeepsExistingOnes) {
  files_.OpenReadWrite(2, Path("missing.txt"));
  EXPECT_EQ(files_.FileLength(2), 0);
  files_.CloseAll();
  EXPECT_TRUE(fs::exists(Path("missing.txt")));
  EXPECT_EQ(fs::file_size(Path("missing.txt")), 0u);

  std::ofstream(Path("full.txt")) << "x";
  files_.OpenReadWrite(2, Path("full.txt"));
  EXPECT_EQ(files_.FileLength(2), 1);
  files_.CloseAll();
  EXPECT_EQ(Contents("full.txt"), "x");
}

TEST_F(FilesTest, RealFailuresGiveTheirCodes) {
  // A directory in the file's place cannot be opened for writing and gives 75; a name inside a
  // missing directory gives 76, even though both opens can create files.
  fs::create_directory(Path("0007_02.txt"));
  EXPECT_EQ(CodeOf([&] { files_.OpenOutput(2, Path("0007_02.txt")); }), 75);
  EXPECT_EQ(CodeOf([&] { files_.OpenReadWrite(2, Path("0007_02.txt")); }), 75);
  EXPECT_EQ(CodeOf([&] { files_.OpenOutput(2, Path("nowhere/x.txt")); }), 76);
  EXPECT_EQ(CodeOf([&] { files_.OpenReadWrite(2, Path("nowhere/x.txt")); }), 76);
  EXPECT_TRUE(NothingOpen());
}

TEST_F(FilesTest, FullDiskGives61AndReportsItsSite) {
  // Linux lets /dev/full be opened but fails each write to it with ENOSPC.
  fs::create_symlink("/dev/full", Path("full.txt"));
  files_.OpenOutput(2, Path("full.txt"));
  try {
    files_.WriteText(2, "abc");
    FAIL() << "the write to a full disk succeeded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, 61);
    EXPECT_EQ(error.site, kSiteWriteText);
  }
  files_.CloseAllQuietly();
  EXPECT_TRUE(NothingOpen());
}

TEST_F(FilesTest, DevicesAndPipesAreWrittenAndClosedWithoutACut) {
  fs::create_symlink("/dev/null", Path("null.txt"));
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  // The reader comes first, because opening a pipe for writing waits for one; O_NONBLOCK lets the
  // reader itself open without a writer.
  int reader = open(Path("fifo.txt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const char* name : {"null.txt", "fifo.txt"}) {
    files_.OpenOutput(2, Path(name));
    files_.WriteText(2, "BaSH ARiUMHSHS:");
    EXPECT_EQ(CodeOf([&] { files_.CloseAll(); }), 0) << name;
  }
  char buffer[64];
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 15);
  close(reader);
}

TEST_F(FilesTest, CtrlCBeforeAnOpenEndsTheRunWithoutTheFile) {
  interrupts_.break_requested = true;
  EXPECT_THROW(files_.OpenReadWrite(2, Path("0007_02.txt")), CtrlBreak);
  EXPECT_THROW(files_.OpenOutput(2, Path("0007_02.txt")), CtrlBreak);
  EXPECT_FALSE(fs::exists(Path("0007_02.txt")));
  EXPECT_TRUE(NothingOpen());
}

// How an open of a named pipe that nobody reads ends, in a child process that `signal_number`
// reaches while the open blocks: 1 for Ctrl-C, 2 for a signal that ends the program.
int EndOfABlockedOpen(const std::string& fifo, int signal_number) {
  return ExitCodeInChild(
      [&] {
        RecordingDisplay display;
        TtyModes modes(-1);
        SignalInterrupts interrupts(display, modes);
        RealDisk disk;
        Files files(disk, interrupts);
        try {
          files.OpenOutput(2, fifo);
        } catch (const CtrlBreak&) {
          return 1;
        } catch (const Terminated& terminated) {
          // 3 means that a different signal was reported, and 0 below that the open succeeded.
          return terminated.signal_number == signal_number ? 2 : 3;
        }
        return 0;
      },
      [&](pid_t child) {
        // Gives the child a fifth of a second to reach the blocking open before the signal is
        // sent.
        usleep(200'000);
        kill(child, signal_number);
      });
}

TEST_F(FilesTest, ABlockedOpenGivesWayToSignals) {
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  EXPECT_EQ(EndOfABlockedOpen(Path("fifo.txt"), SIGINT), 1);
  EXPECT_EQ(EndOfABlockedOpen(Path("fifo.txt"), SIGTERM), 2);
  EXPECT_EQ(EndOfABlockedOpen(Path("fifo.txt"), SIGHUP), 2);
}

TEST_F(FilesTest, AFileSizeLimitIsAFullDisk) {
  // The limit falls where an item ends, then inside one: both are a full disk.
  for (size_t first : {79, 70}) {
    // The limit holds for the whole process, and a lowered hard limit cannot normally be raised
    // again, so a child takes it.
    int code = ExitCodeInChild([&] {
      rlimit limit{79, 79};
      setrlimit(RLIMIT_FSIZE, &limit);
      files_.OpenOutput(2, Path("limit.txt"));
      files_.WriteText(2, std::string(first, 'x'));
      // After 79 bytes this write has no room and fails; after 70 it takes 9 of its 20 bytes and
      // returns a short count.
      int code = CodeOf([&] { files_.WriteText(2, std::string(20, 'y')); });
      files_.CloseAllQuietly();
      return code;
    });
    EXPECT_EQ(code, kDiskFull) << first;
    EXPECT_EQ(fs::file_size(Path("limit.txt")), 79u) << first;
  }
}

}  // namespace
}  // namespace periodos
