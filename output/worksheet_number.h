// A number of a worksheet as the page writes it: the radix mark of the page's language, the bar
// over the period, and a text that says where the period is for those who hear the page.
#pragma once

#include <string>

#include "engine/exercises.h"

namespace periodos {

// "0,41" and a barred "6", with the accessible text «0,416 με περίοδο 6»; the base as a
// subscript when `mark_base` and it is not 10.
std::string HtmlNumber(const WrittenExpansion& number, int base, bool mark_base = false);

// The number in the page's language without a bar: "0,416".
std::string TextNumber(const WrittenExpansion& number);

}  // namespace periodos
