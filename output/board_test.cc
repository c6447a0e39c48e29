/*
 * Draws the boards of a few fractions and compares most of them whole, spaces included, so that a
 * shift of one column in Board shows up here. BoardOf runs the division first, because Board reads
 * its steps and last remainder from a finished one. The cases cover the staircase of base 10, the
 * single column of other bases, a division without steps, and the limit of 80 columns.
 */
#include "output/board.h"

#include <gtest/gtest.h>

#include <memory>

namespace periodos {
namespace {

// Only what is left after the whole part is divided, 3/7 for 10/7; Board works out the whole part
// from the fraction itself.
std::string BoardOf(Fraction fraction, int base) {
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, fraction.numerator % fraction.denominator, fraction.denominator, base);
  return Board(fraction, base, *division);
}

TEST(BoardTest, BaseTenBringsDownAZeroOneColumnFurtherEachStep) {
  EXPECT_EQ(BoardOf({10, 7}, 10),
            " 10         | 7\n"
            "- 7         |-------------\n"
            "  30        | 1.428571...\n"
            "- 28\n"
            "   20\n"
            " - 14\n"
            "    60\n"
            "  - 56\n"
            "     40\n"
            "   - 35\n"
            "      50\n"
            "    - 49\n"
            "       10\n"
            "      - 7\n"
            "        3   <- the remainder 3 comes back: the digits repeat from step 1\n");
  // A digit 0 keeps its own step: 12 does not go into 10, so 0 is subtracted and the 10 comes down
  // again as 100.
  EXPECT_EQ(BoardOf({1, 12}, 10),
            " 1      | 12\n"
            " 10     |----------\n"
            "- 0     | 0.083...\n"
            " 100\n"
            "- 96\n"
            "   40\n"
            " - 36\n"
            "    4   <- the remainder 4 comes back: the digits repeat from step 3\n");
}

TEST(BoardTest, AnotherBaseWritesTheRemainderTimesTheBaseInDecimal) {
  // Step 2 leaves 20 - 12 = 8, which starts step 3, and step 4 leaves 8 again: hence "from step
  // 3".
  EXPECT_EQ(BoardOf({5, 12}, 2),
            "          5   | 12\n"
            " 5 x 2 = 10   |--------------------\n"
            "        - 0   | 0.0110... (base 2)\n"
            "10 x 2 = 20\n"
            "       - 12\n"
            " 8 x 2 = 16\n"
            "       - 12\n"
            " 4 x 2 =  8\n"
            "        - 0\n"
            "          8   <- the remainder 8 comes back: the digits repeat from step 3\n");
  EXPECT_EQ(BoardOf({27, 16}, 16),
            "           27   | 16\n"
            "         - 16   |---------------\n"
            "11 x 16 = 176   | 1.B (base 16)\n"
            "        - 176\n"
            "            0   <- the remainder 0: the division ends\n");
}

TEST(BoardTest, AWholeNumberEndsAtOnce) {
  // Without steps there are just three lines, so the last remainder shares its row with the
  // quotient and the note follows both.
  EXPECT_EQ(BoardOf({14, 7}, 10),
            "  14   | 7\n"
            "- 14   |---\n"
            "   0   | 2   <- the remainder 0: the division ends\n");
}

TEST(BoardTest, WhatDoesNotFitInEightyColumnsIsNotDrawn) {
  // 1/17 has 16 steps: the staircase and the quotient still fit; 1/97 has 96.
  std::string seventeenth = BoardOf({1, 17}, 10);
  EXPECT_NE(seventeenth.find("| 0.0588235294117647..."), std::string::npos) << seventeenth;
  // The last remainder ends at column 18; three spaces and the 60 characters of the note would
  // make 81, so the note gets a row of its own.
  for (size_t start = 0; start < seventeenth.size();) {
    size_t end = seventeenth.find('\n', start);
    EXPECT_LE(end - start, 80u) << seventeenth.substr(start, end - start);
    start = end + 1;
  }
  // 96 steps already put the bar at column 101, before the quotient is counted.
  EXPECT_EQ(BoardOf({1, 97}, 10),
            "The division has 96 steps, too many for a board 80 columns wide: the table above\n"
            "has every step.\n");
}

}  // namespace
}  // namespace periodos
