#include "output/notation.h"

#include "system/catalog.h"

namespace periodos {

std::string FractionText(Fraction fraction) {
  return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

ExpansionParts SplitExpansion(std::string_view digit_string, int period_length, bool terminating) {
  if (terminating) return {digit_string.substr(0, digit_string.size() - 1), {}};
  size_t before = digit_string.size() - period_length;
  return {digit_string.substr(0, before), digit_string.substr(before)};
}

std::string PlainExpansion(ExpansionParts parts) {
  std::string text = std::string("0") + RadixMark() + std::string(parts.before);
  if (!parts.period.empty()) text += "(" + std::string(parts.period) + ")";
  return text;
}

}  // namespace periodos
