/*
 * Tests the file layer in two settings. FilesTest works on the real file system in a new folder
 * for each test, while OpenFileTest and ReplaceTest use a FakeDisk whose failures, short writes
 * and interruptions are set by hand. What needs a second process, a blocked call or a process-wide
 * limit runs through ExitCodeInChild: its first function runs in the child and returns the exit
 * code, and the second, where given, runs beside it in the parent. Checks made in a child reach
 * the test through that code, so each such function turns its findings into a number.
 */
#include "system/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "system/fakes.h"
#include "system/fatal.h"
#include "system/signals.h"

namespace periodos {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this must be an array of its own and not
    // a pointer to a literal.
    char pattern[] = "/tmp/periodos_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // Links are removed as links, so a test may point one at a device without harm to the device.
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Contents(const std::string& name) const {
    // A missing file gives an empty string just as an empty file does; a test that must tell them
    // apart also asks fs::exists.
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The code of the FatalError that `action` throws, or 0 when it throws none.
  template <typename Action>
  static int CodeOf(Action action) {
    // Only a FatalError becomes a code. Any other exception goes on to the caller, and fails a
    // test that does not expect it.
    try {
      action();
    } catch (const FatalError& error) {
      return error.code;
    }
    return 0;
  }

  fs::path dir_;
  RealDisk disk_;
  FakeInterrupts interrupts_;
  // Keeps references to the disk and the interrupts above, so a test that sets a field of
  // interrupts_ changes what files_ sees.
  Files files_{disk_, interrupts_};
};

TEST_F(FilesTest, WritesBytesExactly) {
  OpenFile file = files_.OpenOutput(Path("a.txt"), kSiteOpenOutput);
  file.Write("BaSH ARiUMHSHS:", kSiteWriteText);
  file.Write(" 7 ", kSiteWriteNumber);
  file.Write("\r\n", kSiteWriteLineEnd);
  file.Close(kSiteCloseAll);
  // The items of 15, 3 and 2 bytes stand end to end, with nothing put between them and the line
  // end as it was given.
  EXPECT_EQ(Contents("a.txt"), "BaSH ARiUMHSHS: 7 \r\n");
}

TEST_F(FilesTest, OpenOutputTruncatesNothingAndTheCloseCutsOnlyWhatThisOpenWrote) {
  std::ofstream(Path("b.txt")) << "old contents";
  OpenFile untouched = files_.OpenOutput(Path("b.txt"), kSiteOpenOutput);
  untouched.Close(kSiteCloseAll);
  EXPECT_EQ(Contents("b.txt"), "old contents");  // perhaps another run's: left as it was
  OpenFile written_over = files_.OpenOutput(Path("b.txt"), kSiteOpenOutput);
  written_over.Write("new", kSiteWriteText);
  // Three bytes went over the first three of twelve: "old" became "new", and " contents" stays
  // until the close cuts the file at position 3.
  EXPECT_EQ(Contents("b.txt"), "new contents");
  written_over.Close(kSiteCloseAll);  // cut where this open's writing ended
  EXPECT_EQ(Contents("b.txt"), "new");
}

TEST_F(FilesTest, ALockKeepsEveryOtherOpenOfTheFileOffUnderAnyNameAndLeavesNothingBehind) {
  // Opening the stream creates the empty file, and the temporary stream closes it again at the end
  // of the statement.
  std::ofstream(Path("0005_02.txt")).flush();
  fs::create_hard_link(Path("0005_02.txt"), Path("hard.txt"));
  fs::create_symlink(Path("0005_02.txt"), Path("soft.txt"));
  // Held in an optional so that reset() can close the file, and so release its lock, in the middle
  // of the test.
  std::optional<OpenFile> holder = files_.OpenReadWrite(Path("0005_02.txt"), kSiteOpenReadWrite);
  ASSERT_TRUE(holder->TryLock());
  EXPECT_TRUE(holder->TryLock());  // the holder itself may ask again
  // The lock is on the file itself, which a hard link shares and which an open through a symbolic
  // link reaches, so each name must be refused.
  for (const char* name : {"0005_02.txt", "hard.txt", "soft.txt"}) {
    OpenFile other = files_.OpenOutput(Path(name), kSiteOpenOutput);
    EXPECT_FALSE(other.TryLock()) << name;
  }
  std::ofstream(Path("0007_02.txt")).flush();
  EXPECT_TRUE(files_.OpenOutput(Path("0007_02.txt"), kSiteOpenOutput).TryLock());  // another file
  holder.reset();
  // The hard link gets the lock as soon as the holder is gone, though the holder had opened the
  // file under its other name.
  EXPECT_TRUE(files_.OpenOutput(Path("hard.txt"), kSiteOpenOutput).TryLock());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  // These are the names the test itself made: locking adds no lock file beside them.
  EXPECT_EQ(left, (std::vector<std::string>{"0005_02.txt", "0007_02.txt", "hard.txt", "soft.txt"}));
}

TEST_F(FilesTest, ALockThatAnotherProcessHoldsKeepsThisOneOff) {
  std::ofstream(Path("0007_02.txt")).flush();
  int locked[2], done[2];  // the child tells that it holds the lock; the test, that it is done
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(done), 0);
  bool kept_off = false;
  int code = ExitCodeInChild(
      [&] {
        // Both processes have all four pipe ends after the fork. Each closes those it does not
        // use, because a read reports the end of a pipe only when no process still has its write
        // end open.
        close(locked[0]);
        close(done[1]);
        OpenFile file = files_.OpenOutput(Path("0007_02.txt"), kSiteOpenOutput);
        if (!file.TryLock()) return 1;
        // Nothing is written: closing the last write end is itself the message that the lock is
        // held.
        close(locked[1]);
        char byte;
        // Waits with the file open, and so with the lock held, until the parent closes its end; 0
        // bytes read is the expected end of the pipe.
        return read(done[0], &byte, 1) == 0 ? 0 : 2;
      },
      [&](pid_t) {
        close(locked[1]);
        close(done[0]);
        char byte;
        // The read also ends when the child gave up without the lock, since its exit closes the
        // pipe too; the exit code of 1 then tells the two apart.
        if (read(locked[0], &byte, 1) == 0) {
          kept_off = !files_.OpenReadWrite(Path("0007_02.txt"), kSiteOpenReadWrite).TryLock();
        }
        close(locked[0]);
        // Lets the child finish, which releases its lock.
        close(done[1]);
      });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(kept_off);
  // The child has ended by now, and its lock with it, so the same file can be locked again.
  EXPECT_TRUE(files_.OpenReadWrite(Path("0007_02.txt"), kSiteOpenReadWrite).TryLock());
}

