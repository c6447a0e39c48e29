#include "output/notation.h"

#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

std::string FractionText(Fraction fraction) {
  return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

std::string PlainExpansion(ExpansionParts parts, std::string_view whole) {
  return PlainNumber(whole, parts, RadixMark());
}

std::string PlainExpansion(const WrittenExpansion& expansion) {
  return PlainExpansion({expansion.before, expansion.period}, expansion.whole);
}

std::string InBase(const std::string& text, int base) {
  if (base == 10) return text;
  // TRANSLATORS: an expansion or a number written in another base than 10, "0.23 (base 6)".
  return Formatted(_("%1$s (base %2$d)"), text.c_str(), base);
}

}  // namespace periodos
