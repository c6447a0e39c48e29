// The quotient of each division step by a multiplication: the digit is the exact integer
// quotient of r × b by B, and a multiplication by a reciprocal gives it in a fraction of the
// time that a hardware division takes, which would be most of the work of a base.
#pragma once

#include <cstdint>

namespace periodos {

// Division by one denominator from 1 to 9999, for the dividends that a division step meets.
class Divisor {
 public:
  explicit Divisor(int divisor = 1) : reciprocal_((uint64_t{1} << kShift) / divisor + 1) {}
  // dividend / divisor, exact for every dividend from 0 to kLargestDividend.
  int Quotient(int dividend) const {
    return static_cast<int>((static_cast<uint64_t>(dividend) * reciprocal_) >> kShift);
  }

  // Above the largest product of a remainder and the square of a base, 9998 × 16².
  static constexpr int kLargestDividend = (1 << 22) - 1;

 private:
  // With M = 2^40 / B rounded down, plus 1, n × M / 2^40 exceeds n / B by less than
  // n / 2^40 < 2^-18, while n / B lies at least 1/B >= 10^-4 below the next whole number: the
  // whole part stays exact. n × M stays below 2^22 × 2^39.
  static constexpr int kShift = 40;
  uint64_t reciprocal_;
};

}  // namespace periodos
