/*
 * Converts between nanoseconds and ticks in whole numbers, and waits for ticks by sleeping on a
 * Clock.
 */
#include "system/clock.h"

#include <algorithm>
#include <ctime>

#include "system/signals.h"

namespace periodos {

namespace {

constexpr __int128 kTickNumerator = 1193182;             // ticks ...
constexpr __int128 kTickDenominator = 65536000000000LL;  // ... per this many nanoseconds

}  // namespace

int64_t RealClock::Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void RealClock::SleepUntil(int64_t ns) {
  int64_t timeout = std::max<int64_t>(0, ns - Now());
  if (WaitReadable(-1, timeout) == WaitResult::kInterrupted) interrupts_.Service();
}

int64_t TickAt(int64_t ns) {
  // The product needs 128 bits: 64 would overflow after about 2.1 hours of nanoseconds.
  return static_cast<int64_t>(ns * kTickNumerator / kTickDenominator);
}

int64_t TickStart(int64_t tick) {
  // Rounded up, because the nanosecond below a fractional boundary still belongs to the tick
  // before.
  return static_cast<int64_t>((tick * kTickDenominator + kTickNumerator - 1) / kTickNumerator);
}

void WaitTicks(Clock& clock, int64_t ticks) {
  // A sleep may end early, so the count is read again after each one.
  int64_t target = TickAt(clock.Now()) + ticks;
  while (TickAt(clock.Now()) < target) clock.SleepUntil(TickStart(target));
}

}  // namespace periodos
