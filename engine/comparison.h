// Where the period of n/B lies inside the period of 1/B of the same base.
#pragma once

#include <optional>
#include <string>

#include "engine/expansion.h"

namespace periodos {

// The period of 1/B, kept from numerator 1 for the rest of the base.
struct FirstPeriod {
  std::string twice;  // FirstPeriodTwice: the period written twice; empty when 1/B terminates
  int length = 0;     // FirstPeriodLength: its digits, 0 when 1/B terminates
};

// Keeps the period of the expansion just made (that of 1/B).
void StoreFirstPeriod(const Expansion& expansion, FirstPeriod& first);

// The 1-based start position at which the period of 1/B, read cyclically, spells the whole
// digit string of numerator/B. Only a digit string exactly as long as that period is compared,
// and numerator 1 never is. The rotations of a shortest period all differ, so at most one
// position matches.
std::optional<int> FindPeriodPositions(int numerator, const std::string& digit_string,
                                       const FirstPeriod& first);

}  // namespace periodos
