/*
 * Checks that TickStart and TickAt agree at each boundary, and that WaitTicks ends exactly on one.
 */
#include "system/clock.h"

#include <gtest/gtest.h>

#include "system/fakes.h"

namespace periodos {
namespace {

TEST(ClockTest, TicksStartWhereTheCountChanges) {
  for (int64_t tick : {0LL, 1LL, 18LL, 19LL, 1'193'182LL, 65'536LL * 1000, 1LL << 32}) {
    EXPECT_EQ(TickAt(TickStart(tick)), tick) << tick;
    // Tick 0 has no tick before it: division truncates toward zero, so TickAt(-1) is 0 too.
    if (tick > 0) {
      EXPECT_EQ(TickAt(TickStart(tick) - 1), tick - 1) << tick;
    }
  }
  // 1193182 ticks take exactly 65536 seconds.
  EXPECT_EQ(TickStart(1'193'182), 65'536LL * 1'000'000'000);
}

TEST(ClockTest, WaitTicksCountsChangesFromAnyPhase) {
  struct Case {
    // One nanosecond before tick 100, waiting one tick takes a single nanosecond.
    int64_t start_ns, ticks;
  } cases[] = {{1'234'567'890, 36}, {TickStart(100), 1}, {TickStart(100) - 1, 1}, {5, 0}};
  for (const Case& c : cases) {
    FakeClock clock;
    clock.now_ = c.start_ns;
    WaitTicks(clock, c.ticks);
    EXPECT_EQ(clock.Now(), c.ticks ? TickStart(TickAt(c.start_ns) + c.ticks) : c.start_ns)
        << c.start_ns << " + " << c.ticks;
  }
}

}  // namespace
}  // namespace periodos
