// The fractions the program knows: their denominators, and the bases they are written in.
#pragma once

namespace periodos {

// The denominators B of the fractions n/B.
inline constexpr int kSmallestDenominator = 3;
inline constexpr int kLargestDenominator = 9999;

// The bases of the result files, one file each.
inline constexpr int kFirstBase = 2;
inline constexpr int kLastBase = 10;

// The bases that the teaching modes may show beside them.
inline constexpr int kFirstTeachingBase = 2;
inline constexpr int kLastTeachingBase = 16;

}  // namespace periodos
