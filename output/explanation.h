// The long division of one fraction in one base, told line by line for the terminal.
#pragma once

#include <string>

#include "engine/literal_division.h"
#include "output/notation.h"

namespace periodos {

// The long division of `fraction` in `base`: for N >= B the whole part first; then the steps
// of `division`, the division of what is left, (N mod B)/B, one line each, and the same on the
// board; the step whose remainder comes back; the period; where the digits start in the period
// of 1/B, from `first`, the division of 1/B; and last the result, "3/7 = 0.(428571)",
// "10/7 = 1.(428571)", "5/12 = 0.23 (base 6)".
std::string Explanation(Fraction fraction, int base, const LiteralDivision& division,
                        const LiteralDivision& first);

}  // namespace periodos
