/*
 * Runs the batch on fake devices and compares its disk with what the interactive run leaves for
 * the same denominator, so the interactive run is the reference and no file contents are spelled
 * out here. Obstacles are set on the fake disk before the run starts: results already present,
 * files held by another run, links, pipes, folders, failing writes. Afterwards the status, the
 * text told and the files left are checked. The file-size test uses a real disk in a child
 * process, and two tests at the end put the status line on a pseudo-terminal to see the very bytes
 * that reach it.
 */
#include "driver/batch.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "console/fakes.h"
#include "driver/fakes.h"
#include "driver/run.h"
#include "output/record_items.h"
#include "output/result_file.h"

namespace periodos {
namespace {

// A batch run on the fakes.
struct Batch : FakeScreenless {
  // Every call works on the fakes of this object, so obstacles must be set before it and the disk
  // and text are read after it.
  Ending Run(const std::vector<int>& denominators) {
    return RunBatch(denominators, devices(), *expander, replace);
  }
  bool replace = false;  // --force
};

// The files and the write calls of the interactive run for `denominator`.
FakeDisk Interactive(int denominator) {
  // Two Enters come before the denominator, one ends it and nine more follow. A run that needed
  // further keys would end with kInputEnded and fail the check below.
  FakeMachine machine("\r\r" + std::to_string(denominator) + "\r" + std::string(9, '\r'));
  auto expander = std::make_unique<Expander>();
  EXPECT_EQ(RunInteractive({machine.console, machine.files, machine.interrupts}, *expander).status,
            Ending::kDone);
  return machine.disk;
}

TEST(BatchTest, WritesTheInteractiveRunsFilesWithTheSameWrites) {
  for (int denominator : {3, 7, 12, 97}) {
    Batch batch;
    EXPECT_EQ(batch.Run({denominator}).status, Ending::kDone);
    FakeDisk interactive = Interactive(denominator);
    EXPECT_EQ(batch.disk.files, interactive.files) << denominator;
    // Equal contents are not enough: the same bytes cut into other write calls would pass the line
    // above and fail here.
    EXPECT_EQ(batch.disk.write_sizes, interactive.write_sizes) << denominator;
    EXPECT_EQ(batch.disk.OpenHandles(), 0);
    EXPECT_EQ(batch.disk.truncations, 0);  // every file was found empty or missing
    std::string said = batch.Said();
    EXPECT_EQ(
        said, "periodos: " + std::to_string(denominator) + ":" + [&] {
          std::string names;
          // Each name brings its own leading space, so for 3 the line reads "periodos: 3:
          // 0003_02.txt" and so on up to "0003_10.txt".
          for (int base = 2; base <= 10; ++base)
            names += " " + MakeResultFileName(denominator, base);
          return names;
        }() + "\n");
  }
}

TEST(BatchTest, PresentResultsWriteNothingOfThatDenominator) {
  Batch batch;
  // The one present file is in the middle, so a run that created files while still looking would
  // leave bases 2 to 4 behind.
  batch.disk.files["0007_05.txt"] = "x";
  // The status is that of a failure although 3 is written in full: one denominator passed over is
  // enough.
  EXPECT_EQ(batch.Run({7, 3}).status, Ending::kFailed);
  EXPECT_EQ(batch.disk.files["0007_05.txt"], "x");
  for (int base = 2; base <= 10; ++base) {
    // The look for results creates nothing.
    if (base != 5) {
      // Looked up with count, because operator[] would itself add the missing name to the map.
      EXPECT_FALSE(batch.disk.files.count(MakeResultFileName(7, base))) << base;
    }
    // Here operator[] does no harm: a missing file becomes an empty one, whose size 0 fails the
    // check.
    EXPECT_GT(batch.disk.files[MakeResultFileName(3, base)].size(), 50u) << base;
  }
  std::string said = batch.Said();
  EXPECT_EQ(said.substr(0, said.find('\n')),
            "periodos: 0007_05.txt: results are already present; nothing written for 7");
  EXPECT_NE(said.find("periodos: 3: 0003_02.txt"), std::string::npos);
}

// With --force, results present are replaced, a partial file of a stopped run too; a file that
// another run is writing never is.
TEST(BatchTest, ForceReplacesResultsPresentButNotAFileBeingWritten) {
  FakeDisk interactive = Interactive(7);
  Batch batch;
  batch.replace = true;
  // Longer than the new contents, so the old tail would survive if the file were only overwritten
  // and not truncated.
  batch.disk.files["0007_05.txt"] = interactive.files["0007_05.txt"] + "junk from an old run";
  batch.disk.files["0007_06.txt"] = interactive.files["0007_06.txt"].substr(0, 100);
  batch.disk.files["0007_07.txt"] = "";
  EXPECT_EQ(batch.Run({7}).status, Ending::kDone);
  EXPECT_EQ(batch.disk.files, interactive.files);
  // One truncation for the file with junk at its end and one for the partial file.
  EXPECT_EQ(batch.disk.truncations, 2);  // the empty file needs none
  EXPECT_EQ(batch.Said().substr(0, 25), "periodos: 7: 0007_02.txt ");

  Batch held;
  held.replace = true;
  // The file has contents and is held as well, so both reasons to pass 13 over apply; the message
  // must give the holder.
  held.disk.files["0013_04.txt"] = "x";
  held.disk.held_elsewhere = {"0013_04.txt"};
  EXPECT_EQ(held.Run({13}).status, Ending::kFailed);
  EXPECT_EQ(held.disk.files["0013_04.txt"], "x");
  EXPECT_EQ(held.Said(),
            "periodos: 0013_04.txt: being written by another run; nothing written for 13\n");
}

TEST(BatchTest, AFileThatAnotherRunHoldsIsBeingWrittenAndStaysAsItIs) {
  struct Case {
    const char* held;
    bool from_the_start;  // or from the moment base 3 was opened
    const char* said;
  } cases[] = {
      {"0007_04.txt", true,
       "periodos: 0007_04.txt: being written by another run; nothing written for 7"},
      {"0007_04.txt", false,
       "periodos: 0007_04.txt: being written by another run; written for 7: 0007_02.txt "
       "0007_03.txt"},
  };
  FakeDisk quiet = Interactive(7);
  for (const Case& c : cases) {
    Batch batch;
    batch.disk.files[c.held] = "BaSH";  // the other run is at its first item
    if (c.from_the_start) {
      batch.disk.held_elsewhere = {c.held};
    } else {
      // An empty file does not count as results present, so the run gets past its look and starts
      // writing.
      batch.disk.files[c.held] = "";  // created as this run looked, and held since
      // Opening base 3 makes base 4 held, so the run meets the holder only after bases 2 and 3
      // have been started.
      batch.disk.held_once_opened["0007_03.txt"] = c.held;
    }
    std::string before = batch.disk.files[c.held];
    EXPECT_EQ(batch.Run({7, 3}).status, Ending::kFailed) << c.said;
    std::string said = batch.Said();
    EXPECT_EQ(said.substr(0, said.find('\n')), c.said);
    EXPECT_NE(said.find("periodos: 3: 0003_02.txt"), std::string::npos) << c.said;
    EXPECT_EQ(batch.disk.files[c.held], before) << c.said;
    for (int base = 2; base <= 10; ++base) {
      std::string name = MakeResultFileName(7, base);
      if (name == c.held) continue;
      // Held from the start, no other file of 7 may exist. Held later, bases 2 and 3 are there in
      // full and bases 5 to 10 were never created.
      bool written = !c.from_the_start && base < 4;
      EXPECT_EQ(batch.disk.files.count(name), written ? 1u : 0u) << c.said << " " << name;
      if (written) {
        EXPECT_EQ(batch.disk.files[name], quiet.files[name]) << name;
      }
    }
    EXPECT_EQ(batch.disk.OpenHandles(), 0) << c.said;
  }
}

TEST(BatchTest, TwoResultNamesOfOneFileEndTheRunWithoutWritingItTwice) {
  FakeDisk quiet = Interactive(5);
  for (bool hard : {true, false}) {
    Batch batch;
    if (hard) {  // two names of an empty file
      batch.disk.files["0005_02.txt"] = "";
      // Both names exist and are empty, so neither counts as results present; the clash shows only
      // when base 3 is opened after base 2 was written.
      batch.disk.links["0005_03.txt"] = "0005_02.txt";
    } else {  // a symbolic link from base 2 to base 3, whose file is still missing
      // Writing base 2 through the link creates 0005_03.txt, which base 3 then finds to be the
      // file just written. That is why the contents of base 2 are looked for under the other name
      // below.
      batch.disk.links["0005_02.txt"] = "0005_03.txt";
    }
    Ending ending = batch.Run({5, 3});
    EXPECT_EQ(ending.status, Ending::kFailed);
    EXPECT_EQ(batch.Said(),
              "periodos: 0005_03.txt: the same file as 0005_02.txt, which this run has written "
              "(Error 51 at pgm-ctr: 108)\n")
        << hard;
    // Base 2 stays as it was written, whole.
    EXPECT_EQ(batch.disk.files[hard ? "0005_02.txt" : "0005_03.txt"], quiet.files["0005_02.txt"]);
    // Unlike a file held by another run, this ends the whole run, so 3 is not begun.
    EXPECT_FALSE(batch.disk.files.count("0003_02.txt"));
  }
}

TEST(BatchTest, APipeInAFilesPlaceIsOpenedOnlyToBeWritten) {
  Batch batch;
  batch.disk.pipes = {"0007_02.txt"};
  EXPECT_EQ(batch.Run({7}).status, Ending::kDone);
  // One opening in all means that the look for results left the pipe alone. A reader at the other
  // end could take an opening and closing without data for the end of the file.
  EXPECT_EQ(std::count(batch.disk.opened.begin(), batch.disk.opened.end(), "0007_02.txt"), 1);
  EXPECT_EQ(batch.disk.files["0007_02.txt"], Interactive(7).files["0007_02.txt"]);
}

TEST(BatchTest, AFailedFileOperationEndsTheRunAndKeepsWhatWasWritten) {
  struct Case {
    const char* name;
    long long fail_after_writes;
    bool folder;
    const char* said;
  } cases[] = {
      {"full disk", 400, false,
       "periodos: 0007_06.txt: No space left on device (Error 61 at pgm-ctr: 104)\n"},
      {"directory in the file's place", -1, true,
       "periodos: 0007_04.txt: Is a directory (Error 75 at pgm-ctr: 101)\n"},
  };
  FakeDisk quiet = Interactive(7);
  for (const Case& c : cases) {
    Batch batch;
    batch.disk.fail_after_writes = c.fail_after_writes;
    if (c.folder) batch.disk.folders = {"0007_04.txt"};
    EXPECT_EQ(batch.Run({7, 3}).status, Ending::kFailed) << c.name;
    EXPECT_EQ(batch.Said(), c.said) << c.name;
    EXPECT_EQ(batch.disk.OpenHandles(), 0) << c.name;
    EXPECT_FALSE(batch.disk.files.count("0003_02.txt")) << c.name;
    // A file may be cut short or empty but must be a beginning of the quiet run's file. A name the
    // quiet run lacks gives an empty string there, so stray bytes fail too.
    for (const auto& [name, bytes] : batch.disk.files) {
      EXPECT_EQ(quiet.files[name].compare(0, bytes.size(), bytes), 0) << c.name << " " << name;
    }
  }
}

// A file-size limit cuts an item short wherever it falls: the file ends where its last whole
// item ends, as the write calls of a quiet run end, and the run says the disk is full.
TEST(BatchTest, AFileSizeLimitLeavesWholeItemsOnly) {
  const std::string quiet = Interactive(941).files["0941_02.txt"];
  std::vector<size_t> ends;
  size_t end = 0;
  // Running totals of the write sizes: writes of 5, 10 and 3 bytes would give 5, 15 and 18. They
  // come out in rising order, which the binary search below relies on.
  for (size_t size : WriteSizesOf(quiet)) ends.push_back(end += size);
  for (rlim_t limit : {80'896, 5'000, 123'457, 1'000}) {
    char pattern[] = "/tmp/periodos_limit_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    // The working folder and the size limit belong to the whole process, so they are changed in a
    // child and the other tests keep theirs. Code 9 tells a failed chdir from the expected status
    // 1.
    int code = ExitCodeInChild([&] {
      if (chdir(folder.c_str()) != 0) return 9;
      rlimit size_limit{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size_limit);
      RealDisk disk;
      FakeInterrupts interrupts;
      Files files(disk, interrupts);
      FakeClock clock;
      OutputPipe said;
      StatusLine status(said.fd(), false, clock);
      auto expander = std::make_unique<Expander>();
      return RunBatch({941}, {files, interrupts, status}, *expander, false).status;
    });
    EXPECT_EQ(code, Ending::kFailed) << limit;
    std::ifstream in(folder + "/0941_02.txt", std::ios::binary);
    std::string cut((std::istreambuf_iterator<char>(in)), {});
    EXPECT_LE(cut.size(), limit);
    EXPECT_EQ(quiet.compare(0, cut.size(), cut), 0) << limit;
    // The total 0 is not among the ends, so a file left empty fails as well; even the limit of
    // 1000 bytes must let one item through.
    EXPECT_TRUE(std::binary_search(ends.begin(), ends.end(), cut.size()))
        << limit << " leaves " << cut.size() << " bytes, inside an item";
    std::filesystem::remove_all(folder);
  }
}

TEST(BatchTest, CtrlCEndsBetweenTwoItems) {
  Batch batch;
  // The break arrives after a fixed number of looks for one, so the run stops at the same place
  // each time.
  batch.interrupts.break_after_looks = 40;
  EXPECT_EQ(batch.Run({7}).signal, SIGINT);
  EXPECT_EQ(batch.disk.OpenHandles(), 0);
  FakeDisk quiet = Interactive(7);
  size_t records = 0;
  for (const auto& [name, bytes] : batch.disk.files) {
    ASSERT_EQ(quiet.files[name].compare(0, bytes.size(), bytes), 0) << name;
    if (!bytes.empty()) {
      ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;  // whole lines
    }
    records += bytes.size();
  }
  // Without this, a run that stopped before writing anything would pass the checks in the loop.
  EXPECT_GT(records, 0u);
  EXPECT_NE(batch.Said().find("periodos: stopped in 0007_"), std::string::npos);
}

TEST(StatusLineTest, RedrawsInPlaceOnATerminalOnly) {
  for (bool terminal : {false, true}) {
    Batch batch;
    StatusLine status(batch.said.fd(), terminal, batch.clock);
    status.Show("a");
    status.Show("b");  // too soon after "a"
    // A tenth of a second on the fake clock is enough for the next Show to be drawn.
    batch.clock.now_ += 100'000'000;
    status.Show("c");
    status.Say("done");
    status.Say("again");
    // On a terminal each drawing first returns to the margin and erases the line. "again" has no
    // such prefix, since "done" ended its line and left nothing to erase. Off a terminal, Show
    // writes nothing.
    EXPECT_EQ(batch.Said(), terminal ? "\r\x1b[Ka\r\x1b[Kc\r\x1b[Kdone\nagain\n" : "done\nagain\n");
  }
}

TEST(StatusLineTest, IsCutToANarrowTerminal) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.MakeRaw();
  // One column stays free: 20 columns show the first 19 characters, "periodos: 9967, bas", while
  // at 80 the line of 38 fits whole.
  for (unsigned short columns : {20, 80}) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    ioctl(pty.terminal, TIOCSWINSZ, &size);
    FakeClock clock;
    StatusLine status(pty.terminal, true, clock);
    const std::string line = "periodos: 9967, base 2: 1234/9967 (1%)";
    status.Show(line);
    char buffer[256];
    ssize_t length = read(pty.master, buffer, sizeof buffer);
    // A failed read returns -1; taken as 0, it gives an empty string and a plain mismatch instead
    // of a huge length.
    EXPECT_EQ(std::string(buffer, std::max<ssize_t>(length, 0)),
              "\r\x1b[K" + line.substr(0, columns - 1))
        << columns;
  }
}

