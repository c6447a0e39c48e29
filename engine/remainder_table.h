// The table of first occurrences of remainders that every long division works in.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/ranges.h"

namespace periodos {

// One entry for each remainder of the largest denominator, and one for 0.
inline constexpr int kRemainderTableSize = kLargestDenominator + 1;

// For each remainder, the 1-based position of the digit it produced; 0 when not yet met.
using RemainderTable = std::array<int16_t, kRemainderTableSize>;

// Sets the entries 0 to `last_index` of the table to 0.
inline void ClearRemainderTable(RemainderTable& table, int last_index) {
  std::fill_n(table.begin(), last_index + 1, 0);
}

}  // namespace periodos
