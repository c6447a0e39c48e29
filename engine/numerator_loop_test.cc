/*
 * Runs the loop with a fake interrupt source and sinks that write what they hear as text. The
 * tests compare that log with a fixed list, with entries built from the literal division, and with
 * the state after a break. So the order of calls is checked together with the digits and
 * positions.
 */
#include "engine/numerator_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/literal_division.h"
#include "system/fakes.h"

namespace periodos {
namespace {

// Keeps what it hears, under its name, in one log shared by several sinks.
struct LoggingSink : FractionSink {
  LoggingSink(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void FractionStarted(int numerator) override {
    log.push_back(name + " starts " + std::to_string(numerator));
  }
  void FractionDone(int numerator, const Expansion& fraction, int position) override {
    // A position of 0, which means none, is logged as "-".
    log.push_back(name + " done " + std::to_string(numerator) + " " +
                  std::string(fraction.digit_string) + " " +
                  (position ? std::to_string(position) : "-"));
  }
  std::string name;
  // A reference, so that the entries of several sinks fall into one list in call order. The log
  // must outlive the sinks.
  std::vector<std::string>& log;
};

// In base 2, 1/3 is 0.(01) and 2/3 is 0.(10). The digits 10 begin at the second digit of 0101,
// hence position 2, while 1/3 itself gets none.
TEST(NumeratorLoopTest, StartsInTheSinksOrderAndEndsInTheReverseOrder) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  std::vector<std::string> log;
  LoggingSink outer("outer", log);
  LoggingSink inner("inner", log);
  NumeratorLoop(*expander, interrupts, 3, 2, {&outer, &inner});
  EXPECT_EQ(log, (std::vector<std::string>{"outer starts 1", "inner starts 1", "inner done 1 01 -",
                                           "outer done 1 01 -", "outer starts 2", "inner starts 2",
                                           "inner done 2 10 2", "outer done 2 10 2"}));
  EXPECT_EQ(interrupts.looks, 2);  // once before each fraction
}

TEST(NumeratorLoopTest, GivesEveryFractionAsTheLiteralDivisionDoes) {
  struct Case {
    // The set mixes the kinds: 7 and 13 are purely periodic, 12 has mixed and terminating
    // fractions, and with 250 every fraction terminates.
    int denominator, base;
  } cases[] = {{7, 10}, {12, 10}, {13, 10}, {6, 2}, {97, 3}, {250, 10}};
  for (const Case& c : cases) {
    auto expander = std::make_unique<Expander>();
    FakeInterrupts interrupts;
    std::vector<std::string> log;
    LoggingSink sink("", log);
    // A second base first: the walk begins each base afresh.
    NumeratorLoop(*expander, interrupts, c.denominator + 1, c.base, {&sink});
    // Drops the entries of the first walk, so that only the second is compared.
    log.clear();
    NumeratorLoop(*expander, interrupts, c.denominator, c.base, {&sink});
    auto literal = std::make_unique<LiteralDivision>();
    std::string first_period_twice;
    std::vector<std::string> expected;
    for (int n = 1; n < c.denominator; ++n) {
      DivideLiterally(*literal, n, c.denominator, c.base);
      // Taken at n = 1, before the first position is sought, and kept for all later numerators,
      // whose positions refer to the period of 1/B.
      if (n == 1) first_period_twice = PeriodTwice(*literal);
      int position = FindPositionLiterally(n, literal->digit_string, first_period_twice);
      expected.push_back(" starts " + std::to_string(n));
      expected.push_back(" done " + std::to_string(n) + " " + literal->digit_string + " " +
                         (position ? std::to_string(position) : "-"));
    }
    EXPECT_EQ(log, expected) << c.denominator << " base " << c.base;
  }
}

TEST(NumeratorLoopTest, CtrlCEndsTheWalkBeforeTheNextFraction) {
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  // Three looks pass and the fourth throws, so three fractions are complete: three starts and
  // three dones make the 6 entries.
  interrupts.break_after_looks = 3;
  std::vector<std::string> log;
  LoggingSink sink("", log);
  EXPECT_THROW(NumeratorLoop(*expander, interrupts, 941, 10, {&sink}), CtrlBreak);
  // An assertion that stops the test, because back() needs a log that is not empty.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log.back().substr(0, 7), " done 3");
}

}  // namespace
}  // namespace periodos
