#include "engine/expansion.h"

#include <cstring>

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
  digits_.assign(denominator + 1, 0);
  walk_.resize(denominator + 1);
  known_.assign(denominator, Known{});
  kept_digits_.clear();
  kept_digits_.reserve(4 * denominator);
}

// Clears exactly the entries that the last division wrote: the same table as clearing the
// entries 0 to B - 1 before each numerator, for a fraction of the cost.
void Expander::ClearWalk() {
  for (int i = 0; i < walk_length_; ++i) table_[walk_[i]] = 0;
  walk_length_ = 0;
}

Expansion Expander::ExpandFraction(int numerator) {
  ClearWalk();
  if (known_[numerator].entry < 0) DivideUntilKnown(numerator);
  return ExpansionOf(numerator);
}

// Divides until a remainder comes back or one is reached that is already known, and keeps what
// the division found.
void Expander::DivideUntilKnown(int remainder) {
  // In locals: the digits written through a char pointer could be any member.
  const Known* known = known_.data();
  int16_t* table = table_.data();
  int* walk = walk_.data();
  char* digits = digits_.data();
  const Divisor divisor = divisor_;
  const int base = base_;
  const int denominator = denominator_;
  int count = 0;  // digits so far
  while (known[remainder].entry < 0 && table[remainder] == 0) {
    table[remainder] = static_cast<int16_t>(count + 1);
    walk[count] = remainder;
    int product = remainder * base;
    int digit = divisor.Quotient(product);
    remainder = product - denominator * digit;
    digits[count++] = static_cast<char>('0' + digit);
  }
  walk_length_ = count;
  int chain = count;
  if (known_[remainder].entry < 0) {
    chain = table_[remainder] - 1;
    KeepCycle(chain, count - chain);
  }
  KeepChain(chain, remainder);
}

// The cycle is the last `length` remainders of the walk, from `first` on. Remainder 0 comes
// back to itself with the digit 0: the closing "0" of every terminating fraction.
void Expander::KeepCycle(int first, int length) {
  int start = static_cast<int>(kept_digits_.size());
  const char* digits = digits_.data() + first;
  kept_digits_.insert(kept_digits_.end(), digits, digits + length);
  kept_digits_.insert(kept_digits_.end(), digits, digits + length);
  for (int i = 0; i < length; ++i) {
    int remainder = walk_[first + i];
    int16_t period = static_cast<int16_t>(remainder == 0 ? 0 : length);
    known_[remainder] = {start + i, 0, static_cast<int16_t>(remainder), period};
  }
}

// The first `length` remainders of the walk lead to `reached`, which is known: each of them is
// kept with its digits up to the cycle, those of `reached` copied after the new ones.
void Expander::KeepChain(int length, int reached) {
  if (length == 0) return;
  Known next = known_[reached];
  std::memcpy(digits_.data() + length, kept_digits_.data() + next.start, next.before);
  int start = static_cast<int>(kept_digits_.size());
  kept_digits_.insert(kept_digits_.end(), digits_.data(), digits_.data() + length + next.before);
  if (next.entry == 0) kept_digits_.push_back('0');
  for (int i = 0; i < length; ++i) {
    int16_t before = static_cast<int16_t>(length - i + next.before);
    known_[walk_[i]] = {start + i, before, next.entry, next.period};
  }
}

// The expansion of a fraction whose numerator is a known remainder. Only one with digits before
// a period is copied into one piece; the others stand in one piece among the kept digits.
Expansion Expander::ExpansionOf(int remainder) {
  const Known& known = known_[remainder];
  const char* kept = kept_digits_.data() + known.start;
  if (known.entry == 0) {
    return {{kept, static_cast<size_t>(known.before + 1)}, known.before, 0, 0};
  }
  int count = known.before + known.period;
  if (known.before == 0) return {{kept, static_cast<size_t>(count)}, count, remainder, count};
  char* digits = digits_.data();
  std::memcpy(digits, kept, known.before);
  std::memcpy(digits + known.before, kept_digits_.data() + known_[known.entry].start, known.period);
  return {{digits, static_cast<size_t>(count)}, count, known.entry, known.period};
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