TEST_F(FilesTest, StatusTellsWhichFileANameIsWithoutOpeningIt) {
  std::ofstream(Path("a.txt")) << "abc";
  std::ofstream(Path("b.txt")) << "abc";
  fs::create_hard_link(Path("a.txt"), Path("hard.txt"));
  fs::create_symlink(Path("a.txt"), Path("soft.txt"));
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);  // opening it would wait for a writer
  fs::create_directory(Path("folder.txt"));
  std::optional<FileStatus> a = files_.StatusOf(Path("a.txt"), kSiteOpenReadWrite);
  ASSERT_TRUE(a.has_value());
  EXPECT_TRUE(a->regular);
  EXPECT_EQ(a->length, 3);
  auto same_as_a = [&](const FileStatus& other) {
    return other.device == a->device && other.inode == a->inode;
  };
  // A hard link is the same inode under another name, and the status of a symbolic link is that of
  // the file it leads to. The file b.txt has the same bytes and length, which shows that neither
  // is what counts.
  EXPECT_TRUE(same_as_a(*files_.StatusOf(Path("hard.txt"), kSiteOpenReadWrite)));
  EXPECT_TRUE(same_as_a(*files_.StatusOf(Path("soft.txt"), kSiteOpenReadWrite)));
  EXPECT_FALSE(same_as_a(*files_.StatusOf(Path("b.txt"), kSiteOpenReadWrite)));
  OpenFile open = files_.OpenOutput(Path("soft.txt"), kSiteOpenOutput);
  // The open handle and the name must agree, so that a caller can compare a file it has open with
  // one it only knows by name.
  EXPECT_TRUE(same_as_a(open.Status(kSiteOpenOutput)));
  EXPECT_FALSE(files_.StatusOf(Path("fifo.txt"), kSiteOpenReadWrite)->regular);
  EXPECT_TRUE(files_.StatusOf(Path("folder.txt"), kSiteOpenReadWrite)->folder);
  EXPECT_FALSE(files_.StatusOf(Path("missing.txt"), kSiteOpenReadWrite).has_value());
  // Asking about a name must not create it, unlike OpenReadWrite and OpenOutput.
  EXPECT_FALSE(fs::exists(Path("missing.txt")));
}

