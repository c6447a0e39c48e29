// How a result file splits into the items that the program wrote one write call each, for the
// benchmark that replays those write calls. Tests and benchmarks only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace periodos {

// The lengths of the items that make up one line of a result file, its CR LF not included
// (the line end is a write of its own).
std::vector<size_t> ItemsOf(std::string_view line);

}  // namespace periodos
