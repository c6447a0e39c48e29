// An expansion as it is written among words: "0.08(3)" rather than the files' digit string.
#pragma once

#include <string>
#include <string_view>

#include "engine/expansion_parts.h"
#include "engine/fraction.h"
#include "engine/written_expansion.h"

namespace periodos {

// "3/7".
std::string FractionText(Fraction fraction);

// "0.(428571)", "0.08(3)", "0.25", and with the whole part `whole` (digits of the expansion's
// base) "1.(428571)" or "2": the radix mark of the catalog's language, and the period in
// parentheses, for plain text where no bar can be drawn.
std::string PlainExpansion(ExpansionParts parts, std::string_view whole = "0");

// A written expansion as PlainExpansion writes it.
std::string PlainExpansion(const WrittenExpansion& expansion);

// `text` with its base named after it when the base is not 10: "0.23 (base 6)".
std::string InBase(const std::string& text, int base);

}  // namespace periodos
