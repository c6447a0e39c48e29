#include "engine/expansion.h"

#include <cstring>

#include "engine/digits.h"

namespace periodos {

void Expander::ClearRemainderTable() {
  periodos::ClearRemainderTable(table_, kRemainderTableSize - 1);
  walk_length_ = 0;
}

void Expander::BeginBase(int denominator, int base) {
  ClearWalk();
  denominator_ = denominator;
  divisor_ = Divisor(denominator);
  base_ = base;
  first_period_ = {};
  if (digits_.size() <= static_cast<size_t>(denominator)) digits_.resize(denominator + 1);
  walk_.resize(denominator + 1);
  entry_.assign(denominator, -1);
  if (known_.size() < static_cast<size_t>(denominator)) known_.resize(denominator);
  cycle_digits_.assign(kBeforeRoom, '0');
  cycle_digits_.reserve(kBeforeRoom + 2 * denominator);
  covered_digits_.fill('0');
  covered_at_ = 0;
  // The division of 1/B first: it meets no known remainder, so the table holds all of it, and
  // its period is kept for the comparisons of the base.
  DivideUntilKnown(1);
  StoreFirstPeriod(walk_length_);
}

// Clears exactly the entries that the last division wrote: the same table as clearing the
// entries 0 to B - 1 before each numerator, for a fraction of the cost.
void Expander::ClearWalk() {
  for (int i = 0; i < walk_length_; ++i) table_[walk_[i]] = 0;
  walk_length_ = 0;
}

// Divides until a remainder comes back or one is reached that is already known, and keeps what
// the division found.
void Expander::DivideUntilKnown(int remainder) {
  // In locals: the digits written through a char pointer could be any member.
  const int16_t* entry = entry_.data();
  int16_t* table = table_.data();
  int* walk = walk_.data();
  char* digits = digits_.data();
  const Divisor divisor = divisor_;
  const int base = base_;
  const int denominator = denominator_;
  int count = 0;  // digits so far
  // Met before: in this walk or in an earlier one.
  auto met = [&](int r) { return entry[r] >= 0 || table[r] != 0; };
  auto step = [&](int r) {
    table[r] = static_cast<int16_t>(count + 1);
    walk[count] = r;
    digits[count++] = DigitCharacter(divisor.Quotient(r * base));
  };
  // (r × factor) mod B.
  auto times = [&](int r, int factor) {
    int product = r * factor;
    return product - denominator * divisor.Quotient(product);
  };
  // The remainders two steps apart come from each other by the factor b^2: two chains of
  // remainders, one step apart, run side by side and each waits only half as often for a
  // product and a quotient.
  int after = times(remainder, base);
  const int base_squared = base * base;
  while (!met(remainder)) {
    step(remainder);
    if (met(after)) {
      remainder = after;
      break;
    }
    step(after);
    remainder = times(remainder, base_squared);
    after = times(after, base_squared);
  }
  walk_length_ = count;
  int chain = count;
  if (entry_[remainder] < 0) {
    chain = table_[remainder] - 1;
    KeepCycle(chain, count - chain);
  }
  KeepChain(chain, remainder);
}

// The cycle is the last `length` remainders of the walk, from `first` on. Remainder 0 comes
// back to itself with the digit 0: the closing "0" of every terminating fraction.
void Expander::KeepCycle(int first, int length) {
  int start = static_cast<int>(cycle_digits_.size());
  const char* digits = digits_.data() + first;
  cycle_digits_.insert(cycle_digits_.end(), digits, digits + length);
  cycle_digits_.insert(cycle_digits_.end(), digits, digits + length);
  for (int i = 0; i < length; ++i) {
    int remainder = walk_[first + i];
    entry_[remainder] = static_cast<int16_t>(remainder);
    Known& known = known_[remainder];
    known.period = static_cast<int16_t>(remainder == 0 ? 0 : length);
    known.before = 0;
    known.cycle = static_cast<int16_t>(length);
    known.start = start + i;
  }
}

// The first `length` remainders of the walk lead to `reached`, which is known: each of them is
// kept with its digit followed by the digits before the cycle of the one after it.
void Expander::KeepChain(int length, int reached) {
  const Known* next = &known_[reached];
  for (int i = length - 1; i >= 0; --i) {
    entry_[walk_[i]] = entry_[reached];
    Known& known = known_[walk_[i]];
    known = *next;
    known.before = static_cast<int16_t>(next->before + 1);
    known.digits_before[kBeforeRoom - known.before] = digits_[i];
    next = &known;
  }
}

void Expander::StoreFirstPeriod(int count) {
  periodos::StoreFirstPeriod({digits_.data(), static_cast<size_t>(count)}, known_[1].period, table_,
                             denominator_, first_period_);
}

}  // namespace periodos
