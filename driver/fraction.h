// --fraction: the fraction of a written expansion, step by step, on standard output.
#pragma once

#include <string>

#include "driver/ending.h"
#include "engine/written_expansion.h"

namespace periodos {

// The working of `expansion` in `base`, written to `fd`.
Ending RunFraction(const WrittenExpansion& expansion, int base, int fd);

// The usage error for `text`, which is no expansion in `base` as `reading` found:
// "'0.(3' is not an expansion in base 10: the period's parenthesis is never closed".
std::string ReadingFaultText(const std::string& text, int base, const ExpansionReading& reading);

}  // namespace periodos
