// The fraction of a written expansion, worked out step by step in the textbook's words.
#pragma once

#include <string>

#include "engine/fraction_working.h"

namespace periodos {

// The working, line by line: let x be the number with its period written out; x times b^k and
// times b^(k+m); their difference, a whole number; the division and the reduction by the
// greatest common divisor; a note when the period is one of the largest digit; the check
// against the long division, with the --explain that shows it; and last "2.29(54) = 101/44",
// "0.(9) = 1", with the base named when it is not 10. Numbers are decimal, and in another base
// the digits of x and of its multiples are also shown in that base.
std::string FractionExplanation(const FractionWorking& working);

}  // namespace periodos
