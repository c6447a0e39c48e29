// The record of one fraction in the result file, written item by item as the work goes on.
#pragma once

#include <string_view>

#include "console/files.h"

namespace periodos {

// The empty line and the fraction line "KLaSMA =    n/   B".
void WriteFractionStart(Files& files, int numerator, int denominator);

// The period length line, the digits heading and the digit line.
void WriteFractionDigits(Files& files, bool terminating, int period_length,
                         std::string_view digit_string);

// The two lines that name where the period starts inside the period of 1/B.
void WriteRotationLines(Files& files, int position);

}  // namespace periodos
