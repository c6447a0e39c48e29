/*
 * Arithmetic on whole numbers stored as 32-bit limbs, least significant first. Zero has no limbs,
 * and operations that can leave zeros on top finish with Trim, because comparison, the zero test
 * and Divide all rely on a top limb that is not zero. Reading, writing and powers work in chunks
 * of digits, so that one pass over the limbs handles several digits at once. Divide does the
 * general division, and Gcd is built on it.
 */
#include "engine/big_number.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/digits.h"

namespace periodos {

namespace {

// The largest power of `base` below 2^32, and its exponent: the digits one limb operation
// takes at a time.
std::pair<uint32_t, int> Chunk(int base) {
  // Kept in 64 bits so that the product tested below cannot overflow. Base 10 gives 10^9 and 9
  // digits; base 16 gives 16^7 and 7 digits, since 16^8 is already 2^32.
  uint64_t power = base;
  int digits = 1;
  while (power * base <= UINT32_MAX) {
    power *= base;
    ++digits;
  }
  return {static_cast<uint32_t>(power), digits};
}

}  // namespace

BigNumber::BigNumber(uint64_t value) {
  for (; value > 0; value >>= 32) limbs_.push_back(static_cast<uint32_t>(value));
}

BigNumber BigNumber::FromDigits(std::string_view digits, int base) {
  const int chunk_digits = Chunk(base).second;
  BigNumber number;
  for (size_t at = 0; at < digits.size();) {
    // The factor grows with the digits really taken, so a short last chunk scales correctly:
    // 12345678901 is read as 123456789, then times 100 plus 1.
    uint32_t factor = 1;
    uint32_t addend = 0;
    for (int i = 0; i < chunk_digits && at < digits.size(); ++i, ++at) {
      factor *= base;
      addend = addend * base + DigitValue(digits[at], base);
    }
    number.MultiplyAdd(factor, addend);
  }
  return number;
}

BigNumber BigNumber::Power(int base, int exponent) {
  auto [chunk_power, chunk_digits] = Chunk(base);
  BigNumber power(1);
  // Full chunks first, then what is left: 10^20 is 10^9 twice, then 100. An exponent of 0 leaves
  // the 1.
  for (; exponent >= chunk_digits; exponent -= chunk_digits) power.MultiplyAdd(chunk_power, 0);
  uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= base;
  power.MultiplyAdd(rest, 0);
  return power;
}

std::optional<uint64_t> BigNumber::Small() const {
  // The top limb is never zero, so three limbs mean at least 2^64.
  if (limbs_.size() > 2) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = limbs_.size(); i-- > 0;) value = value << 32 | limbs_[i];
  return value;
}

std::string BigNumber::Text(int base) const {
  auto [chunk_power, chunk_digits] = Chunk(base);
  std::string text;
  // Division eats the number up, so it works on a copy. Digits come out lowest first and are
  // reversed at the end: 12000000034 gives the chunk 34, padded to nine digits, then 12 without
  // padding.
  BigNumber rest = *this;
  do {
    uint32_t chunk = rest.DivideSmall(chunk_power);
    // Every chunk but the most significant has all its digits, zeros included.
    for (int i = 0; i < chunk_digits && (chunk > 0 || !rest.IsZero()); ++i) {
      text += DigitCharacter(static_cast<int>(chunk % base));
      chunk /= base;
    }
  } while (!rest.IsZero());
  // Zero passes through the loop without writing a digit.
  if (text.empty()) text.push_back('0');
  std::reverse(text.begin(), text.end());
  return text;
}

