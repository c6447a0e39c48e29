// An expansion as it is written among words: "0.08(3)" rather than the files' digit string.
#pragma once

#include <string>
#include <string_view>

#include "engine/expansion_parts.h"
#include "engine/fraction.h"

namespace periodos {

// "3/7".
std::string FractionText(Fraction fraction);

// "0.(428571)", "0.08(3)", "0.25": the radix mark of the catalog's language, and the period in
// parentheses, for plain text where no bar can be drawn.
std::string PlainExpansion(ExpansionParts parts);

}  // namespace periodos
