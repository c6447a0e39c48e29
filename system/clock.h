// The monotonic clock and the ticks of the pause, 18.20648193359375 of them each second.
#pragma once

#include <cstdint>

#include "system/interrupts.h"

namespace periodos {

inline constexpr double kTicksPerSecond = 18.20648193359375;  // 1193182 / 65536 exactly

// A deadline that never comes.
inline constexpr int64_t kForever = INT64_MAX;

class Clock {
 public:
  virtual ~Clock() = default;
  // Nanoseconds since an arbitrary origin; never goes back.
  virtual int64_t Now() = 0;
  // Sleeps until Now() reaches `ns`, or earlier when something needs attention.
  virtual void SleepUntil(int64_t ns) = 0;
};

// The monotonic clock of the machine; a signal that cuts a sleep short is dealt with at once.
class RealClock : public Clock {
 public:
  explicit RealClock(Interrupts& interrupts) : interrupts_(interrupts) {}
  int64_t Now() override;
  void SleepUntil(int64_t ns) override;

 private:
  Interrupts& interrupts_;
};

// The tick count at time `ns`.
int64_t TickAt(int64_t ns);
// The first nanosecond of tick `tick`.
int64_t TickStart(int64_t tick);
// Waits for `ticks` changes of the tick count, sleeping in between.
void WaitTicks(Clock& clock, int64_t ticks);

}  // namespace periodos
