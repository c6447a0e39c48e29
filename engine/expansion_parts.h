// The two parts of an expansion: the digits before its period, and the period.
#pragma once

#include <string_view>

namespace periodos {

// The digits before the period and the period, without the "0" that closes a terminating
// expansion's digit string in the result files.
struct ExpansionParts {
  std::string_view before;
  std::string_view period;  // empty when the expansion terminates
};

// The parts of a digit string whose last `period_length` digits are its period.
inline ExpansionParts SplitExpansion(std::string_view digit_string, int period_length,
                                     bool terminating) {
  if (terminating) return {digit_string.substr(0, digit_string.size() - 1), {}};
  size_t before = digit_string.size() - period_length;
  return {digit_string.substr(0, before), digit_string.substr(before)};
}

}  // namespace periodos
