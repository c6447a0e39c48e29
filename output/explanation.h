// The long division of one fraction in one base, told line by line for the terminal.
#pragma once

#include <string>

#include "engine/literal_division.h"
#include "output/notation.h"

namespace periodos {

// The steps of `division`, the division of `fraction` in `base`, one line each; the step whose
// remainder comes back; the period; where the fraction starts in the period of 1/B, from
// `first`, the division of 1/B; and last the result, "3/7 = 0.(428571)".
std::string Explanation(Fraction fraction, int base, const LiteralDivision& division,
                        const LiteralDivision& first);

}  // namespace periodos
