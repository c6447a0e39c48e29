/*
 * Plays the interactive run on a FakeMachine with scripted keys, an in-memory disk and a display
 * that keeps a frame for each wait for a key. The expected frames are picked by index, so a screen
 * that waits once more or once less shifts every later index. OneBase leaves the screens out and
 * drives NumeratorLoop and RecordWriter directly, which gives the bytes of a single result file.
 * Those bytes are checked against fixtures, against written-out lines and against ModelFile, which
 * builds the same file in another way.
 */
#include "driver/run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "console/fakes.h"
#include "engine/number_model.h"
#include "engine/numerator_loop.h"
#include "output/record.h"
#include "output/result_file.h"

namespace periodos {
namespace {

// Enter at the title and theory screens, the denominator, then Enter after each base.
std::string KeysFor(int denominator, int bases = 9) {
  // For 7 this gives four keys, and each is one wait: title, theory, the digit and its Enter. The
  // waits after the bases therefore start at prompts[4].
  std::string keys = "\r\r" + std::to_string(denominator) + "\r";
  for (int i = 0; i < bases; ++i) keys += "\r";
  return keys;
}

Ending Play(FakeMachine& machine) {
  auto expander = std::make_unique<Expander>();
  return RunInteractive({machine.console, machine.files, machine.interrupts}, *expander);
}

std::string Fixture(const std::string& name) {
  // Binary mode keeps the "\r\n" line ends, which the comparison byte for byte depends on.
  std::ifstream in(std::string(PERIODOS_SOURCE_DIR) + "/output/testdata/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each line is stored without its "\r\n", and start moves past both characters, so a blank line
  // becomes an empty string. At the end start must equal the file size, or the last line was cut
  // short.
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(file.substr(start, end - start));
  }
  EXPECT_EQ(start, file.size()) << "bytes after the last line end";
  return lines;
}

// Ends the walk once a fraction is done, when it hears that fraction's end last.
struct StopAfter : FractionSink {
  struct Stop {};
  explicit StopAfter(int last_numerator) : last(last_numerator) {}
  void FractionDone(int numerator, const Expansion&, int) override {
    // Numerators start at 1, so the default of -1 in OneBase never matches and the walk runs to
    // its end.
    if (numerator == last) throw Stop{};
  }
  int last;
};

// The result file of one base, written through the run's own records, up to `last_numerator`.
std::string OneBase(int denominator, int base, int last_numerator = -1) {
  FakeMachine machine;
  WrittenFiles written;
  auto expander = std::make_unique<Expander>();
  std::string name = MakeResultFileName(denominator, base);
  // No results-present test is made here, so an empty lock is handed over.
  ResultFile file = BeginResultFile(machine.files, written, name, base, {});
  RecordWriter records(file, denominator);
  StopAfter stop(last_numerator);
  try {
    // stop stands first because the end of a fraction is told from the last sink to the first:
    // records finishes the record before stop throws. In the other order the last record would
    // lose its end.
    NumeratorLoop(*expander, machine.interrupts, denominator, base, {&stop, &records});
  } catch (const StopAfter::Stop&) {
  }
  // Reached after a full walk and after Stop alike, so the file is closed before its bytes are
  // read.
  file.Close();
  return machine.disk.files[name];
}

TEST(RunTest, WorkedResultFilesByteForByte) {
  EXPECT_EQ(OneBase(7, 10), Fixture("0007_10.txt"));
  EXPECT_EQ(OneBase(6, 10), Fixture("0006_10.txt"));
}

TEST(RunTest, WholeRunWritesNineFilesAndEndsWithTElos) {
  FakeMachine machine(KeysFor(7));
  Ending ending = Play(machine);
  EXPECT_EQ(ending.status, Ending::kDone);
  EXPECT_EQ(ending.signal, 0);
  ASSERT_EQ(machine.disk.files.size(), 9u);
  for (int base = 2; base <= 10; ++base) {
    // The heading and six records of at least five lines each (blank, fraction, period, caption,
    // digits) make 31 lines.
    EXPECT_EQ(Lines(machine.disk.files[MakeResultFileName(7, base)]).size() > 30, true) << base;
  }
  EXPECT_EQ(machine.disk.files["0007_10.txt"], Fixture("0007_10.txt"));
  // One file at a time, open twice while it is written: as the result file, and as the open
  // file of its results-present test, which holds its lock.
  EXPECT_EQ(machine.disk.most_files_open, 1);
  EXPECT_EQ(machine.disk.most_open, 2);
  EXPECT_EQ(machine.disk.truncations, 0);
  const Screen& screen = machine.console.screen();
  // "TElos" is written on the bottom row, 24, and the line end after it scrolls it up to 23.
  EXPECT_EQ(Trimmed(screen, 23), "TElos");
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_TRUE(machine.display.finished);
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
}

TEST(RunTest, EndOfTheFirstBaseAsShown) {
  FakeMachine machine(KeysFor(7));
  Play(machine);
  // Frames that waited for a key: title, theory, the two keys of the entry, then each base.
  const Screen& first_base = machine.display.prompts[4];
  const char* rows[] = {
      "DVse ton paronomastH (apO 3 mExri 9999) ? 7",
      " 1 / 7 =...  PlHuos chfIvn periOdoy 3",
      " 2 / 7 =...  PlHuos chfIvn periOdoy 3",
      " 3 / 7 =...  PlHuos chfIvn periOdoy 3",
      " 4 / 7 =...  PlHuos chfIvn periOdoy 3",
      " 5 / 7 =...  PlHuos chfIvn periOdoy 3",
      " 6 / 7 =...  PlHuos chfIvn periOdoy 3",
      "",
      "",
      "Ta apotelEsmata Exoyn breueI kai brIskontai",
      "sto arxeIo me Onoma 0007_02.txt",
      "",
      "",
      "PAthse ENTER gia synExish ?",
  };
  // The 14 rows fill the screen from row 11 down to the last row, 24.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Trimmed(first_base, 11 + i), rows[i]) << 11 + i;
  // Trimmed drops the blanks at the right, so this looks at the raw row to see that nothing
  // follows the number.
  EXPECT_EQ(first_base.Row(12).substr(0, 39), " 1 / 7 =...  PlHuos chfIvn periOdoy 3  ");
  EXPECT_EQ(first_base.row(), 24);
  // "PAthse ENTER gia synExish ? " has 28 characters, which leaves the cursor in column 29.
  EXPECT_EQ(first_base.column(), 29);
  const Screen& last_base = machine.display.prompts[12];
  EXPECT_EQ(Trimmed(last_base, 21), "sto arxeIo me Onoma 0007_10.txt");
  EXPECT_EQ(Trimmed(last_base, 17), " 6 / 7 =...  PlHuos chfIvn periOdoy 6");
}

TEST(RunTest, SmallestDenominatorWorksTwoNumeratorsPerBase) {
  FakeMachine machine(KeysFor(3));
  EXPECT_EQ(Play(machine).status, Ending::kDone);
  EXPECT_EQ(machine.display.prompts.size(), 4u + 9u);
  // In base 2, 1/3 is 0.(01) and 2/3 is 0.(10). The digits 10 are the period 01 read from its
  // second digit, hence position 2.
  EXPECT_EQ(machine.disk.files["0003_02.txt"],
            "BaSH ARiUMHSHS: 2 \r\n"
            "\r\nKLaSMA =    1/   3\r\nPlHuos cvfIvn periOdoy    2\r\n"
            "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :\r\n01\r\n"
            "\r\nKLaSMA =    2/   3\r\nPlHuos cvfIvn periOdoy    2\r\n"
            "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :\r\n10\r\n"
            "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh 2 \r\n"
            "ths periOdoy toy 1oy klAsmatos\r\n");
}

TEST(RunTest, RecordEdgeCases) {
  // Terminating 1/B: no record of the file names a position.
  EXPECT_EQ(OneBase(8, 2).find("uEsh"), std::string::npos);
  EXPECT_EQ(OneBase(16, 2).find("uEsh"), std::string::npos);
  EXPECT_EQ(OneBase(5, 10).find("uEsh"), std::string::npos);

  std::vector<std::string> six = Lines(OneBase(6, 2));
  // 3/6 terminates and still matches the period 01 of 1/6 from position 2.
  EXPECT_EQ(six[15], "PlHuos chfIvn periOdoy    1");
  EXPECT_EQ(six[17], "10");
  EXPECT_EQ(six[18], "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh 2 ");

  // 1/12 is 0.08(3) in base 10: three digits are written, though the period is only 1 long.
  std::vector<std::string> twelve = Lines(OneBase(12, 10));
  EXPECT_EQ(twelve[5], "083");  // digits before the period
  EXPECT_EQ(twelve[3], "PlHuos cvfIvn periOdoy    1");

  std::vector<std::string> wide = Lines(OneBase(1001, 2));
  // The last record has no position lines, so after its fraction come only the period, the caption
  // and the digits: the fraction is fourth from the end.
  EXPECT_EQ(wide[wide.size() - 4], "KLaSMA = 1000/1001");

  // Stopped after 2/941: the heading, five lines for 1/941 and seven for 2/941, position included,
  // make the 13 lines checked below.
  std::vector<std::string> seven = Lines(OneBase(941, 7, 2));
  EXPECT_EQ(seven[2], "KLaSMA =    1/ 941");
  EXPECT_EQ(seven[3], "PlHuos cvfIvn periOdoy  940");
  EXPECT_EQ(seven[5].size(), 940u);
  EXPECT_EQ(seven[11], "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh 702 ");
  EXPECT_EQ(seven.size(), 13u);

  // Stopped after 1/9967, whose period already has the greatest possible length, 9967 - 1 digits.
  std::vector<std::string> long_line = Lines(OneBase(9967, 10, 1));
  EXPECT_EQ(long_line[3], "PlHuos cvfIvn periOdoy 9966");
  EXPECT_EQ(long_line[5].size(), 9966u);
  EXPECT_EQ(long_line[5].substr(0, 8), "00010033");
}

// A second model of a result file, built from number theory and string search.
std::string ModelFile(int denominator, int base) {
  std::ostringstream out;
  out << "BaSH ARiUMHSHS: " << base << " \r\n";
  ModelledFraction first = ModelFraction(1, denominator, base);
  // Cuts off the digits before the period: 1/6 in base 10 has the digits 16 and the period length
  // 1, which leaves "6". When 1/B terminates the period length is 0 and the string is empty.
  std::string period = first.digits.substr(first.digits.size() - first.period);
  // Written twice, the period contains each of its rotations as a substring. For 1/7 in base 10
  // the text is 142857142857, and the digits 285714 of 2/7 are found at index 2, which is position
  // 3.
  std::string twice = period + period;
  for (int n = 1; n < denominator; ++n) {
    ModelledFraction model = ModelFraction(n, denominator, base);
    char fraction[32];
    snprintf(fraction, sizeof fraction, "KLaSMA = %4d/%4d", n, denominator);
    out << "\r\n" << fraction << "\r\n";
    // The model gives a terminating fraction the period 0, while the file shows 1 for it.
    if (model.period == 0) {
      out << "PlHuos chfIvn periOdoy    1\r\n";
    } else {
      char line[40];
      snprintf(line, sizeof line, "PlHuos cvfIvn periOdoy %4d", model.period);
      out << line << "\r\n";
    }
    out << "AKOLOYUOyN TA METa THN YPODIASTOLh CHFiA :\r\n" << model.digits << "\r\n";
    // Only digits exactly as long as the period can be a rotation of it. An empty period ends here
    // too, so a terminating 1/B yields no positions. A terminating fraction can still pass by its
    // length, as 3/6 in base 2 does with 10.
    if (n == 1 || model.digits.size() != period.size()) continue;
    size_t found = twice.find(model.digits);
    // Equal length is not enough: in base 10 the period of 1/13 is 076923, and 153846 of 2/13 is
    // no rotation of it.
    if (found == std::string::npos || found >= period.size()) continue;
    out << "H perIodos aytoY toy klAsmatos arxIzei apO th uEsh " << found + 1 << " \r\n"
        << "ths periOdoy toy 1oy klAsmatos\r\n";
  }
  return out.str();
}

TEST(RunTest, FilesAgreeWithASecondModel) {
  // The list mixes denominators whose fractions terminate in some bases, such as 64 and 625, with
  // primes such as 97 and products such as 210 and 360, so that records with and without digits
  // before the period occur.
  for (int denominator :
       {3,  4,  6,  7,  8,  9,   12,  13,  14,  17,  20,  21,  25,  28,  36,  49,
        60, 64, 81, 97, 98, 100, 125, 143, 210, 243, 256, 343, 360, 512, 625, 729}) {
    for (int base = 2; base <= 10; ++base) {
      ASSERT_EQ(OneBase(denominator, base), ModelFile(denominator, base))
          << denominator << " base " << base;
    }
  }
}

TEST(RunTest, ResultsPresentRestartsFromACleanTitleScreen) {
  // The keys follow three runs: 7 through bases 2 to 4 and an Enter for the report at base 5, then
  // 7 again with an Enter for the report at base 2, then 3 to the end.
  FakeMachine machine(KeysFor(7, 3) + "\r" + "\r\r7\r" + "\r" + "\r\r3\r" +
                      KeysFor(3, 9).substr(3));
  machine.disk.files["0007_05.txt"] = "x";
  Ending ending = Play(machine);
  EXPECT_EQ(ending.status, Ending::kDone);
  // The first run wrote bases 2 to 4 in full and left the base-5 file alone.
  EXPECT_EQ(machine.disk.files["0007_05.txt"], "x");
  for (int base = 2; base <= 4; ++base) {
    EXPECT_GT(machine.disk.files[MakeResultFileName(7, base)].size(), 100u) << base;
  }
  // count is used because operator[] would add the missing name to the map and upset the number of
  // files checked below.
  EXPECT_FALSE(machine.disk.files.count("0007_06.txt"));
  // After the report of base 5 the screen starts again with the title.
  const Screen& report = machine.display.prompts[7];
  EXPECT_EQ(Trimmed(report, 24), "PAthse ENTER gia trEjimo apO thn arxH ?");
  EXPECT_EQ(Trimmed(report, 20), "Ta apotelEsmata aytA Exoyn breueI kai brIskontai");
  const Screen& title = machine.display.prompts[8];
  EXPECT_EQ(Trimmed(title, 4), "ELLHNIKo ALFaBHTO: ABGDEZHUIKLMNJOPRSTYFXCV");
  EXPECT_EQ(Trimmed(title, 1), "");
  EXPECT_EQ(Trimmed(title, 24), "");
  // The second run for 7 stops at base 2, whose file is no longer empty.
  const Screen& second_report = machine.display.prompts[12];
  EXPECT_EQ(Trimmed(second_report, 17), "DVse ton paronomastH (apO 3 mExri 9999) ? 7");
  EXPECT_EQ(Trimmed(second_report, 20), "Ta apotelEsmata aytA Exoyn breueI kai brIskontai");
  EXPECT_EQ(Trimmed(second_report, 21), "se arxeIa");
  EXPECT_EQ(Trimmed(second_report, 24), "PAthse ENTER gia trEjimo apO thn arxH ?");
  // A third run with another denominator goes through.
  EXPECT_EQ(machine.disk.files.size(), 4u + 9u);
  EXPECT_EQ(Trimmed(machine.console.screen(), 23), "TElos");
}

TEST(RunTest, AFileOfAnotherRunOrOfAnotherNameIsResultsPresent) {
  struct Case {
    const char* what;
    int prompt;  // the wait of the results-present report
  } cases[] = {{"held by another run", 4}, {"base 3 a link to base 2", 5}};
  for (const Case& c : cases) {
    // After the entry there are two more Enters. They get past the report in both cases, and the
    // keys then run out on the opening screens of the restart, hence kInputEnded.
    FakeMachine machine(KeysFor(7, 1) + "\r");
    std::string what = c.what;
    if (what == "held by another run") {
      // An empty file alone would be rewritten, so it is the holding by another run that makes it
      // count as present.
      machine.disk.files["0007_02.txt"] = "";
      machine.disk.held_elsewhere = {"0007_02.txt"};
    } else {
      // Base 2 is written first; the name for base 3 then leads to that same, no longer empty
      // file. The report comes one wait later than in the other case.
      machine.disk.links["0007_03.txt"] = "0007_02.txt";
    }
    EXPECT_EQ(Play(machine).status, Ending::kInputEnded) << c.what;
    const Screen& report = machine.display.prompts.at(c.prompt);
    EXPECT_EQ(Trimmed(report, 24), "PAthse ENTER gia trEjimo apO thn arxH ?") << c.what;
    EXPECT_EQ(Trimmed(report, 20), "Ta apotelEsmata aytA Exoyn breueI kai brIskontai") << c.what;
    // Nothing of the other run's file, or of base 2 written under the name of base 3, is lost.
    std::string base_2 = what == "held by another run" ? "" : OneBase(7, 2);
    // The held file must still be empty, and the linked one must still have the full text of base
    // 2.
    EXPECT_EQ(machine.disk.files["0007_02.txt"], base_2) << c.what;
    EXPECT_EQ(machine.disk.OpenHandles(), 0) << c.what;
  }
}

TEST(RunTest, EmptyResultFileIsRewritten) {
  FakeMachine machine(KeysFor(7));
  machine.disk.files["0007_10.txt"] = "";
  EXPECT_EQ(Play(machine).status, Ending::kDone);
  EXPECT_EQ(machine.disk.files["0007_10.txt"], Fixture("0007_10.txt"));
}

TEST(RunTest, FullDiskStopsWithTheReportAndKeepsWhatWasWritten) {
  FakeMachine machine(KeysFor(7));
  machine.disk.fail_after_writes = 25;
  Ending ending = Play(machine);
  EXPECT_EQ(ending.status, Ending::kFailed);
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
  EXPECT_TRUE(machine.display.finished);
  // Every item before the failed one is in the file: up to the period line of 2/7.
  std::vector<std::string> lines = Lines(machine.disk.files["0007_02.txt"]);
  // The heading, the five lines of 1/7, and then the blank line, the fraction and the period of
  // 2/7.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8], "PlHuos cvfIvn periOdoy    3");
  const Screen& screen = machine.console.screen();
  int row = screen.row();
  EXPECT_EQ(Trimmed(screen, row), "Error 61  at pgm-ctr: 104");
  EXPECT_EQ(Trimmed(screen, row - 1), "");
  // The progress line of 2/7 is complete although its record is not, because the screen hears the
  // end of a fraction before the file does.
  EXPECT_EQ(Trimmed(screen, row - 2), " 2 / 7 =...  PlHuos chfIvn periOdoy 3");
}

TEST(RunTest, UnwritableResultNameStopsWithItsCode) {
  FakeMachine machine(KeysFor(7));
  // Base 2 is the first file of the run, so the run stops at its first attempt to open one.
  machine.disk.open_errors["0007_02.txt"] = EISDIR;
  EXPECT_EQ(Play(machine).status, Ending::kFailed);
  EXPECT_EQ(Trimmed(machine.console.screen(), machine.console.screen().row()),
            "Error 75  at pgm-ctr: 101");
}

TEST(RunTest, BreakEndsTheRunWithoutAMessage) {
  FakeMachine machine(KeysFor(7) + "typed ahead");
  machine.interrupts.break_requested = true;
  Ending ending = Play(machine);
  EXPECT_EQ(ending.signal, SIGINT);
  EXPECT_TRUE(machine.display.finished);
  // The title screen's first item already ends the run: nothing is shown, nothing written.
  EXPECT_EQ(machine.console.screen().LastUsedRow(), 0);
  EXPECT_TRUE(machine.disk.files.empty());
  EXPECT_EQ(machine.bytes.Read(kForever), ByteSource::kEnded);  // type-ahead discarded
}

TEST(RunTest, BreakAtTheEntryEndsTheRunBeforeAnyFileIsMade) {
  FakeMachine machine(KeysFor(7));
  machine.display.at_prompt = [&](const Screen& screen) {
    // Holds at both waits of the entry, before the digit and before its Enter, so the flag is set
    // while the denominator is being typed.
    if (Trimmed(screen, screen.row()).starts_with("DVse ton")) {
      machine.interrupts.break_requested = true;
    }
  };
  EXPECT_EQ(Play(machine).signal, SIGINT);
  EXPECT_TRUE(machine.disk.files.empty());
  const Screen& screen = machine.console.screen();
  // The entry line was finished first: the 7 stands on it, and the cursor is on the empty row
  // below when the run ends.
  EXPECT_EQ(Trimmed(screen, screen.row() - 1), "DVse ton paronomastH (apO 3 mExri 9999) ? 7");
  EXPECT_EQ(Trimmed(screen, screen.row()), "");
}

TEST(RunTest, InputThatEndsEarlyEndsTheRun) {
  // Title, theory, the digit, its Enter and one Enter after base 2; the keys run out at the wait
  // after base 3.
  FakeMachine machine("\r\r7\r\r");
  Ending ending = Play(machine);
  EXPECT_EQ(ending.status, Ending::kInputEnded);
  EXPECT_EQ(ending.said, "periodos: the input ended before the run was complete\n");
  EXPECT_EQ(machine.disk.OpenHandles(), 0);
  EXPECT_EQ(machine.disk.files.size(), 2u);  // the second base's file is complete, too
  EXPECT_EQ(Trimmed(machine.console.screen(), 24), "PAthse ENTER gia synExish ?");
}

TEST(ResultsPresentTest, ReportShowsTheMessageAndWaits) {
  // Seven letters and an Enter are eight keys, each with its own wait, hence the eight frames
  // below. The letters do not end the wait; only Enter does.
  FakeMachine machine("ignored\r");
  machine.console.PrintText("DVse ton paronomastH (apO 3 mExri 9999) ? 7");
  machine.console.EndLine();
  ReportResultsPresent(machine.console);
  ASSERT_EQ(machine.display.prompts.size(), 8u);
  const Screen& waiting = machine.display.prompts[0];
  const char* rows[] = {"DVse ton paronomastH (apO 3 mExri 9999) ? 7",
                        "",
                        "",
                        "Ta apotelEsmata aytA Exoyn breueI kai brIskontai",
                        "se arxeIa",
                        "",
                        "",
                        "PAthse ENTER gia trEjimo apO thn arxH ?"};
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Trimmed(waiting, row), rows[row - 1]) << row;
  EXPECT_EQ(waiting.Row(8).substr(38, 2), "? ");
  // The prompt with its "? " has 40 characters, so the cursor waits in column 41; the Enter then
  // moves it to row 9.
  EXPECT_EQ(waiting.column(), 41);
  EXPECT_EQ(machine.console.screen().row(), 9);
}

}  // namespace
}  // namespace periodos
