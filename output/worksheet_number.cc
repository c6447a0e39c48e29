/*
 * Writes an expansion as plain text or as an HTML span whose accessible label is built from that
 * same text.
 */
#include "output/worksheet_number.h"

#include "output/html.h"
#include "output/notation.h"
#include "system/catalog.h"

namespace periodos {

std::string TextNumber(const WrittenExpansion& number) {
  // One round of the period follows the digits before it: "41" and "6" make "416", passed on with
  // an empty period.
  std::string digits = number.before + number.period;
  return PlainExpansion({digits, ""}, number.whole);
}

std::string HtmlNumber(const WrittenExpansion& number, int base, bool mark_base) {
  std::string subscript = mark_base && base != 10 ? "<sub>" + std::to_string(base) + "</sub>" : "";
  if (number.period.empty()) {
    return "<span class=\"number\">" + HtmlEscaped(TextNumber(number)) + subscript + "</span>";
  }
  std::string spoken =
      Formatted(_("%1$s with the period %2$s"), TextNumber(number).c_str(), number.period.c_str());
  if (!subscript.empty()) spoken = Formatted(_("%1$s in base %2$d"), spoken.c_str(), base);
  std::string shown = number.whole + RadixMark() + number.before;
  // The bar is only drawn by the style sheet, so the label has to say in words which digits
  // repeat.
  return "<span class=\"number\" role=\"img\" aria-label=\"" + HtmlEscaped(spoken) + "\">" +
         HtmlEscaped(shown) + "<span class=\"period\">" + number.period + "</span>" + subscript +
         "</span>";
}

}  // namespace periodos
