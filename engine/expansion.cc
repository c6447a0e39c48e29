#include "engine/expansion.h"

#include <cstring>

namespace periodos {

void Expander::ClearRemainderTable() {
  periodos::ClearRemainderTable(table_, kRemainderTableSize - 1);
  walk_.clear();
}

void Expander::BeginBase(int denominator, int base) {
  ClearWalk();
  denominator_ = denominator;
  base_ = base;
  first_period_ = {};
  digits_.assign(denominator + 1, 0);
  walk_.reserve(denominator + 1);
  cycle_digits_.clear();
  cycle_digits_.reserve(2 * denominator);
  cycle_start_.assign(denominator, 0);
  cycle_length_.assign(denominator, 0);
}

// Clears exactly the entries that the last division wrote: the same table as clearing the
// entries 0 to B - 1 before each numerator, for a fraction of the cost.
void Expander::ClearWalk() {
  for (int remainder : walk_) table_[remainder] = 0;
  walk_.clear();
}

Expansion Expander::ExpandFraction(int numerator) {
  ClearWalk();
  char* digits = digits_.data();
  int count = 0;  // digits so far
  int digit_count = 0;
  int remainder = numerator;
  while (table_[remainder] == 0) {
    if (int length = cycle_length_[remainder]) {
      // The rest of this division is the known cycle, entered at `remainder`.
      table_[remainder] = static_cast<int16_t>(count + 1);
      walk_.push_back(remainder);
      const char* cycle = cycle_digits_.data() + cycle_start_[remainder];
      if (count == 0) return {{cycle, static_cast<size_t>(length)}, length, remainder, length};
      std::memcpy(digits + count, cycle, length);
      count += length;
      return {{digits, static_cast<size_t>(count)}, count, remainder, length};
    }
    table_[remainder] = static_cast<int16_t>(digit_count + 1);
    walk_.push_back(remainder);
    int product = remainder * base_;
    int digit = product / denominator_;
    if (remainder != 0) ++digit_count;
    remainder = product - denominator_ * digit;
    digits[count++] = static_cast<char>('0' + digit);
  }
  int period_length = digit_count + 1 - table_[remainder];
  if (remainder != 0) KeepCycle(table_[remainder], period_length);
  return {{digits, static_cast<size_t>(count)}, digit_count, remainder, period_length};
}

// The cycle is the last `length` remainders of the walk, from `first_position` on.
void Expander::KeepCycle(int first_position, int length) {
  int start = static_cast<int>(cycle_digits_.size());
  const char* digits = digits_.data() + first_position - 1;
  cycle_digits_.insert(cycle_digits_.end(), digits, digits + length);
  cycle_digits_.insert(cycle_digits_.end(), digits, digits + length);
  for (int i = 0; i < length; ++i) {
    int remainder = walk_[first_position - 1 + i];
    cycle_start_[remainder] = start + i;
    cycle_length_[remainder] = length;
  }
}

void Expander::StoreFirstPeriod(const Expansion& first) {
  periodos::StoreFirstPeriod(first.digit_string, first.period_length, table_, denominator_,
                             first_period_);
}

int Expander::FindPeriodPositions(int numerator, const Expansion& fraction) const {
  return periodos::FindPeriodPositions(numerator, fraction.digit_string, fraction.remainder,
                                       first_period_);
}

}  // namespace periodos
