// The long division of every fraction n/B of one base, up to and including its first full
// period, and where that period lies inside the period of 1/B.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/comparison.h"
#include "engine/quotient.h"
#include "engine/remainder_table.h"

namespace periodos {

// What the division of one fraction leaves behind.
struct Expansion {
  std::string_view digit_string;  // DigitString: valid until the next ExpandFraction
  int digit_count = 0;            // DigitCount: digits produced from nonzero remainders
  int remainder = 0;              // the final Remainder, the one met twice
  int period_length = 0;          // PeriodLength: 0 for a terminating expansion

  // True when the division ended in remainder 0.
  bool terminating() const { return remainder == 0; }
};

// Gives each fraction exactly the DigitString, DigitCount, final Remainder and PeriodLength of
// the long division by hand. The remainders of n/B run into a cycle (for a terminating
// fraction, remainder 0); every remainder met in a base is divided only once: a later fraction
// that reaches it takes the digits from there on from what is kept, so a base costs about B
// division steps, not B^2.
class Expander {
 public:
  // Sets the whole remainder table to 0, as every start of the run does.
  void ClearRemainderTable();
  // Forgets the cycles and the first period of the last base.
  void BeginBase(int denominator, int base);
  // Expands numerator/denominator in the current base.
  Expansion ExpandFraction(int numerator);
  // Keeps the period of 1/B for the rest of the base, from `first`, which ExpandFraction(1)
  // has just given.
  void StoreFirstPeriod(const Expansion& first);
  // The start position at which the period of 1/B, read cyclically, spells the whole digit
  // string of the fraction, as comparison.h tells; 0 when there is none.
  int FindPeriodPositions(int numerator, const Expansion& fraction) const;

 private:
  // What is kept of a remainder met in this base: the rest of its division from there on.
  struct Known {
    int start = 0;       // where its digits start in kept_digits_
    int16_t before = 0;  // its digits before it reaches its cycle
    int16_t entry = -1;  // the remainder it reaches its cycle at, the final one; -1: unknown
    int16_t period = 0;  // that cycle's PeriodLength, 0 for remainder 0
  };

  void ClearWalk();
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
  std::vector<Known> known_;  // per remainder
  // Each cycle's digits written twice, so that each of its rotations stands in one piece; each
  // chain's digits up to its cycle, followed by the closing "0" when that is remainder 0.
  std::vector<char> kept_digits_;
};

}  // namespace periodos
