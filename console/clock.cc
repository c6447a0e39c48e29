/*
 * Converts between nanoseconds and clock ticks, about 18.2 a second, and sleeps until a given
 * number of tick boundaries has passed.
 */
#include "console/clock.h"

namespace periodos {

namespace {

constexpr __int128 kTickNumerator = 1193182;             // ticks ...
constexpr __int128 kTickDenominator = 65536000000000LL;  // ... per this many nanoseconds

}  // namespace

int64_t TickAt(int64_t ns) {
  return static_cast<int64_t>(ns * kTickNumerator / kTickDenominator);
}

int64_t TickStart(int64_t tick) {
  // Rounded up, since a start rounded down could still lie in the tick before.
  return static_cast<int64_t>((tick * kTickDenominator + kTickNumerator - 1) / kTickNumerator);
}

void WaitTicks(Clock& clock, int64_t ticks) {
  int64_t target = TickAt(clock.Now()) + ticks;
  while (TickAt(clock.Now()) < target) clock.SleepUntil(TickStart(target));
}

}  // namespace periodos
