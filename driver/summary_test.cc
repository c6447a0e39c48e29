#include "driver/summary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "console/fakes.h"
#include "driver/run.h"
#include "output/result_file.h"
#include "output/summary_table.h"
#include "system/signals.h"

namespace periodos {
namespace {

// The summary of one base read off its result file, cycles told apart by their digits.
BaseSummary ReadOffFile(const std::string& file, int base) {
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
      ++numerator;
      std::getline(in, line);
      terminating = line.rfind("PlHuos chfIvn", 0) == 0;
      length = terminating ? 0 : std::stoi(line.substr(23));
      std::getline(in, line);  // the heading
      std::getline(in, line);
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
      if (line.size() > static_cast<size_t>(length)) {
        ++summary.with_digits_before;
        continue;
      }
      std::string smallest = period;  // the cycle, by its smallest rotation
      for (int i = 1; i < length; ++i) {
        smallest = std::min(smallest, period.substr(i) + period.substr(0, i));
      }
      cycles[length].insert(smallest);
    } else if (line.rfind("H perIodos", 0) == 0) {
      ++summary.rotations;
    }
  }
  for (const auto& [cycle_length, set] : cycles) {
    summary.cycles[cycle_length] = static_cast<int>(set.size());
  }
  return summary;
}

TEST(SummaryTest, AgreesWithTheResultFiles) {
  for (int denominator : {3, 7, 12, 13, 36, 97, 250}) {
    FakeMachine machine("\r\r" + std::to_string(denominator) + "\r" + std::string(9, '\r'));
    auto expander = std::make_unique<Expander>();
    ASSERT_EQ(
        RunInteractive({machine.console, machine.files, machine.interrupts}, *expander).status,
        Ending::kDone);
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      BaseSummary summary = SummarizeBase(*expander, machine.interrupts, denominator, base);
      BaseSummary read =
          ReadOffFile(machine.disk.files[MakeResultFileName(denominator, base)], base);
      std::string name = std::to_string(denominator) + " base " + std::to_string(base);
      EXPECT_EQ(summary.first_period_length, read.first_period_length) << name;
      EXPECT_EQ(summary.first_period, read.first_period) << name;
      EXPECT_EQ(summary.rotations, read.rotations) << name;
      EXPECT_EQ(summary.terminating, read.terminating) << name;
      EXPECT_EQ(summary.with_digits_before, read.with_digits_before) << name;
      EXPECT_EQ(summary.period_lengths, read.period_lengths) << name;
      EXPECT_EQ(summary.cycles, read.cycles) << name;
    }
  }
}

TEST(SummaryTest, CtrlCEndsBetweenTwoFractions) {
  FakeInterrupts interrupts;
  interrupts.break_after_looks = 5;
  auto expander = std::make_unique<Expander>();
  EXPECT_THROW(SummarizeBase(*expander, interrupts, 941, 10), CtrlBreak);
}

// The summary of 7 into a pipe whose reader waits: `meanwhile` signals the child while its
// write waits. What the reader got once the child ended, and how it ended (0: done, the
// signal's number when one ended it, -1 otherwise).
std::pair<std::string, int> SummaryIntoAWaitingPipe(const std::function<void(pid_t)>& meanwhile) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  // The pipe is full: the first write waits for the reader.
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  size_t filled = 0;
  while (write(fds[1], "x", 1) == 1) ++filled;
  fcntl(fds[1], F_SETFL, 0);
  std::string received;
  int code = ExitCodeInChild(
      [&] {
        close(fds[0]);
        SignalInterrupts interrupts;
        Ending ending = RunSummary({7, 13, 97}, interrupts, fds[1]);
        if (ending.signal) return ending.signal;
        return ending.status == Ending::kDone && ending.said.empty() ? 0 : 100;
      },
      [&](pid_t child) {
        close(fds[1]);
        usleep(200'000);  // the child's write waits by now
        meanwhile(child);
        char buffer[4096];
        for (ssize_t length; (length = read(fds[0], buffer, sizeof buffer)) > 0;) {
          received.append(buffer, length);
        }
        close(fds[0]);
      });
  return {received.substr(filled), code};
}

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
  std::string all;
  for (int denominator : {7, 13, 97}) {
    std::vector<BaseSummary> bases;
    for (int base = kFirstBase; base <= kLastBase; ++base) {
      bases.push_back(SummarizeBase(*expander, interrupts, denominator, base));
    }
    all += (all.empty() ? "" : "\n") + SummaryTable(denominator, bases);
  }
  EXPECT_EQ(received, all);
}

TEST(SummaryTest, TerminationWhileTheOutputWaitsEndsItByItsSignal) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    auto [received, code] =
        SummaryIntoAWaitingPipe([&](pid_t child) { kill(child, signal_number); });
    EXPECT_EQ(code, signal_number);
  }
}

TEST(SummaryTableTest, ShowsSevenAndThirteenAtAGlance) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  std::string seven = SummaryTable(
      7, {SummarizeBase(*expander, interrupts, 7, 10), SummarizeBase(*expander, interrupts, 7, 7)});
  EXPECT_EQ(seven,
            "B = 7: the fractions n/7, n = 1 to 6\n"
            "\n"
            "base  period of 1/7          rotations  terminating  mixed  cycles        periods "
            "(fractions)\n"
            "  10  6: 142857                      5            0      0  1 of 6        6 (6)\n"
            "   7  terminates                     0            6      0  -             -\n"
            "\n"
            "rotations: the n/7 (n > 1) whose digits are a rotation of the period of 1/7;\n"
            "mixed: periodic with digits before the period; cycles: how many cycles of how many "
            "digits\n"
            "the purely periodic fractions form.\n");
  std::string thirteen = SummaryTable(13, {SummarizeBase(*expander, interrupts, 13, 10)});
  EXPECT_NE(thirteen.find("\n  10  6: 076923                      5            0      0  2 of 6 "
                          "       6 (12)\n"),
            std::string::npos)
      << thirteen;
}

}  // namespace
}  // namespace periodos