TEST(OpenFileTest, AFileLeftOpenIsCutAndClosedWhenItGoesAway) {
  FakeDisk disk;
  FakeInterrupts interrupts;
  Files files(disk, interrupts);
  disk.files["probe.txt"] = "old results";
  disk.files["output.txt"] = "old results, longer";
  {
    OpenFile probe = files.OpenReadWrite("probe.txt", kSiteOpenReadWrite);
    OpenFile moved = std::move(probe);
    OpenFile output = files.OpenOutput("output.txt", kSiteOpenOutput);
    output.Write("half", kSiteWriteText);
    // Two and not three: the move handed the handle of probe over to moved, and opened nothing.
    EXPECT_EQ(disk.OpenHandles(), 2);
  }
  // No Close was called, so the destructors did this, and the emptied probe did not close the
  // handle again.
  EXPECT_EQ(disk.OpenHandles(), 0);
  EXPECT_EQ(disk.files["probe.txt"], "old results");  // only output files are cut
  EXPECT_EQ(disk.files["output.txt"], "half");
}

TEST(OpenFileTest, AnOutputFileThatThisOpenWroteNothingToIsNotCut) {
  FakeDisk disk;
  FakeInterrupts interrupts;
  Files files(disk, interrupts);
  disk.files["f.txt"] = "another run's results";
  // The very first write call fails, before the file takes a byte.
  disk.fail_after_writes = 0;
  {
    OpenFile file = files.OpenOutput("f.txt", kSiteOpenOutput);
    EXPECT_THROW(file.Write("BaSH", kSiteWriteText), FatalError);
  }
  // With nothing taken, touched_ stays false and the destructor closes without a cut. A cut at
  // position 0 would have wiped out the old results.
  EXPECT_EQ(disk.files["f.txt"], "another run's results");
  EXPECT_EQ(disk.truncations, 0);
}

TEST(OpenFileTest, AWriteCutShortGoesOnWithTheRest) {
  struct Case {
    long long interrupt_every;
    size_t most_taken;
  } cases[] = {{2, 0}, {0, 3}, {3, 2}, {2, 1}};
  const std::string item = "BaSH ARiUMHSHS:";
  for (const Case& c : cases) {
    FakeDisk disk;
    FakeInterrupts interrupts;
    Files files(disk, interrupts);
    OpenFile file = files.OpenOutput("f.txt", kSiteOpenOutput);
    disk.interrupt_every = c.interrupt_every;
    disk.most_taken = c.most_taken;
    // Counted from after the open, which looks for interrupts itself, so that only the looks made
    // during the writes can pass the test.
    long long looks_before = interrupts.looks;
    file.Write(item, kSiteWriteText);
    file.Write("\r\n", kSiteWriteLineEnd);
    file.Close(kSiteCloseAll);
    EXPECT_EQ(disk.files["f.txt"], item + "\r\n") << c.interrupt_every << " " << c.most_taken;
    // Each cut is dealt with as the signal asks, Ctrl-C included.
    EXPECT_GT(interrupts.looks, looks_before) << c.interrupt_every << " " << c.most_taken;
  }
}

