#include "engine/expansion.h"

#include <algorithm>

namespace periodos {

void ClearRemainderTable(RemainderTable& table, int last_index) {
  std::fill_n(table.begin(), last_index + 1, 0);
}

void ExpandFraction(Expansion& expansion, int numerator, int denominator, int base) {
  auto& table = expansion.remainder_table;
  std::string& digits = expansion.digit_string;
  digits.clear();
  int remainder = numerator;
  while (table[remainder] == 0) {
    table[remainder] = static_cast<int16_t>(expansion.digit_count + 1);
    int32_t product = remainder * base;
    int32_t digit = product / denominator;
    int32_t next = product - denominator * digit;
    if (remainder != 0) ++expansion.digit_count;
    remainder = next;
    digits += static_cast<char>('0' + digit);
  }
  expansion.remainder = remainder;
}

int PeriodLength(const Expansion& expansion) {
  return expansion.digit_count + 1 - expansion.remainder_table[expansion.remainder];
}

}  // namespace periodos
