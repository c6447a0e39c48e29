// The long division of every fraction n/B of one base, up to and including its first full
// period, and where that period lies inside the period of 1/B.
#pragma once

#include <string_view>
#include <vector>

#include "engine/comparison.h"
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
// the long division by hand. The remainders of n/B run into a cycle; once a cycle has been
// divided out, every later fraction that reaches it copies the cycle's digits from the point
// where it enters instead of dividing again, so a base costs about B division steps, not B^2.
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
  void ClearWalk();
  void KeepCycle(int first_position, int length);

  // The table of the current division: the remainders it divided out and its final one.
  // Numerator 1 meets no known cycle, so right after it the table holds its whole division.
  RemainderTable table_{};
  int denominator_ = 0;
  int base_ = 0;
  FirstPeriod first_period_;
  std::vector<char> digits_;        // the digits of the current division
  std::vector<int> walk_;           // its remainders, in order
  std::vector<char> cycle_digits_;  // each known cycle's digits, written twice
  std::vector<int> cycle_start_;    // per remainder: where its cycle's digits start there
  std::vector<int> cycle_length_;   // per remainder: its cycle's length; 0 when unknown
};

}  // namespace periodos
