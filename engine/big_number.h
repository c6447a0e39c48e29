// Whole numbers of any size: the fraction of a written expansion with a long period has a
// numerator and a denominator of as many digits as the expansion.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace periodos {

// A whole number from 0 up, as large as memory allows.
class BigNumber {
 public:
  BigNumber() = default;
  explicit BigNumber(uint64_t value);
  // The number that `digits` write in `base` (2 to 16); each character a digit of that base.
  static BigNumber FromDigits(std::string_view digits, int base);
  // base^exponent.
  static BigNumber Power(int base, int exponent);

  bool IsZero() const { return limbs_.empty(); }
  // The value, when it fits in 64 bits.
  std::optional<uint64_t> Small() const;
  // The number written with the digits of `base` (2 to 16), most significant first: "0" for 0.
  std::string Text(int base = 10) const;

  // This × factor + addend.
  void MultiplyAdd(uint32_t factor, uint32_t addend);
  // This - other, for an `other` no larger than this.
  void Subtract(const BigNumber& other);
  // Divides this by `divisor`, above 0, and returns the remainder.
  uint32_t DivideSmall(uint32_t divisor);

  friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b);
  friend bool operator==(const BigNumber& a, const BigNumber& b) = default;

  // The quotient and the remainder of dividend / divisor, for a divisor above 0.
  friend void Divide(const BigNumber& dividend, const BigNumber& divisor, BigNumber* quotient,
                     BigNumber* remainder);

 private:
  void Trim();
  std::vector<uint32_t> limbs_;  // base 2^32, least significant first, no zero on top
};

// The greatest common divisor; gcd(a, 0) = a.
BigNumber Gcd(BigNumber a, BigNumber b);

}  // namespace periodos