TEST(OpenFileTest, OnlyAWriteThatFailsIsAnErrorWithItsOwnCode) {
  struct Case {
    int error;
    int code;
  } cases[] = {
      {ENOSPC, kDiskFull}, {EFBIG, kDiskFull}, {EIO, kDeviceError}, {EBADF, kFileSystemError}};
  for (const Case& c : cases) {
    FakeDisk disk;
    FakeInterrupts interrupts;
    Files files(disk, interrupts);
    OpenFile file = files.OpenOutput("f.txt", kSiteOpenOutput);
    disk.most_taken = 4;  // two short writes, then the failure
    // By the third call the file holds 8 of the 15 bytes, 4 from each call before. Write then
    // takes back those 8, which leaves the file empty.
    disk.fail_after_writes = 2;
    disk.write_error = c.error;
    try {
      file.Write("BaSH ARiUMHSHS:", kSiteWriteText);
      ADD_FAILURE() << "a failing write succeeded";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, c.code) << c.error;
      EXPECT_EQ(error.site, kSiteWriteText) << c.error;
      // ENOSPC and EFBIG share one code, so the error has to carry the errno as well to tell them
      // apart.
      EXPECT_EQ(error.system_error, c.error);
    }
    EXPECT_EQ(disk.files["f.txt"], "");  // what was taken of the item is taken back
  }
}

TEST_F(FilesTest, OpenReadWriteCreatesEmptyFileAndKeepsExistingOnes) {
  OpenFile missing = files_.OpenReadWrite(Path("missing.txt"), kSiteOpenReadWrite);
  // The first open finds no file, and the second one creates it, which is why it can be asked for
  // its length at all.
  EXPECT_EQ(missing.Length(kSiteFileLength), 0);
  missing.Close(kSiteCloseAll);
  EXPECT_TRUE(fs::exists(Path("missing.txt")));
  EXPECT_EQ(fs::file_size(Path("missing.txt")), 0u);

  std::ofstream(Path("full.txt")) << "x";
  OpenFile full = files_.OpenReadWrite(Path("full.txt"), kSiteOpenReadWrite);
  EXPECT_EQ(full.Length(kSiteFileLength), 1);
  // Not opened as output, so the close makes no cut; at position 0 a cut would empty the file.
  full.Close(kSiteCloseAll);
  EXPECT_EQ(Contents("full.txt"), "x");
}

TEST_F(FilesTest, RealFailuresGiveTheirCodesAtTheSiteNamed) {
  // A folder where a file should be refuses both ways of opening it for writing, with EISDIR and
  // so code 75.
  fs::create_directory(Path("0007_02.txt"));
  struct Case {
    std::string name;
    bool output;
    int code;
  } cases[] = {
      {"0007_02.txt", true, 75},
      {"0007_02.txt", false, 75},
      {"nowhere/x.txt", true, 76},
      {"nowhere/x.txt", false, 76},
  };
  for (const Case& c : cases) {
    // The two kinds of open get different sites, so a site mixed up or fixed inside Files would
    // show.
    Site site = c.output ? kSiteOpenOutput : kSiteOpenReadWrite;
    try {
      if (c.output) {
        files_.OpenOutput(Path(c.name), site);
      } else {
        files_.OpenReadWrite(Path(c.name), site);
      }
      // Marks the test as failed but goes on, so that the remaining cases still run.
      ADD_FAILURE() << c.name << " opened";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code, c.code) << c.name;
      EXPECT_EQ(error.site, site) << c.name;
    }
  }
}

TEST_F(FilesTest, FullDiskGives61AndReportsItsSite) {
  // On Linux every write to this device fails with ENOSPC, which gives a real full disk without
  // filling one. The open follows the link to it.
  fs::create_symlink("/dev/full", Path("full.txt"));
  OpenFile file = files_.OpenOutput(Path("full.txt"), kSiteOpenOutput);
  try {
    file.Write("abc", kSiteWriteText);
    FAIL() << "the write to a full disk succeeded";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code, 61);
    EXPECT_EQ(error.site, kSiteWriteText);
  }
}

