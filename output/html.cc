#include "output/html.h"

#include "output/notation.h"
#include "system/catalog.h"

namespace periodos {

std::string HtmlEscaped(std::string_view text) {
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
  std::string start = "0" + HtmlEscaped(RadixMark()) + std::string(before);
  std::string end = cut ? "…" : "";
  if (period.empty()) return start + end;
  // A bar drawn by the style is not read aloud: the words say where the period is.
  std::string shown(period);
  // TRANSLATORS: what a screen reader says for an expansion with a bar over its period, e.g.
  // "0.083 with the period 3"; %1$s is the expansion's digits, %2$s those of the period.
  std::string words =
      Html(_("%1$s with the period %2$s"), (start + shown + end).c_str(), (shown + end).c_str());
  return "<span role=\"img\" aria-label=\"" + words + "\">" + start + "<span class=\"period\">" +
         shown + "</span>" + end + "</span>";
}

std::string HandoutGap(int columns, const std::string& words, const char* rest) {
  return "</tbody><tbody class=\"gap\"><tr><td colspan=\"" + std::to_string(columns) + "\">⋮ " +
         words + "</td></tr></tbody><tbody class=\"" + rest + "\">\n";
}

std::string HtmlFraction(int numerator, int denominator, std::string_view before,
                         std::string_view period, bool cut) {
  return FractionText({numerator, denominator}) + " = " + HtmlExpansion(before, period, cut);
}

}  // namespace periodos
