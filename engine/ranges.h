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

// The largest N of a fraction N/B whose division by hand is shown, eight digits: N may pass B,
// and its whole part has at most 27 digits in base 2.
inline constexpr int kLargestNumerator = 99'999'999;

}  // namespace periodos