TEST_F(FilesTest, DevicesAndPipesAreWrittenAndClosedWithoutACut) {
  fs::create_symlink("/dev/null", Path("null.txt"));
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  // Opened before the writer, because an open for writing waits until the pipe has a reader. With
  // O_NONBLOCK this side does not wait for a writer in turn.
  int reader = open(Path("fifo.txt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const char* name : {"null.txt", "fifo.txt"}) {
    OpenFile file = files_.OpenOutput(Path(name), kSiteOpenOutput);
    file.Write("BaSH ARiUMHSHS:", kSiteWriteText);
    // ftruncate refuses a pipe, so the close succeeds only because CutHere looks at the kind of
    // file first.
    EXPECT_EQ(CodeOf([&] { file.Close(kSiteCloseAll); }), 0) << name;
  }
  char buffer[64];
  // The bytes wait in the pipe after the writer has closed, as the reader was open all along.
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 15);
  close(reader);
}

TEST_F(FilesTest, CtrlCBeforeAnOpenEndsTheRunWithoutTheFile) {
  interrupts_.break_requested = true;
  EXPECT_THROW(files_.OpenReadWrite(Path("0007_02.txt"), kSiteOpenReadWrite), CtrlBreak);
  EXPECT_THROW(files_.OpenOutput(Path("0007_02.txt"), kSiteOpenOutput), CtrlBreak);
  // The look for Ctrl-C comes before the disk is called, so not even an open that creates its file
  // leaves one behind.
  EXPECT_FALSE(fs::exists(Path("0007_02.txt")));
}