void BigNumber::MultiplyAdd(uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (uint32_t& limb : limbs_) {
    // This cannot overflow: the largest limb times the largest factor plus a 32-bit carry stays
    // below 2^64.
    uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
  Trim();
}

void BigNumber::Subtract(const BigNumber& other) {
  int64_t borrow = 0;
  for (size_t i = 0; i < limbs_.size(); ++i) {
    int64_t difference =
        int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
    borrow = difference < 0;
    // The cast wraps a negative difference by 2^32, which is what the borrow pays for. 2^32 - 1
    // turns limbs 0, 1 into 2^32 - 1, 0, and Trim drops the zero.
    limbs_[i] = static_cast<uint32_t>(difference);
  }
  Trim();
}

uint32_t BigNumber::DivideSmall(uint32_t divisor) {
  uint64_t remainder = 0;
  for (size_t i = limbs_.size(); i-- > 0;) {
    // The remainder is below the divisor, so each quotient limb fits in 32 bits.
    uint64_t dividend = remainder << 32 | limbs_[i];
    limbs_[i] = static_cast<uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
  Trim();
  return static_cast<uint32_t>(remainder);
}

std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

// Long division in base 2^32, as Knuth's algorithm D does it: each quotient limb is guessed
// from the top two limbs of the rest and the top limb of the divisor, shifted so that its top
// bit is set, which leaves the guess at most two too large; the subtraction tells.
void Divide(const BigNumber& dividend, const BigNumber& divisor, BigNumber* quotient,
            BigNumber* remainder) {
  // Past this point the dividend has at least as many limbs as the divisor, so the subtraction
  // that gives m cannot wrap.
  if (dividend < divisor) {
    *remainder = dividend;
    *quotient = BigNumber();
    return;
  }
  const size_t n = divisor.limbs_.size();
  // The general loop reads the divisor's second limb, so a single limb needs its own path.
  if (n == 1) {
    *quotient = dividend;
    *remainder = BigNumber(quotient->DivideSmall(divisor.limbs_[0]));
    return;
  }
  const size_t m = dividend.limbs_.size() - n;
  const int shift = std::countl_zero(divisor.limbs_.back());
  auto shifted = [shift](const std::vector<uint32_t>& limbs, size_t size) {
    std::vector<uint32_t> out(size, 0);
    for (size_t i = 0; i < limbs.size(); ++i) {
      uint64_t wide = uint64_t{limbs[i]} << shift;
      out[i] |= static_cast<uint32_t>(wide);
      if (i + 1 < size) out[i + 1] |= static_cast<uint32_t>(wide >> 32);
    }
    return out;
  };
  std::vector<uint32_t> v = shifted(divisor.limbs_, n);
  // One limb more than the dividend, to hold the bits shifted out of its top. The divisor needs
  // none, as its shift only fills the leading zeros.
  std::vector<uint32_t> u = shifted(dividend.limbs_, dividend.limbs_.size() + 1);
  std::vector<uint32_t> q(m + 1, 0);
  const uint64_t top = v[n - 1];
  const uint64_t next = v[n - 2];
  for (size_t j = m + 1; j-- > 0;) {
    uint64_t numerator = uint64_t{u[j + n]} << 32 | u[j + n - 1];
    uint64_t guess = numerator / top;
    uint64_t rest = numerator % top;
    while (guess > UINT32_MAX || guess * next > (rest << 32 | u[j + n - 2])) {
      --guess;
      rest += top;
      // Once the rest passes 32 bits, the test above can no longer ask for a smaller guess, and
      // its shift would lose bits.
      if (rest > UINT32_MAX) break;
    }
    int64_t borrow = 0;
    for (size_t i = 0; i < n; ++i) {
      uint64_t product = guess * v[i];
      int64_t difference = int64_t{u[i + j]} - borrow - static_cast<int64_t>(product & UINT32_MAX);
      u[i + j] = static_cast<uint32_t>(difference);
      // The shift keeps the sign, so a limb that went below zero adds to the borrow along with the
      // high half of the product.
      borrow = static_cast<int64_t>(product >> 32) - (difference >> 32);
    }
    int64_t difference = int64_t{u[j + n]} - borrow;
    u[j + n] = static_cast<uint32_t>(difference);
    if (difference < 0) {
      // One too many: add the divisor back.
      --guess;
      uint64_t carry = 0;
      for (size_t i = 0; i < n; ++i) {
        uint64_t sum = uint64_t{u[i + j]} + v[i] + carry;
        u[i + j] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
      }
      // This carry cancels the wrap left by the negative difference.
      u[j + n] += static_cast<uint32_t>(carry);
    }
    q[j] = static_cast<uint32_t>(guess);
  }
  quotient->limbs_ = std::move(q);
  quotient->Trim();
  // What remains of the dividend lies in the low n limbs, still shifted, so it is moved back down.
  remainder->limbs_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    uint64_t wide = (uint64_t{u[i + 1]} << 32 | u[i]) >> shift;
    remainder->limbs_[i] = static_cast<uint32_t>(wide);
  }
  remainder->Trim();
}

void BigNumber::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

BigNumber Gcd(BigNumber a, BigNumber b) {
  BigNumber quotient;
  BigNumber remainder;
  // If a is smaller than b, the first round just swaps them. 22725 and 9900 leave 2925, 1125, 675,
  // 450, 225 and 0, so the result is 225.
  while (!b.IsZero()) {
    Divide(a, b, &quotient, &remainder);
    a = std::move(b);
    b = std::move(remainder);
  }
  return a;
}

}  // namespace periodos
