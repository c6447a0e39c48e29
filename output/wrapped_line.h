// A line of plain text that may be longer than a terminal: the period of 1/9967 alone has 9,966
// digits.
#pragma once

#include <cstddef>
#include <string>

namespace periodos {

// The width that the plain texts of periodos keep to.
inline constexpr size_t kLineWidth = 80;

// `line` (without its line end; a line end inside it counts as a space, as the catalog's
// translations break their long texts) in lines of at most kLineWidth characters, each ended:
// broken at a space where one is near enough, else inside a long word such as a row of digits, and
// every line after the first indented by `indent` spaces, or by 2 when `indent` passes half a line.
std::string WrappedLine(const std::string& line, size_t indent);

}  // namespace periodos