// How an open of a named pipe that nobody reads ends, in a child process that `signal_number`
// reaches while the open blocks: 1 for Ctrl-C, 2 for a signal that ends the program.
int EndOfABlockedOpen(const std::string& fifo, int signal_number) {
  return ExitCodeInChild(
      [&] {
        SignalInterrupts interrupts;
        RealDisk disk;
        Files files(disk, interrupts);
        try {
          // Blocks for want of a reader. The signal ends the call with EINTR, and TryOpen then
          // looks at the interrupts, which throw instead of letting it try again.
          files.OpenOutput(fifo, kSiteOpenOutput);
        } catch (const CtrlBreak&) {
          return 1;
        } catch (const Terminated& terminated) {
          // The 3 stands for an end by another signal than the one sent, and the 0 below for an
          // open that went through; neither is a value the test accepts.
          return terminated.signal_number == signal_number ? 2 : 3;
        }
        return 0;
      },
      [&](pid_t child) {
        // A fifth of a second for the child to reach the blocking open before the signal is sent.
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

TEST_F(FilesTest, APipeInAFilesPlaceGetsEveryByteThroughResizes) {
  ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
  // This is 1,048,576 bytes, where a Linux pipe holds 65,536 by default, so the writer has to wait
  // for the reader many times.
  const std::string item(1 << 20, 'x');  // far more than a pipe holds
  std::string received;
  int code = ExitCodeInChild(
      [&] {
        SignalInterrupts interrupts;
        RealDisk disk;
        Files files(disk, interrupts);
        OpenFile file = files.OpenOutput(Path("fifo.txt"), kSiteOpenOutput);
        return CodeOf([&] {
          file.Write(item, kSiteWriteText);
          file.Close(kSiteCloseAll);
        });
      },
      [&](pid_t child) {
        // Waits until the child opens the pipe for writing, so neither side has to be started
        // first.
        int reader = open(Path("fifo.txt").c_str(), O_RDONLY);
        char buffer[4096];
        int reads = 0;
        // Ends when read returns 0, which happens once the child has closed the pipe and all bytes
        // are read.
        for (ssize_t length; (length = read(reader, buffer, sizeof buffer)) > 0;) {
          received.append(buffer, length);
          // With full reads of 4096 bytes the item takes 256 reads, and so 16 signals; shorter
          // reads mean more of them.
          if (++reads % 16 == 0) kill(child, SIGWINCH);
          usleep(20);  // a slow reader: the writer waits, and the resizes cut its waits short
        }
        close(reader);
      });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(received.size(), item.size());
  // Equal bytes, not just an equal count: a retry that sent a part twice or skipped one would show
  // here.
  EXPECT_EQ(received, item);
}

TEST_F(FilesTest, AFileSizeLimitIsAFullDiskAndLeavesWholeItemsOnly) {
  // The limit falls where an item ends, then inside one: both are a full disk, and the item cut
  // short is taken back, so that the file ends where the last whole item ends.
  for (size_t first : {79, 70}) {
    // In a child because the limit holds for the whole process, and a hard limit once lowered
    // cannot be raised again without privilege.
    int code = ExitCodeInChild([&] {
      rlimit limit{79, 79};
      setrlimit(RLIMIT_FSIZE, &limit);
      OpenFile file = files_.OpenOutput(Path("limit.txt"), kSiteOpenOutput);
      file.Write(std::string(first, 'x'), kSiteWriteText);
      // After 79 bytes the file takes nothing of this item. After 70 it takes 9 of the 20 bytes,
      // the next call fails, and those 9 are taken back, which puts the position at 70 again.
      int failed = CodeOf([&] { file.Write(std::string(20, 'y'), kSiteWriteText); });
      file.Close(kSiteCloseAll);
      return failed;
    });
    EXPECT_EQ(code, kDiskFull) << first;
    // The second round opens the file with the 79 bytes of the first still in it. That it ends at
    // 70 shows that the old bytes after the last whole item are gone too.
    EXPECT_EQ(Contents("limit.txt"), std::string(first, 'x')) << first;
  }
}

TEST(OpenFileTest, AnItemThatASignalCutsShortIsTakenBack) {
  FakeDisk disk;
  FakeInterrupts interrupts;
  Files files(disk, interrupts);
  OpenFile file = files.OpenOutput("f.txt", kSiteOpenOutput);
  file.Write("BaSH ARiUMHSHS:", kSiteWriteText);
  disk.most_taken = 2;  // the number goes in two writes, and Ctrl-C comes between them
  // Set only after the open, which would have thrown at once. The first write was whole and looked
  // at no interrupts; this one stops after 2 of its 4 bytes.
  interrupts.break_requested = true;
  EXPECT_THROW(file.Write(" 10 ", kSiteWriteNumber), CtrlBreak);
  // The file is still open after the throw, with its position back at 15, so the cut at the close
  // keeps the first item.
  file.Close(kSiteCloseAll);
  EXPECT_EQ(disk.files["f.txt"], "BaSH ARiUMHSHS:");
}

TEST_F(FilesTest, ReplaceTakesThePlaceOfTheOldFileWhole) {
  std::ofstream(Path("0007.html")) << "an old page, longer than the new one";
  // The new page is shorter than the old one, so a write over the old file without a cut would
  // leave an old tail behind it.
  files_.Replace(Path("0007.html"), "<!DOCTYPE html>");
  EXPECT_EQ(Contents("0007.html"), "<!DOCTYPE html>");
  // The same call with no old file in place: the rename then simply gives the new file its name.
  files_.Replace(Path("0012.html"), "new");
  EXPECT_EQ(Contents("0012.html"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"0007.html", "0012.html"}));  // no temporary left
}

// What stands at the temporary names before the run: another run's temporary file, links, a
// pipe with and without a reader, a folder. None of it is opened, renamed or removed, and the
// page goes in place all the same. Each runs in a child process, whose temporary names they
// are, so that a pipe that the run opened would block only the child.
TEST_F(FilesTest, ReplacePassesOverWhateverHasATemporaryName) {
  // Exit codes of the child, since an expectation that fails there would not reach the parent. The
  // first must be 0, as it stands for success.
  enum Fault { kNone, kFailed, kNotThePage, kTargetChanged, kFixtureChanged, kOtherNames };
  struct Case {
    const char* name;
    std::function<void(const std::string& temporary)> place;
    fs::file_type kind;  // of what stands at the temporary name, afterwards as before
  } cases[] = {
      {"another run's file",
       [&](const std::string& at) { std::ofstream(at) << "another run's half page"; },
       fs::file_type::regular},
      {"symbolic link", [&](const std::string& at) { fs::create_symlink(Path("target.txt"), at); },
       fs::file_type::symlink},
      {"link to nothing",
       [&](const std::string& at) { fs::create_symlink(Path("missing.txt"), at); },
       fs::file_type::symlink},
      {"hard link", [&](const std::string& at) { fs::create_hard_link(Path("target.txt"), at); },
       fs::file_type::regular},
      {"pipe without a reader", [&](const std::string& at) { mkfifo(at.c_str(), 0600); },
       fs::file_type::fifo},
      {"pipe with a reader",
       [&](const std::string& at) {
         mkfifo(at.c_str(), 0600);
         open(at.c_str(), O_RDONLY | O_NONBLOCK);  // left open until the child ends
       },
       fs::file_type::fifo},
      {"folder", [&](const std::string& at) { fs::create_directory(at); },
       fs::file_type::directory},
  };
  const std::string page = "<!DOCTYPE html>";
  for (const Case& c : cases) {
    // Made anew for each case, because the folder is emptied after every one.
    std::ofstream(Path("target.txt")) << "the user's own file";
    int code = ExitCodeInChild([&] {
      std::vector<std::string> placed;
      // Placed inside the child, since the names contain the process id and the parent's would be
      // different ones.
      for (int attempt : {0, 1, 2}) {  // the first three names the run tries
        placed.push_back(TemporaryName(Path("0007.html"), attempt));
        c.place(placed.back());
      }
      if (CodeOf([&] { files_.Replace(Path("0007.html"), page); }) != 0) return kFailed;
      if (Contents("0007.html") != page) return kNotThePage;
      // Writing through a link would change target.txt, and opening the link to nothing for
      // creation would bring missing.txt into being.
      if (Contents("target.txt") != "the user's own file" || fs::exists(Path("missing.txt"))) {
        return kTargetChanged;
      }
      for (const std::string& at : placed) {
        // Looks at the link itself; fs::status would follow it and report the kind of its target.
        if (fs::symlink_status(at).type() != c.kind) return kFixtureChanged;
      }
      // Three placed names, target.txt and the page make five. A sixth would be the run's own
      // temporary file left behind.
      if (Names().size() != placed.size() + 2) return kOtherNames;
      return kNone;
    });
    EXPECT_EQ(code, kNone) << c.name;
    // The next child has another process id, so the names placed in this round would not be in its
    // way but would upset its count of names.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
  }
}

TEST_F(FilesTest, ReplaceGivesUpWhenEveryTemporaryNameIsTaken) {
  std::ofstream(Path("0007.html")) << "the old page";
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    // Here Replace runs in the same process, so these are exactly the 100 names it will try, and
    // each one gives EEXIST.
    fs::create_directory(TemporaryName(Path("0007.html"), attempt));
  }
  try {
    files_.Replace(Path("0007.html"), "page");
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.site, kSiteReplaceCreate);
    EXPECT_EQ(error.system_error, EEXIST);
  }
  EXPECT_EQ(Contents("0007.html"), "the old page");
  EXPECT_EQ(Names().size(), static_cast<size_t>(kTemporaryNames) + 1);  // nothing removed
}

