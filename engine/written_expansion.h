// An expansion as periodos writes it in plain text, "2.29(54)": written, and read back into its
// parts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/expansion_parts.h"

namespace periodos {

// The most digits a written expansion may have: a period of 10,000 digits and room besides.
inline constexpr size_t kLongestWrittenExpansion = 20000;

// The digits of a written expansion, in upper case, without its radix mark.
struct WrittenExpansion {
  std::string whole;   // the digits before the radix mark: at least one
  std::string before;  // the digits after it that come before the period
  std::string period;  // the digits in the parentheses; empty when there are none
  bool operator==(const WrittenExpansion&) const = default;
};

// What can be wrong with a written expansion.
enum class ReadingFault {
  kNone,
  kEmpty,                 // nothing at all
  kTooLong,               // more than kLongestWrittenExpansion characters
  kSpace,                 // a space or another blank, around the value or inside it
  kSign,                  // "+" or "-": an expansion here is never negative
  kNoWholePart,           // no digit before the radix mark or the period: ".5", "(3)"
  kNotADigit,             // a character that is no digit of the base: "0.(2)" in base 2
  kSecondRadixMark,       // "0..1", "0,1.2"
  kNoDigitsAfterRadix,    // "7."
  kPeriodWithoutRadix,    // "1(3)"
  kUnclosedPeriod,        // "0.(3"
  kEmptyPeriod,           // "0.()"
  kClosingWithoutPeriod,  // "0.3)"
  kAfterPeriod,           // "1.2(3)4": the period is the last thing written
  kSecondPeriod,          // "0.(3)(4)", "0.(3(4))"
};

// The reading of a written expansion, or where it goes wrong.
struct ExpansionReading {
  WrittenExpansion expansion;  // when there is no fault
  ReadingFault fault = ReadingFault::kNone;
  size_t at = 0;  // the byte of the text that the fault lies at
};

// Reads `text` as periodos writes an expansion in `base` (2 to 16): the whole part, the radix
// mark ("." or "," in any language), the digits, and the period in parentheses: "0.29(54)",
// "2,29(54)", "0.(142857)", "0.25", "7". Digits of the base only, A to F in either case.
ExpansionReading ReadWrittenExpansion(std::string_view text, int base);

// The same number as the long division writes it: no leading zeros in the whole part, the
// shortest period, as few digits before it as there can be, and without a period when it is
// one of the digit 0 or of the largest digit, which adds one to the last digit before it
// (0.4(9) is 0.5). A terminating expansion has no zero at its end.
WrittenExpansion ShortestForm(const WrittenExpansion& expansion, int base);

// The plain notation that ReadWrittenExpansion reads: the whole part, and unless no digit
// follows it, `radix`, the digits before the period and the period in parentheses: "0.29(54)",
// "2.(9)", "7".
std::string PlainNumber(std::string_view whole, ExpansionParts parts, std::string_view radix);

// `number` in the plain notation, with `radix` for the point: "0.29(54)", "2,(9)".
std::string PlainNumber(const WrittenExpansion& number, char radix = '.');

// The period consists of the largest digit of `base` alone: 0.(9), 0.7(F) in base 16.
bool PeriodOfTheLargestDigit(const WrittenExpansion& expansion, int base);

}  // namespace periodos
