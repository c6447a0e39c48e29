// The pieces of HTML that every part of the lesson page is made of.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "output/fill.h"

namespace periodos {

// `text` with &, <, > and " written the way HTML writes them.
std::string Escaped(std::string_view text);

// A text of the catalog, escaped, with its values put in; the values are HTML already.
std::string Html(const char* text, std::initializer_list<FillValue> values = {});

// An expansion as Greek textbooks write it: "0", the radix mark of the page's language, the
// digits before the period, and the period in a span of the class "period", which the style
// draws a bar over; "…" after it when digits were left out.
std::string HtmlExpansion(std::string_view before, std::string_view period, bool cut);

// "3/7 = " and the expansion, as HtmlExpansion writes it.
std::string HtmlFraction(int numerator, int denominator, std::string_view before,
                         std::string_view period, bool cut);

}  // namespace periodos
