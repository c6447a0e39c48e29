// The long division of every fraction n/B of one base, up to and including its first full
// period, and where that period lies inside the period of 1/B.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/comparison.h"
#include "engine/expansion_parts.h"
#include "engine/quotient.h"
#include "engine/remainder_table.h"

namespace periodos {

// What the division of one fraction leaves behind.
struct Expansion {
  std::string_view digit_string;  // up to the end of the first period; until the next division
  int digit_count = 0;            // the digits produced from nonzero remainders
  int remainder = 0;              // the final remainder, the one met twice
  int period_length = 0;          // the digits in the period: 0 for a terminating expansion

  // True when the division ended in remainder 0.
  bool terminating() const { return remainder == 0; }
  // True when the period starts right after the radix point. A terminating expansion never is:
  // it has at least its closing "0", and its period length is 0.
  bool purely_periodic() const { return digit_string.size() == static_cast<size_t>(period_length); }
  // True when digits that do not repeat come before the period.
  bool mixed() const { return !terminating() && !purely_periodic(); }
  // The digits before the period, and the period.
  ExpansionParts parts() const {
    return SplitExpansion(digit_string, period_length, terminating());
  }
};

// Gives each fraction exactly the digit string, digit count, final remainder and period length of
// the long division by hand. The remainders of n/B run into a cycle (for a terminating
// fraction, remainder 0); every remainder met in a base is divided only once: a later fraction
// that reaches it takes the digits from there on from what is kept, so a base costs about B
// division steps, not B^2, and a fraction whose numerator is known costs no copy of its digits.
class Expander {
 public:
  // Sets the whole remainder table to 0, as every start of the run does.
  void ClearRemainderTable();
  // Forgets the cycles of the last base, and keeps the period of 1/B of this one.
  void BeginBase(int denominator, int base);
  // Expands numerator/denominator in the current base. Inline: most numerators are known
  // remainders by the time the walk reaches them.
  Expansion ExpandFraction(int numerator) {
    Uncover();
    if (walk_length_) ClearWalk();
    if (entry_[numerator] < 0) DivideUntilKnown(numerator);
    return ExpansionOf(numerator);
  }
  // The start position at which the period of 1/B, read cyclically, spells the whole digit
  // string of the fraction, as comparison.h tells; 0 when there is none.
  int FindPeriodPositions(int numerator, const Expansion& fraction) const {
    return periodos::FindPeriodPositions(numerator, fraction.digit_string, fraction.remainder,
                                         first_period_);
  }

 private:
  // Room for the digits before a period, one vector register wide. There are at most 13:
  // B < 2^14, so no prime divides it 14 times.
  static constexpr int kBeforeRoom = 16;

  // What is kept of a remainder met in this base: the rest of its division from there on.
  struct Known {
    int16_t period;  // the period length of its cycle, 0 for remainder 0
    int16_t before;  // its digits before it reaches the cycle
    int16_t cycle;   // the digits of that cycle: its period, or the one "0" of remainder 0
    int start;       // where the cycle's digits from its entry on start in cycle_digits_
    // Its digits before the cycle, at the end.
    std::array<char, kBeforeRoom> digits_before;
  };

  // Keeps the period of 1/B for the rest of the base, from the division of 1/B that has just
  // ended: `count` digits, all of them divided out, which the remainder table still holds.
  void StoreFirstPeriod(int count);
  void ClearWalk();
  void Uncover();
  void DivideUntilKnown(int remainder);
  void KeepCycle(int first, int length);
  void KeepChain(int length, int reached);
  Expansion ExpansionOf(int remainder);

  // The table of the current division: the remainders it divided out and its final one.
  // Numerator 1 meets no known remainder, so right after it the table holds its whole division.
  RemainderTable table_{};
  int denominator_ = 0;
  Divisor divisor_;  // by the denominator
  int base_ = 0;
  FirstPeriod first_period_;
  std::vector<char> digits_;  // the digits of the current division
  std::vector<int> walk_;     // its remainders, in order: the first walk_length_ of them
  int walk_length_ = 0;
  // Per remainder: the remainder it reaches its cycle at, which is the final one; -1 while it is
  // unknown. And what is kept of it once it is known, which no new base needs to clear.
  std::vector<int16_t> entry_;
  std::vector<Known> known_;
  // Each cycle's digits written twice, so that each of its rotations stands in one piece, after
  // kBeforeRoom digits that belong to none.
  std::vector<char> cycle_digits_;
  // The cycle digits that the digits before the last fraction's cycle covered, from
  // covered_at_ on, to be put back before the next fraction.
  std::array<char, kBeforeRoom> covered_digits_;
  int covered_at_ = 0;
};

// The expansion of a fraction whose numerator is a known remainder. A purely periodic one stands
// in one piece among the cycle digits. Any other has its digits before the cycle written just
// before the cycle's digits from its entry on, over the kBeforeRoom digits there, which Uncover
// puts back before the next fraction: no fraction's digits are copied one by one.
inline Expansion Expander::ExpansionOf(int remainder) {
  const Known& known = known_[remainder];
  if (known.before == 0) {
    const char* cycle = cycle_digits_.data() + known.start;
    return {{cycle, static_cast<size_t>(known.cycle)}, known.period, remainder, known.period};
  }
  covered_at_ = known.start - kBeforeRoom;
  char* at = cycle_digits_.data() + covered_at_;
  std::memcpy(covered_digits_.data(), at, kBeforeRoom);
  std::memcpy(at, known.digits_before.data(), kBeforeRoom);
  return {{at + kBeforeRoom - known.before, static_cast<size_t>(known.before + known.cycle)},
          known.before + known.period,
          entry_[remainder],
          known.period};
}

inline void Expander::Uncover() {
  std::memcpy(cycle_digits_.data() + covered_at_, covered_digits_.data(), kBeforeRoom);
}

}  // namespace periodos