// A Greek line on a narrow terminal keeps every character that fits and ends on a whole letter.
TEST(StatusLineTest, AGreekLineIsCutByCharacters) {
  // Copied into a string, because a later setlocale call may overwrite the text that the pointer
  // refers to.
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.MakeRaw();
  const std::string line = "periodos: 9967, βάση 10: 1234/9967 (95%)";  // 40 characters
  // At 18 columns 17 characters fit, the last being β. It takes two bytes in UTF-8, so a cut after
  // 17 bytes would split it. At 40 columns only the closing bracket is lost, and from 41 on the
  // line is whole.
  struct Case {
    unsigned short columns;
    std::string shown;
  } cases[] = {
      {18, "periodos: 9967, β"},
      {22, "periodos: 9967, βάση "},
      {40, "periodos: 9967, βάση 10: 1234/9967 (95%"},
      {41, line},
      {80, line},
  };
  for (const Case& c : cases) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = c.columns;
    ioctl(pty.terminal, TIOCSWINSZ, &size);
    FakeClock clock;
    StatusLine status(pty.terminal, true, clock);
    status.Show(line);
    char buffer[256];
    ssize_t length = read(pty.master, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, std::max<ssize_t>(length, 0)), "\r\x1b[K" + c.shown) << c.columns;
  }
  // The locale is shared by the whole process, so the tests that run later get the earlier one
  // back.
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
}  // namespace periodos
