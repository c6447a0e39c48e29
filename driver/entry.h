// The entry of the denominator.
#pragma once

#include "console/console.h"
#include "engine/ranges.h"

namespace periodos {

// Asks until the entry, rounded half to even, lies in 3 to 9999, and returns it. Every other
// entry gets the beep, the message and a two-second pause.
int EnterDenominator(Console& console);

}  // namespace periodos