// Two processes that write one page at once, over and over: the page in place is always one
// of them whole, each run succeeds, and no temporary file is left.
TEST_F(FilesTest, TwoProcessesReplacingOneFileLeaveOneWholeFile) {
  // The pages differ in both length and letter, so a mixture, a cut page or a short page with a
  // long tail equals neither.
  const std::string long_page(200'000, 'a');
  const std::string short_page(50'000, 'b');
  constexpr int kRounds = 200;
  int torn = 0;
  int failed = 0;
  int code = ExitCodeInChild(
      [&] {
        for (int round = 0; round < kRounds; ++round) {
          if (CodeOf([&] { files_.Replace(Path("p.html"), short_page); }) != 0) return 1;
        }
        return 0;
      },
      [&](pid_t) {
        for (int round = 0; round < kRounds; ++round) {
          if (CodeOf([&] { files_.Replace(Path("p.html"), long_page); }) != 0) ++failed;
          // A rename during the read does no harm: the open stream stays on the file it opened,
          // which is whole.
          std::string now = Contents("p.html");
          if (now != long_page && now != short_page) ++torn;
        }
      });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"p.html"});
}

TEST_F(FilesTest, ReplaceOfADirectoryIsReportedAtTheRename) {
  fs::create_directory(Path("0007.html"));
  try {
    files_.Replace(Path("0007.html"), "page");
    FAIL() << "no error";
  } catch (const FatalError& error) {
    // A file cannot be renamed over a folder, and nothing before that step looks at the target.
    // The write and the close have succeeded by then, so the temporary file exists and has to be
    // removed.
    EXPECT_EQ(error.site, kSiteReplaceRename);
    EXPECT_EQ(error.code, kAccessRefused);
  }
  EXPECT_TRUE(fs::is_directory(Path("0007.html")));
  EXPECT_EQ(Names(), std::vector<std::string>{"0007.html"});
}

