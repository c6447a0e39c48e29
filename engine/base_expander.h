// The long division of every fraction of one base, each cycle of remainders divided out once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/expansion.h"

namespace periodos {

// What the division of one fraction leaves behind.
struct FractionDigits {
  std::string_view digit_string;  // DigitString: valid until the next Expand
  int digit_count = 0;            // DigitCount
  int remainder = 0;              // the final Remainder
  int period_length = 0;          // PeriodLength: 0 when terminating
};

// Gives each fraction n/B exactly the DigitString, DigitCount, final Remainder and PeriodLength
// of the long division. The remainders of n/B run into a cycle; once a cycle has been divided
// out, every later fraction that reaches it copies the cycle's digits from the point where it
// enters instead of dividing again, so a base costs about B division steps instead of B^2.
class BaseExpander {
 public:
  // Works in the remainder table of `table`.
  explicit BaseExpander(RemainderTable& table) : table_(table) {}

  // Forgets the cycles of the last base.
  void BeginBase(int denominator, int base);

  // Expands numerator/denominator. The remainder table then holds the position of every
  // remainder this division divided out, and of the final Remainder; the first numerator of a
  // base meets no known cycle, so its table is complete.
  FractionDigits Expand(int numerator);

 private:
  void ClearWalk();
  void KeepCycle(int first_position, int length);

  RemainderTable& table_;
  int denominator_ = 0;
  int base_ = 0;
  std::vector<char> digits_;        // the digits of the current division
  std::vector<int> walk_;           // its remainders, in order
  std::vector<char> cycle_digits_;  // each known cycle's digits, written twice
  std::vector<int> cycle_start_;    // per remainder: where its cycle's digits start there
  std::vector<int> cycle_length_;   // per remainder: its cycle's length; 0 when unknown
};

}  // namespace periodos
