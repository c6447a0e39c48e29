/*
 * Checks the way from a written expansion back to its fraction, starting from text that is first
 * read in its base. Some expected fractions and intermediate numbers are written out by hand;
 * others come from the literal division, whose digits are put into brackets, read back and
 * compared with n/B in lowest terms. The shortest form is compared as well, so the round trip has
 * to end at the digits it began with.
 */
#include "engine/fraction_working.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "engine/digits.h"
#include "engine/literal_division.h"

namespace periodos {
namespace {

// A reading fault is reported but does not stop the test: the working then goes on with whatever
// expansion the reading holds, so a failure here explains those that follow it.
FractionWorking Work(const char* text, int base) {
  ExpansionReading reading = ReadWrittenExpansion(text, base);
  EXPECT_EQ(reading.fault, ReadingFault::kNone) << text;
  return WorkOutFraction(reading.expansion, base);
}

// Writes the denominator even when it is 1, so whole numbers are expected as 3/1 or 0/1.
std::string Reduced(const FractionWorking& working) {
  return working.numerator_reduced.Text() + "/" + working.denominator_reduced.Text();
}

// The exercises of the textbook's page on periodic decimals, with its answers.
TEST(FractionWorkingTest, TheTextbooksExercises) {
  struct Case {
    const char* text;
    const char* fraction;
  } cases[] = {
      {"2,8(8)", "26/9"},         {"2,(8)", "26/9"},     {"3,(83)", "380/99"},
      {"7,4(561)", "24829/3330"}, {"15,3(9)", "77/5"},   {"57,92", "1448/25"},
      {"2,(9)", "3/1"},           {"7,6(9)", "77/10"},   {"7,325(9)", "3663/500"},
      {"0,29(54)", "13/44"},      {"0.(745D1)", "5/11"}, {"0.(9)", "1/1"},
      {"0.4(9)", "1/2"},          {"0.(0)", "0/1"},      {"7", "7/1"},
  };
  for (const Case& c : cases) {
    // The table has no column for the base: a D among the digits marks the one row in base 16,
    // where 5/11 is 0.(745D1).
    int base = std::string(c.text).find('D') != std::string::npos ? 16 : 10;
    EXPECT_EQ(Reduced(Work(c.text, base)), c.fraction) << c.text;
  }
  // 7F less 7 is 127 - 7 = 120, over 256 - 16 = 240, which is 1/2: a period of F behaves in base
  // 16 as a period of 9 does in base 10.
  EXPECT_EQ(Reduced(Work("0.7(F)", 16)), "1/2");
  EXPECT_EQ(Reduced(Work("0.(1)", 2)), "1/1");
}

TEST(FractionWorkingTest, EveryNumberOfTheWorking) {
  FractionWorking working = Work("2,29(54)", 10);
  EXPECT_EQ(working.k, 2);
  EXPECT_EQ(working.m, 2);
  EXPECT_EQ(working.power_k, BigNumber(100));
  EXPECT_EQ(working.power_k_plus_m, BigNumber(10000));
  EXPECT_EQ(working.whole_times_k, BigNumber(229));
  EXPECT_EQ(working.whole_times_k_m, BigNumber(22954));
  EXPECT_EQ(working.difference, BigNumber(22725));
  EXPECT_EQ(working.denominator, BigNumber(9900));
  EXPECT_EQ(working.divisor, BigNumber(225));
  EXPECT_EQ(Reduced(working), "101/44");
  EXPECT_FALSE(working.Whole());

  FractionWorking terminating = Work("57,92", 10);
  EXPECT_FALSE(terminating.HasPeriod());
  EXPECT_EQ(terminating.difference, BigNumber(5792));
  EXPECT_EQ(terminating.denominator, BigNumber(100));
  EXPECT_EQ(terminating.divisor, BigNumber(4));

  // In base 2, b^k is 100: four in decimal.
  FractionWorking binary = Work("0.01(10)", 2);
  EXPECT_EQ(binary.power_k.Text(2), "100");
  EXPECT_EQ(binary.power_k_plus_m, BigNumber(16));
  // The digits 0, 01 and 10 together read as 6 and those before the period as 1, so the difference
  // is 5 over 16 - 4 = 12.
  EXPECT_EQ(binary.whole_times_k_m.Text(2), "110");
  EXPECT_EQ(binary.denominator, BigNumber(12));
  EXPECT_EQ(Reduced(binary), "5/12");

  // 29 - 2 = 27 over 10 - 1 = 9 reduces to 3/1, and the shortest form of a whole number has no
  // digits after the radix mark.
  FractionWorking whole = Work("2,(9)", 10);
  EXPECT_TRUE(whole.Whole());
  EXPECT_EQ(whole.shortest, (WrittenExpansion{"3", "", ""}));
}

// Every n/B, written as the long division writes it and read back, is n/B in lowest terms, and
// the division of that fraction writes the same digits; with its last digit before the end
// lowered and a period of the largest digit after it, it is the same number again.
TEST(FractionWorkingTest, EveryFractionWrittenAndReadBack) {
  struct Case {
    int denominator, base;
  } cases[] = {{7, 10},  {12, 10}, {13, 10}, {44, 10}, {96, 2},   {97, 3},  {250, 10}, {81, 3},
               {35, 11}, {60, 12}, {91, 13}, {28, 14}, {225, 15}, {17, 16}, {255, 16}, {941, 16}};
  auto division = std::make_unique<LiteralDivision>();
  for (const Case& c : cases) {
    for (int n = 1; n < c.denominator; ++n) {
      DivideLiterally(*division, n, c.denominator, c.base);
      const std::string& digits = division->digit_string;
      // For a terminating expansion this leaves out the closing "0" of the digit string, which is
      // not part of the written number.
      int before = division->DigitsBeforePeriod();
      bool terminating = division->remainder == 0;
      WrittenExpansion written{"0", digits.substr(0, before),
                               terminating ? "" : digits.substr(before)};
      std::string text = "0." + written.before;
      if (!terminating) text += "(" + written.period + ")";
      FractionWorking working = Work(text.c_str(), c.base);
      // The literal division takes n/B as it stands, 2/12 as well as 1/6, so the expected fraction
      // has to be reduced here.
      int g = std::gcd(n, c.denominator);
      std::string name = text + " base " + std::to_string(c.base);
      ASSERT_EQ(working.numerator_reduced, BigNumber(n / g)) << name;
      ASSERT_EQ(working.denominator_reduced, BigNumber(c.denominator / g)) << name;
      ASSERT_EQ(working.shortest, written) << name;
      if (!terminating) continue;
      // 0.25 is 0.24(9): the same fraction, and the shortest form is 0.25 again.
      std::string lowered = written.before;
      size_t last = lowered.size() - 1;
      // This digit is never 0, so lowering it needs no borrowing: it came from a nonzero remainder
      // and left remainder 0, so its product was the denominator times the digit. For the same
      // reason there is at least one digit to lower.
      lowered[last] = DigitCharacter(DigitValue(lowered[last], c.base) - 1);
      std::string largest = "0." + lowered + "(" + DigitCharacter(c.base - 1) + ")";
      FractionWorking again = Work(largest.c_str(), c.base);
      ASSERT_EQ(again.numerator_reduced, BigNumber(n / g)) << largest;
      ASSERT_EQ(again.denominator_reduced, BigNumber(c.denominator / g)) << largest;
      ASSERT_EQ(again.shortest, written) << largest;
    }
  }
}

TEST(FractionWorkingTest, ThePeriodOfNineThousandNineHundredSixtySixDigits) {
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, 1, 9967, 10);
  // Only 9966 nonzero remainders exist below 9967, so a periodic expansion of this length meets
  // each of them once and has no digits before its period. The whole string can therefore go
  // between the brackets.
  ASSERT_EQ(division->digit_string.size(), 9966u);
  EXPECT_EQ(Reduced(Work(("0.(" + division->digit_string + ")").c_str(), 10)), "1/9967");
  // 2 + 1/99670: 99670 = 2 × 5 × 9967, and 199341 shares none of them.
  FractionWorking working = Work(("2.0(" + division->digit_string + ")").c_str(), 10);
  EXPECT_EQ(working.k, 1);
  EXPECT_EQ(working.m, 9966);
  EXPECT_EQ(Reduced(working), "199341/99670");
}

}  // namespace
}  // namespace periodos
