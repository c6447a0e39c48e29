#include "output/notation.h"

#include "system/catalog.h"

namespace periodos {

std::string FractionText(Fraction fraction) {
  return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

std::string PlainExpansion(ExpansionParts parts) {
  std::string text = std::string("0") + RadixMark() + std::string(parts.before);
  if (!parts.period.empty()) text += "(" + std::string(parts.period) + ")";
  return text;
}

}  // namespace periodos
