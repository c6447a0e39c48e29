/*
 * Checks the summary against the result files of an interactive run, against a number-theory
 * model, and against tables and spreadsheet rows written out here. ReadOffFile rebuilds the counts
 * from the text of a file without using the tally, so the two sides are reached in different ways.
 * The output tests run RunSummary in a child process whose write waits on a full pipe and signal
 * it there; they then compare how the child ended and, after a resize, what came through.
 */
#include "driver/summary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

#include "console/fakes.h"
#include "driver/run.h"
#include "engine/number_model.h"
#include "output/result_file.h"
#include "output/summary_table.h"
#include "system/signals.h"

namespace periodos {
namespace {

// The summary of one base read off its result file, cycles told apart by their digits.
BaseSummary ReadOffFile(const std::string& file, int base) {
  // The rotations and other_cycles are not filled in here, and AgreesWithTheResultFiles leaves
  // them out of its comparison.
  BaseSummary summary;
  summary.base = base;
  std::istringstream in(file);
  std::map<int, std::set<std::string>> cycles;
  std::string line;
  int numerator = 0;
  int length = 0;
  bool terminating = false;
  while (std::getline(in, line)) {
    line.pop_back();  // the CR
    if (line.rfind("KLaSMA = ", 0) == 0) {
      // The numerator is counted, not read, so the fractions must stand in the file in order from
      // 1/B.
      ++numerator;
      // A fraction takes four lines, read here in turn: its name, its kind with the length, a
      // heading and the digits. One line more or less would shift all that follow.
      std::getline(in, line);
      terminating = line.rfind("PlHuos chfIvn", 0) == 0;
      // The length starts at offset 23, and stoi stops at the first character that is no digit, so
      // the CR still on this line does not matter.
      length = terminating ? 0 : std::stoi(line.substr(23));
      std::getline(in, line);  // the heading
      std::getline(in, line);
      // The period is cut from the end of the line, so the CR has to go first.
      line.pop_back();
      if (terminating) {
        ++summary.terminating;
        continue;
      }
      ++summary.period_lengths[length];
      std::string period = line.substr(line.size() - length);
      if (numerator == 1) {
        summary.first_period_length = length;
        summary.first_period = period;
      }
      // The period is the last `length` characters. Digits before it do not repeat, which makes
      // the fraction mixed and keeps it out of the cycles.
      if (line.size() > static_cast<size_t>(length)) {
        ++summary.mixed;
        continue;
      }
      ++summary.purely_periodic;
      // Fractions on the same cycle have rotated periods, so one spelling must stand for all. For
      // 7 in base 10, 142857 and 428571 both become 142857 and count once; for 13, 076923 and
      // 153846 stay apart and make two cycles.
      std::string smallest = period;  // the cycle, by its smallest rotation
      for (int i = 1; i < length; ++i) {
        smallest = std::min(smallest, period.substr(i) + period.substr(0, i));
      }
      cycles[length].insert(smallest);
    } else if (line.rfind("H perIodos", 0) == 0) {
      ++summary.position_lines;
    }
  }
  for (const auto& [cycle_length, set] : cycles) {
    summary.cycles[cycle_length] = static_cast<int>(set.size());
  }
  return summary;
}

TEST(SummaryTest, AgreesWithTheResultFiles) {
  for (int denominator : {3, 7, 12, 13, 36, 97, 250}) {
    // The first two Enters answer the waits of the title and the theory page; the denominator
    // comes after them.
    FakeMachine machine("\r\r" + std::to_string(denominator) + "\r" + std::string(9, '\r'));
    auto expander = std::make_unique<Expander>();
    ASSERT_EQ(
        RunInteractive({machine.console, machine.files, machine.interrupts}, *expander).status,
        Ending::kDone);
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      // The expander has just been through the whole run and goes on from base to base, so state
      // left by an earlier walk would show as a difference.
      BaseSummary summary = SummarizeBase(*expander, machine.interrupts, denominator, base);
      BaseSummary read =
          ReadOffFile(machine.disk.files[MakeResultFileName(denominator, base)], base);
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      EXPECT_EQ(summary.first_period_length, read.first_period_length) << name;
      EXPECT_EQ(summary.first_period, read.first_period) << name;
      EXPECT_EQ(summary.position_lines, read.position_lines) << name;
      EXPECT_EQ(summary.terminating, read.terminating) << name;
      EXPECT_EQ(summary.mixed, read.mixed) << name;
      EXPECT_EQ(summary.purely_periodic, read.purely_periodic) << name;
      EXPECT_EQ(summary.period_lengths, read.period_lengths) << name;
      EXPECT_EQ(summary.cycles, read.cycles) << name;
    }
  }
}

// The counts part the B - 1 fractions, and number theory agrees with them, the cycles and the
// true rotations included, for every denominator in every base.
TEST(SummaryTest, CountsAgreeWithNumberTheoryForEveryDenominator) {
  // One expander serves every walk, so no summary may depend on the one before.
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  for (int denominator = 3; denominator <= 9999; ++denominator) {
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      BaseSummary summary = SummarizeBase(*expander, interrupts, denominator, base);
      ModelledBase model = ModelBase(denominator, base);
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      // ASSERT ends the test at the first mismatch, with the denominator and base in its message,
      // instead of reporting thousands.
      ASSERT_EQ(summary.terminating + summary.mixed + summary.purely_periodic, denominator - 1)
          << name;
      // 1/B is neither a rotation of itself nor on another cycle, so it is added apart. For 7 in
      // base 10 that is 6 = 5 + 0 + 1; in base 7 all six fractions terminate and both sides are 0.
      bool one = std::gcd(denominator, base) == 1;  // 1/B is purely periodic
      ASSERT_EQ(summary.purely_periodic, summary.rotations + summary.other_cycles + one) << name;
      ASSERT_EQ(summary.terminating, model.terminating) << name;
      ASSERT_EQ(summary.mixed, model.mixed) << name;
      ASSERT_EQ(summary.purely_periodic, model.purely_periodic) << name;
      ASSERT_EQ(summary.rotations, model.rotations) << name;
      ASSERT_EQ(summary.other_cycles, model.other_cycles) << name;
      ASSERT_EQ(summary.cycles, model.cycles) << name;
    }
  }
}

