// The pieces of HTML that every part of the lesson page is made of.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "system/formatted.h"

namespace periodos {

// `text` with &, <, > and " written the way HTML writes them.
std::string HtmlEscaped(std::string_view text);

// A text of the catalog, escaped, with its values filled in as printf() fills them ("%d" an int,
// "%s" a text, which is HTML already). The translated text is no literal that the compiler
// could check against the values, so only these two kinds are taken.
template <typename... Values>
std::string Html(const char* text, Values... values) {
  static_assert(((std::is_same_v<Values, int> || std::is_same_v<Values, const char*>)&&...),
                "Html fills in ints and texts only");
  if constexpr (sizeof...(Values) == 0) {
    return HtmlEscaped(text);
  } else {
    return Formatted(HtmlEscaped(text).c_str(), values...);
  }
}

// An expansion as Greek textbooks write it: "0", the radix mark of the page's language, the
// digits before the period, and the period in a span of the class "period", which the style
// draws a bar over; "…" after it when digits were left out.
std::string HtmlExpansion(std::string_view before, std::string_view period, bool cut);

// The row of a table between the rows that the handout prints and those it leaves out, which
// the screen never shows: across `columns` columns, "⋮ " and `words` (HTML). It closes the rows'
// body and opens one of the class `rest` for the rows after it, so that the style picks each lot
// out without counting rows.
std::string HandoutGap(int columns, const std::string& words, const char* rest);

// "3/7 = " and the expansion, as HtmlExpansion writes it.
std::string HtmlFraction(int numerator, int denominator, std::string_view before,
                         std::string_view period, bool cut);

}  // namespace periodos
