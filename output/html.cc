#include "output/html.h"

#include "output/notation.h"
#include "system/catalog.h"

namespace periodos {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string HtmlExpansion(std::string_view before, std::string_view period, bool cut) {
  std::string html = "0" + Escaped(RadixMark()) + std::string(before);
  if (!period.empty()) html += "<span class=\"period\">" + std::string(period) + "</span>";
  return cut ? html + "…" : html;
}

std::string HtmlFraction(int numerator, int denominator, std::string_view before,
                         std::string_view period, bool cut) {
  return FractionText({numerator, denominator}) + " = " + HtmlExpansion(before, period, cut);
}

}  // namespace periodos
