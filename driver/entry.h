// The entry of the denominator.
#pragma once

#include "console/console.h"

namespace periodos {

inline constexpr int kSmallestDenominator = 3;
inline constexpr int kLargestDenominator = 9999;

// Asks until the entry, rounded half to even, lies in 3 to 9999, and returns it. Every other
// entry gets the beep, the message and a two-second pause.
int EnterDenominator(Console& console);

}  // namespace periodos
