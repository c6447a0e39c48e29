// Long division of n/B in base b, up to and including the first full period.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace periodos {

inline constexpr int kRemainderTableSize = 10000;

// For each remainder, the 1-based position of the digit it produced; 0 when not yet met.
using RemainderTable = std::array<int16_t, kRemainderTableSize>;

// The state one division leaves behind for the comparison, the file and the screen.
struct Expansion {
  RemainderTable remainder_table{};

  std::string digit_string;  // DigitString: the digits up to the end of the first period
  int digit_count = 0;       // DigitCount: digits produced from nonzero remainders
  int remainder = 0;         // the final Remainder, the one met twice; 0 when terminating
};

// Sets the entries 0 to `last_index` of the remainder table to 0.
void ClearRemainderTable(RemainderTable& table, int last_index);

// Expands numerator/denominator in `base` as by hand, one remainder after the other; expects
// digit_count 0 and the table entries 0 to denominator - 1 cleared. The program's BaseExpander
// gives the same results without dividing the same cycle twice; this is its reference.
void ExpandFraction(Expansion& expansion, int numerator, int denominator, int base);

// The digits in the period: 0 for a terminating expansion.
int PeriodLength(const Expansion& expansion);

}  // namespace periodos
