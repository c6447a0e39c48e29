// Number and text formats shared by the screen and the result files.
#pragma once

#include <string>

namespace periodos {

// Sign character (space or "-") followed by the decimal digits: 7 -> " 7", -12 -> "-12".
std::string NumberText(long long value);

// NumberText followed by one space: 7 -> " 7 ".
std::string NumberItem(long long value);

// The value right-aligned in four characters; wider values become "%" digits and a space.
std::string FormatField4(long long value);

// Nearest whole number, halves going to the even neighbour.
double RoundHalfEven(double value);

}  // namespace periodos
