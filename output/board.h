// The long division as a teacher writes it on a Greek school board, in plain text.
#pragma once

#include <string>

#include "engine/literal_division.h"
#include "output/notation.h"

namespace periodos {

// The board of `fraction` in `base`: the dividend, and behind a bar the divisor with the
// quotient under it, growing after "0," (or the whole part and the radix mark) digit by digit;
// under the dividend each new number, the product that is subtracted from it, and last the
// remainder that comes back, or 0. `division` is the division of what is left after the whole
// part, (N mod B)/B. In base 10 each step brings down a 0, one column further right; in
// another base the new number is the remainder times the base, written out in decimal. A
// division too long for kLineWidth columns is not drawn, and the board says so instead.
std::string Board(Fraction fraction, int base, const LiteralDivision& division);

}  // namespace periodos
