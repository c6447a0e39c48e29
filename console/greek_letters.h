// The Greek letters and the Latin letters that the title screen's legend pairs with them:
// ABGDEZHUIKLMNJOPRSTYFXCV for the alphabet from alpha to omega.
#pragma once

#include <cstdint>

namespace periodos {

// The Latin letter of a Greek letter, upper or lower case as it is, without its tonos or
// dialytika (final sigma gives s); -1 for any other character.
int LatinForGreek(uint32_t codepoint);

}  // namespace periodos
