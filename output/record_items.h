// How a result file splits into the items that the program wrote one write call each, for the
// benchmark that makes the same write calls. Tests and benchmarks only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace periodos {

// The lengths of the items that make up one line of a result file, its CR LF not included
// (the line end is a write of its own).
std::vector<size_t> ItemsOf(std::string_view line);

// The sizes of the write calls that made a whole result file, in order: the items of each line,
// and each CR LF as a write of its own.
std::vector<size_t> WriteSizesOf(std::string_view file);

}  // namespace periodos
