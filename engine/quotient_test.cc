#include "engine/quotient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace periodos {
namespace {

// The quotient never decreases as the dividend grows, so it is exact for every dividend once it
// is exact at both ends of each run of dividends that share one quotient.
TEST(DivisorTest, ExactForEveryDenominatorAndDividend) {
  for (int denominator = 1; denominator <= 9999; ++denominator) {
    Divisor divisor(denominator);
    for (int quotient = 0; quotient * denominator <= Divisor::kLargestDividend; ++quotient) {
      int first = quotient * denominator;
      int last = std::min(first + denominator - 1, Divisor::kLargestDividend);
      ASSERT_EQ(divisor.Quotient(first), quotient) << first << " / " << denominator;
      ASSERT_EQ(divisor.Quotient(last), quotient) << last << " / " << denominator;
    }
  }
}

}  // namespace
}  // namespace periodos