TEST(SummaryTest, CtrlCEndsBetweenTwoFractions) {
  FakeInterrupts interrupts;
  // 941 has 940 fractions, so a break after five looks falls well inside the walk. SummarizeBase
  // lets the exception through to its caller.
  interrupts.break_after_looks = 5;
  auto expander = std::make_unique<Expander>();
  EXPECT_THROW(SummarizeBase(*expander, interrupts, 941, 10), CtrlBreak);
}

TEST(SummaryTest, ARowForEachBaseAskedFor) {
  FakeInterrupts interrupts;
  OutputPipe out;
  // Base 10 is asked for before base 2, and the rows must keep that order.
  EXPECT_EQ(RunSummary({7, 13}, {10, 2}, SummaryFormat::kTable, interrupts, out.fd()).status,
            Ending::kDone);
  std::string table = out.Text();
  size_t thirteen = table.find("\nB = 13:");
  ASSERT_NE(thirteen, std::string::npos) << table;
  // Searching from the start and again from the second heading covers the tables of both
  // denominators.
  for (size_t from : {size_t{0}, thirteen}) {
    size_t ten = table.find("\n  10  6: ", from);
    size_t two = table.find("\n   2  ", from);
    EXPECT_LT(ten, two) << table;
    EXPECT_EQ(table.find("\n   3  ", from), std::string::npos) << table;
  }
}

// The summary of 7 into a pipe whose reader waits: `meanwhile` signals the child while its
// write waits. What the reader got once the child ended, and how it ended (0: done, the
// signal's number when one ended it, -1 otherwise).
std::pair<std::string, int> SummaryIntoAWaitingPipe(const std::function<void(pid_t)>& meanwhile) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  // The pipe is full: the first write waits for the reader.
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  // Single bytes go in until the pipe takes no more, and their count tells how much filler to cut
  // from the received text.
  size_t filled = 0;
  while (write(fds[1], "x", 1) == 1) ++filled;
  // The descriptor must block again, or a write to the full pipe would return at once instead of
  // waiting.
  fcntl(fds[1], F_SETFL, 0);
  std::string received;
  int code = ExitCodeInChild(
      [&] {
        close(fds[0]);
        SignalInterrupts interrupts;
        Ending ending = RunSummary({7, 13, 97}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, SummaryFormat::kTable,
                                   interrupts, fds[1]);
        // A signal's number serves as the exit code, and 100 marks an ending that is neither a
        // signal nor a success without a message.
        if (ending.signal) return ending.signal;
        return ending.status == Ending::kDone && ending.said.empty() ? 0 : 100;
      },
      [&](pid_t child) {
        // While the parent held this end open, read would not report the end of the data, and the
        // loop below would wait for ever.
        close(fds[1]);
        usleep(200'000);  // the child's write waits by now
        meanwhile(child);
        char buffer[4096];
        // Reading starts only after `meanwhile`, so the signals find the pipe still full.
        for (ssize_t length; (length = read(fds[0], buffer, sizeof buffer)) > 0;) {
          received.append(buffer, length);
        }
        close(fds[0]);
      });
  // The filler went in first and comes out first.
  return {received.substr(filled), code};
}

