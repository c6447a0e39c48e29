// An expansion as it is written among words: "0.08(3)" rather than the files' digit string.
#pragma once

#include <string>
#include <string_view>

#include "engine/written_expansion.h"

namespace periodos {

// A fraction as written, which need not be in lowest terms.
struct Fraction {
  int numerator = 0;
  int denominator = 0;
  bool operator==(const Fraction&) const = default;
};

// "3/7".
std::string FractionText(Fraction fraction);

// The digits before the period and the period, without the "0" that closes a terminating
// expansion's digit string in the result files.
struct ExpansionParts {
  std::string_view before;
  std::string_view period;  // empty when the expansion terminates
  std::string whole = "0";  // the digits before the radix mark, in the expansion's base
};

// The parts of a DigitString with its PeriodLength.
ExpansionParts SplitExpansion(std::string_view digit_string, int period_length, bool terminating);

// "0.(428571)", "0.08(3)", "0.25", "1.(428571)", "2": the radix mark of the catalog's language,
// and the period in parentheses, for plain text where no bar can be drawn.
std::string PlainExpansion(const ExpansionParts& parts);

// A written expansion as PlainExpansion writes it.
std::string PlainExpansion(const WrittenExpansion& expansion);

// `text` with its base named after it when the base is not 10: "0.23 (base 6)".
std::string InBase(const std::string& text, int base);

}  // namespace periodos
