/*
 * Tests the big numbers against answers found by other means: the standard library's parser, the
 * compiler's 128-bit integers, std::gcd, and fixed results for values too long for those. Random
 * trials use fixed seeds, so a failure comes back on each run with the same library. Most checks
 * go through digits, so a fault in reading or writing them can show up in the division tests as
 * well.
 */
#include "engine/big_number.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace periodos {
namespace {

BigNumber Decimal(const char* digits) {
  return BigNumber::FromDigits(digits, 10);
}

// The value through its hexadecimal digits, written here without BigNumber.
BigNumber Big(unsigned __int128 value) {
  // Zero gives an empty string, which FromDigits reads as zero.
  std::string hex;
  for (; value > 0; value >>= 4) hex.insert(0, 1, "0123456789abcdef"[value & 15]);
  return BigNumber::FromDigits(hex, 16);
}

TEST(BigNumberTest, WritesAndReadsItsDigitsInEveryBase) {
  std::mt19937_64 random(7);
  for (int base = 2; base <= 16; ++base) {
    for (int trial = 0; trial < 50; ++trial) {
      // The growing shift makes the values shorter from trial to trial, so numbers of one limb and
      // of two are both tried.
      uint64_t value = random() >> (trial % 64);
      BigNumber number(value);
      std::string text = number.Text(base);
      ASSERT_EQ(BigNumber::FromDigits(text, base), number) << text;
      // A round trip alone could hide an error made the same way in both directions; the library's
      // parser is the independent witness.
      ASSERT_EQ(std::stoull(text, nullptr, base), value) << text << " base " << base;
    }
  }
  EXPECT_EQ(BigNumber().Text(), "0");
  EXPECT_EQ(BigNumber(255).Text(16), "FF");
  EXPECT_EQ(BigNumber::FromDigits("ff", 16), BigNumber(255));
  EXPECT_EQ(BigNumber::FromDigits("000", 7), BigNumber());
  // Far past 64 bits, the digits survive both ways: zeros inside included.
  std::string long_text = "1" + std::string(300, '0') + "1";
  for (int base : {2, 10, 16}) {
    EXPECT_EQ(BigNumber::FromDigits(long_text, base).Text(base), long_text) << base;
  }
}

TEST(BigNumberTest, PowersAndSmallArithmetic) {
  EXPECT_EQ(BigNumber::Power(10, 0), BigNumber(1));
  EXPECT_EQ(BigNumber::Power(10, 4), BigNumber(10000));
  EXPECT_EQ(BigNumber::Power(2, 63), BigNumber(uint64_t{1} << 63));
  EXPECT_EQ(BigNumber::Power(10, 30).Text(), "1" + std::string(30, '0'));
  EXPECT_EQ(BigNumber::Power(16, 40).Text(16), "1" + std::string(40, '0'));
  // The largest two-limb value grows into a third limb and must shrink back to two after the
  // division. Doubling it then needs 65 bits, so Small has nothing to return.
  BigNumber number(UINT64_MAX);
  number.MultiplyAdd(10, 9);
  EXPECT_EQ(number.Text(), "184467440737095516159");
  EXPECT_EQ(number.DivideSmall(10), 9u);
  EXPECT_EQ(number, BigNumber(UINT64_MAX));
  EXPECT_EQ(number.Small(), UINT64_MAX);
  number.MultiplyAdd(2, 0);
  EXPECT_EQ(number.Small(), std::nullopt);
}

TEST(BigNumberTest, SubtractsAndCompares) {
  // Subtracting 1 from 10^40 borrows through the low limbs and leaves forty nines; subtracting
  // those must leave a zero without limbs.
  BigNumber power = BigNumber::Power(10, 40);
  power.Subtract(BigNumber(1));
  EXPECT_EQ(power.Text(), std::string(40, '9'));
  power.Subtract(Decimal("9999999999999999999999999999999999999999"));
  EXPECT_TRUE(power.IsZero());
  // The first comparison is settled by the number of limbs, the second by the lowest limb alone.
  // The third checks that leading zeros leave no trace.
  EXPECT_LT(BigNumber(7), Decimal("18446744073709551616"));
  EXPECT_GT(Decimal("18446744073709551617"), Decimal("18446744073709551616"));
  EXPECT_EQ(Decimal("00018446744073709551616"), Decimal("18446744073709551616"));
}

TEST(BigNumberTest, DividesLikeExactArithmetic) {
  struct Case {
    const char* dividend;
    const char* divisor;
    const char* quotient;
    const char* remainder;
  } cases[] = {
      {"100000000000000000000000000000000000000000000000000", "100000000000000000007",
       "999999999999999999930000000000", "490000000000"},
      {"1606938044258990275541962092341162602522202993782792835301375",
       "79228162532711081667253501957", "20282409598929303942177117698560",
       "51946031306068539219455"},
      {"170141183420855150474555134919112130560", "39614081257132168796771975169", "4294967294",
       "39614081257132168792477007874"},
      // A first guess of the quotient limb that is one too large, so the divisor is added back.
      {"170141183420855150465331762884404838399", "39614081266355540837921718271", "4294967293",
       "39614081257132168816099327996"},
      {"521481209941628438084722096232800809229175908778479680162851955034721612739414196782949740"
       "601",
       "18446744073709551616",
       "28269553036454149273332760011886696253239742350009903329945699220681916416", "12345"},
      {"12345678901234567890123456789", "98765432109876543210", "124999998",
       "85030864208626543209"},
      {"5", "98765432109876543210", "0", "5"},
      {"98765432109876543210", "98765432109876543210", "1", "0"},
      {"98765432109876543210", "7", "14109347444268077601", "3"},
  };
  // The rows reach each path of Divide: 5 is below its divisor, 7 is a divisor of one limb, equal
  // numbers give 1 and 0, and the others go through the guessing loop. The divisor 2^64 has a top
  // limb of 1, so it takes the largest shift, 31.
  for (const Case& c : cases) {
    BigNumber quotient, remainder;
    Divide(Decimal(c.dividend), Decimal(c.divisor), &quotient, &remainder);
    EXPECT_EQ(quotient.Text(), c.quotient) << c.dividend << " / " << c.divisor;
    EXPECT_EQ(remainder.Text(), c.remainder) << c.dividend << " / " << c.divisor;
  }
}

TEST(BigNumberTest, DividesLikeTheMachineWithin128Bits) {
  std::mt19937_64 random(11);
  for (int trial = 0; trial < 20000; ++trial) {
    unsigned __int128 dividend = (static_cast<unsigned __int128>(random()) << 64) | random();
    // The two shifts run with different cycles, 64 and 61, so the halves of the divisor shrink in
    // many combinations and its number of limbs varies. A divisor of zero can come out and is
    // skipped, as Divide does not take it.
    unsigned __int128 divisor = (static_cast<unsigned __int128>(random() >> (trial % 64)) << 64) |
                                (random() >> (trial % 61));
    if (divisor == 0) continue;
    BigNumber quotient, remainder;
    Divide(Big(dividend), Big(divisor), &quotient, &remainder);
    ASSERT_EQ(quotient, Big(dividend / divisor)) << trial;
    ASSERT_EQ(remainder, Big(dividend % divisor)) << trial;
  }
}

TEST(BigNumberTest, GreatestCommonDivisors) {
  std::mt19937_64 random(3);
  for (int trial = 0; trial < 2000; ++trial) {
    uint64_t a = random() >> (trial % 40), b = random() >> (trial % 50);
    ASSERT_EQ(Gcd(BigNumber(a), BigNumber(b)), BigNumber(std::gcd(a, b))) << a << " " << b;
  }
  EXPECT_EQ(Gcd(BigNumber(22725), BigNumber(9900)), BigNumber(225));
  // With zero first, the opening division has a dividend below its divisor and swaps the two.
  EXPECT_EQ(Gcd(BigNumber(), BigNumber(44)), BigNumber(44));
  // 200 and 96 bits fill seven and three limbs, so this goes through the long division that the
  // 64-bit trials above cannot reach.
  BigNumber nines = BigNumber::Power(2, 200), other = BigNumber::Power(2, 96);
  nines.Subtract(BigNumber(1));
  other.Subtract(BigNumber(1));
  EXPECT_EQ(Gcd(nines, other), BigNumber(255));  // 2^gcd(200, 96) - 1
}

}  // namespace
}  // namespace periodos