// Each resize signal may interrupt the waiting write, yet the text must arrive whole, with nothing
// dropped or repeated.
TEST(SummaryTest, AResizeWhileTheOutputWaitsLosesNothing) {
  auto [received, code] = SummaryIntoAWaitingPipe([](pid_t child) {
    for (int i = 0; i < 3; ++i) {
      kill(child, SIGWINCH);
      usleep(20'000);
    }
  });
  EXPECT_EQ(code, 0);
  FakeInterrupts interrupts;
  auto expander = std::make_unique<Expander>();
  // The expected text is put together as RunSummary lays it out: a blank line between tables, none
  // before the first, and the note last.
  std::string all;
  for (int denominator : {7, 13, 97}) {
    std::vector<BaseSummary> bases;
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      bases.push_back(SummarizeBase(*expander, interrupts, denominator, base));
    }
    all += (all.empty() ? "" : "\n") + SummaryTable(denominator, bases);
  }
  EXPECT_EQ(received, all + "\n" + SummaryNote());
}

TEST(SummaryTest, TerminationWhileTheOutputWaitsEndsItByItsSignal) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    auto [received, code] =
        SummaryIntoAWaitingPipe([&](pid_t child) { kill(child, signal_number); });
    // A run that ignored the signal would finish once the reader empties the pipe, and give 0
    // here.
    EXPECT_EQ(code, signal_number);
  }
}

TEST(SummaryTableTest, ShowsSevenAndThirteenAtAGlance) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  // In base 10 the other five numerators of 7 rotate the period of 1/7, which makes one cycle; in
  // base 7 each n/7 ends after a single digit.
  std::string seven = SummaryTable(
      7, {SummarizeBase(*expander, interrupts, 7, 10), SummarizeBase(*expander, interrupts, 7, 7)});
  EXPECT_EQ(seven,
            "B = 7: the fractions n/7, n = 1 to 6\n"
            "\n"
            "                     termi-           purely  rota-   other  position\n"
            "base  period of 1/7  nating  mixed  periodic  tions  cycles     lines\n"
            "  10  6: 142857           0      0         6      5       0         5\n"
            "   7  no period           6      0         0      0       0         0\n"
            "\n"
            "base  cycles  period lengths (fractions)\n"
            "  10  1 of 6  6 (6)\n"
            "   7  -       -\n");
  // The 12 fractions fall on two cycles of six: 1/13 with its 5 rotations, and 6 on the other.
  std::string thirteen = SummaryTable(13, {SummarizeBase(*expander, interrupts, 13, 10)});
  EXPECT_NE(thirteen.find("\n  10  6: 076923            0      0        12      5       6  "
                          "       5\n"),
            std::string::npos)
      << thirteen;
  EXPECT_NE(thirteen.find("\n  10  2 of 6  6 (12)\n"), std::string::npos) << thirteen;
}

// Where the cycles or the periods are many, they go on more lines inside their own columns,
// and no line of any table passes 80 columns.
TEST(SummaryTableTest, ManyCyclesWrapInsideTheirColumns) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  // 9240 is 2*2*2*3*5*7*11, and its many divisors bring enough different period lengths to make
  // rows go on.
  std::string table = SummaryTable(9240, {SummarizeBase(*expander, interrupts, 9240, 2),
                                          SummarizeBase(*expander, interrupts, 9240, 10)});
  std::istringstream lines(table);
  // Zero until the heading of the lower table has gone by; the upper table's heading starts with
  // blanks too and must not pass for a continued row.
  size_t periods_column = 0;
  int continued = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    if (line.rfind("base  cycles", 0) == 0) periods_column = line.find("period lengths");
    if (!periods_column || line.rfind("      ", 0) != 0) continue;
    // A continued row: blank under the base, its periods under their heading.
    ++continued;
    // A blank just before the column and text right in it show that the cycles stay to its left
    // and the periods line up.
    EXPECT_EQ(line[periods_column - 1], ' ') << line;
    EXPECT_NE(line[periods_column], ' ') << line;
  }
  EXPECT_GE(continued, 2) << table;
  EXPECT_NE(table.find("\n   2  1 of 2, 2 of 3, 3 of 4, 2 of 6,"), std::string::npos) << table;
}

TEST(SummaryTableTest, RowsForASpreadsheet) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  // In base 5 the periods of n/6 are 04, 13, 2, 31 and 40 for n = 1 to 5. So 40 is the one
  // rotation of 04, three fractions lie on other cycles, and there is one cycle of length 1 and
  // two of length 2.
  std::vector<BaseSummary> six = {SummarizeBase(*expander, interrupts, 6, 5)};
  EXPECT_EQ(SummaryHeadingRow(SummaryFormat::kCsv),
            "denominator,base,period length,period,terminating,mixed,purely periodic,rotations,"
            "other cycles,position lines,cycles,period lengths (fractions)\n");
  // The entries of a list parted by commas as in the table, the field quoted in CSV.
  EXPECT_EQ(SummaryRows(SummaryFormat::kCsv, 6, six),
            "6,5,2,04,0,0,5,1,3,1,\"1 of 1, 2 of 2\",\"1 (1), 2 (4)\"\n");
  EXPECT_EQ(SummaryRows(SummaryFormat::kTsv, 6, six),
            "6\t5\t2\t04\t0\t0\t5\t1\t3\t1\t1 of 1, 2 of 2\t1 (1), 2 (4)\n");
}

}  // namespace
}  // namespace periodos
