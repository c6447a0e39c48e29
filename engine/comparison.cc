#include "engine/comparison.h"

#include <string_view>

namespace periodos {

void StoreFirstPeriod(const Expansion& expansion, FirstPeriod& first) {
  int length = PeriodLength(expansion);
  std::string_view digits = expansion.digit_string;
  std::string_view period = digits.substr(digits.size() - length);
  first.twice.assign(period);
  first.twice.append(period);
  first.length = length;
}

std::optional<int> FindPeriodPositions(int numerator, const std::string& digit_string,
                                       const FirstPeriod& first) {
  size_t length = digit_string.size();
  if (numerator == 1 || static_cast<size_t>(first.length) != length) return std::nullopt;
  std::string_view twice = first.twice;
  for (int start = 1; start <= first.length; ++start) {
    if (twice.substr(start - 1, length) == digit_string) return start;
  }
  return std::nullopt;
}

}  // namespace periodos
