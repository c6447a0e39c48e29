// The progress line that the screen shows for each fraction.
#pragma once

#include "console/console.h"

namespace periodos {

// " n / B =... ", before the division; the line stays open.
void ShowProgressStart(Console& console, int numerator, int denominator);

// The period length, after the division, and the end of the line.
void ShowProgressEnd(Console& console, bool terminating, int period_length);

}  // namespace periodos