// However the writing stops, the old file keeps its name and nothing half-written is left.
TEST(ReplaceTest, AFailureOrAnInterruptionLeavesTheOldFile) {
  struct Case {
    const char* name;
    std::function<void(FakeDisk&, FakeInterrupts&)> arrange;
    int site;  // of the FatalError, 0 for Ctrl-C
  } cases[] = {
      {"full disk", [](FakeDisk& disk, FakeInterrupts&) { disk.fail_after_writes = 0; },
       kSiteReplaceWrite},
      {"no folder",
       [](FakeDisk& disk, FakeInterrupts&) {
         // Not EEXIST, so the search stops at this first name instead of trying the next.
         disk.open_errors[TemporaryName("p.html", 0)] = ENOENT;
       },
       kSiteReplaceCreate},
      {"rename",
       [](FakeDisk& disk, FakeInterrupts&) {
         // The page is written and closed by then, so this case checks the removal of a complete
         // temporary file.
         disk.rename_errors[TemporaryName("p.html", 0)] = EXDEV;
       },
       kSiteReplaceRename},
      {"Ctrl-C", [](FakeDisk&, FakeInterrupts& interrupts) { interrupts.break_requested = true; },
       0},
  };
  for (const Case& c : cases) {
    FakeDisk disk;
    FakeInterrupts interrupts;
    Files files(disk, interrupts);
    disk.files["p.html"] = "old page";
    c.arrange(disk, interrupts);
    // Matches no case, so a Replace that throws nothing fails the comparison below.
    int site = -1;
    try {
      files.Replace("p.html", "new page");
    } catch (const FatalError& error) {
      site = error.site;
    } catch (const CtrlBreak&) {
      site = 0;
    }
    EXPECT_EQ(site, c.site) << c.name;
    // Comparing the whole map checks two things at once: the old page is unchanged, and no
    // temporary file is left beside it.
    EXPECT_EQ(disk.files, (std::map<std::string, std::string>{{"p.html", "old page"}})) << c.name;
    EXPECT_EQ(disk.OpenHandles(), 0) << c.name;
  }
}

TEST(ReplaceTest, WhatHasATemporaryNameStaysAsItIs) {
  FakeDisk disk;
  FakeInterrupts interrupts;
  Files files(disk, interrupts);
  disk.files[TemporaryName("p.html", 0)] = "another run's half page";
  // If the run followed this link, the page would land in precious.txt, whose contents are
  // compared below.
  disk.links[TemporaryName("p.html", 1)] = "precious.txt";
  disk.pipes.insert(TemporaryName("p.html", 2));
  disk.folders.insert(TemporaryName("p.html", 3));
  disk.files["precious.txt"] = "the user's own file";
  files.Replace("p.html", "new page");
  EXPECT_EQ(disk.files, (std::map<std::string, std::string>{
                            {TemporaryName("p.html", 0), "another run's half page"},
                            {"p.html", "new page"},
                            {"precious.txt", "the user's own file"}}));
  // Attempts 0 to 3 meet a file, a link, a pipe and a folder, so attempt 4 is the first free name
  // and the one file the run opens.
  EXPECT_EQ(disk.opened, std::vector<std::string>{TemporaryName("p.html", 4)});
  EXPECT_EQ(disk.OpenHandles(), 0);
}

}  // namespace
}  // namespace periodos
