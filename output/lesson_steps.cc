#include "output/lesson_steps.h"

#include "engine/digits.h"
#include "output/html.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// The first steps of a division that the handout prints, before its last one.
constexpr int kHandoutSteps = 10;

std::string Controls() {
  return "<div class=\"controls\">"
         "<button type=\"button\" data-act=\"back\">◀ " +
         Html(_("Hide the last step")) + "</button><button type=\"button\" data-act=\"next\">" +
         Html(_("Next step")) + " ▶</button><button type=\"button\" data-act=\"all\">" +
         Html(_("Show all steps")) +
         "</button><span class=\"shown\" aria-live=\"polite\"></span></div>\n";
}

std::string Heading(int base) {
  return "<thead><tr><th>" + Html(C_("division column", "step")) + "</th><th>" +
         Html(C_("division column", "remainder")) + "</th><th>" +
         Html(C_("division column", "× %d"), base) + "</th><th>" +
         Html(C_("division column", "digit")) + "</th><th>" +
         Html(C_("division column", "new remainder")) + "</th></tr></thead>\n";
}

// One row, as short as HTML allows: 9,966 of them for B = 9967. The step's number is shown
// from its data-step.
void AppendRow(std::string& html, int number, const DivisionStep& step, const char* kind) {
  html += "<tr data-step=";
  html += std::to_string(number);
  if (*kind) html += std::string(" class=\"") + kind + "\"";
  html += "><td>" + std::to_string(step.remainder) + "<td>" + std::to_string(step.product) +
          "<td>" + DigitCharacter(step.digit) + "<td>" + std::to_string(step.next_remainder) + "\n";
}

// The handout prints the first steps and the last, with a row between for those it leaves
// out, which the screen never shows. Each lot is a body of its own, so that the style picks
// them out without counting rows: a division has up to 9,998.
std::string Gap(int last) {
  int left = last - kHandoutSteps - 1;
  return HandoutGap(5,
                    Html(P_("%d more step, printed by “Print every step”",
                            "%d more steps, printed by “Print every step”", left),
                         left),
                    "middle");
}

// The rows, the one that the digits repeat from and the last one marked.
std::string Rows(const BaseLesson& lesson) {
  std::string html;
  html.reserve(lesson.steps.size() * 48);
  int last = static_cast<int>(lesson.steps.size());
  int from = lesson.period ? lesson.digits_before + 1 : 0;
  bool gap = last > kHandoutSteps + 1;
  for (int k = 1; k <= last; ++k) {
    if (gap && k == kHandoutSteps + 1) html += Gap(last);
    if (gap && k == last) html += "</tbody><tbody>\n";
    const char* kind = k == last ? (k == from       ? "from back"
                                    : lesson.period ? "back"
                                                    : "end")
                                 : (k == from ? "from" : "");
    AppendRow(html, k, lesson.steps[k - 1], kind);
  }
  return html;
}

std::string WhereItStops(const BaseLesson& lesson) {
  int last = static_cast<int>(lesson.steps.size());
  if (lesson.period == 0) {
    return Html(_("Step %d leaves the remainder 0: the division ends."), last);
  }
  int from = lesson.digits_before + 1;
  return Html(_("Step %1$d leaves the remainder %2$d, which step %3$d started from."), last,
              lesson.steps.back().next_remainder, from) +
         " " + Html(_("The digits repeat from step %d."), from);
}

}  // namespace

std::string LessonSteps(const BaseLesson& lesson) {
  int b = lesson.denominator;
  const LessonFraction& one = lesson.fractions.front();
  std::string html = "<h3>" + Html(_("2. The long division of 1/%d"), b) + "</h3>\n";
  html += "<p>" +
          Html(_("At each step we multiply the remainder by %1$d and divide the product by %2$d: "
                 "the quotient is the next digit, and the remainder of that division is the new "
                 "remainder."),
               lesson.base, b) +
          "</p>\n";
  html += Controls();
  html += "<div class=\"division\"><table class=\"steps\">" + Heading(lesson.base) + "<tbody>\n" +
          Rows(lesson) + "</tbody></table></div>\n";
  html += "<p class=\"sofar\">" + Html(_("The digits so far:")) + " <output></output></p>\n";
  html += "<p class=\"after\">" + WhereItStops(lesson) + "</p>\n";
  return html + "<p class=\"after result\">" +
         HtmlFraction(1, b, one.before, one.period,
                      one.before.size() + one.period.size() < size_t(one.digits)) +
         "</p>\n";
}

}  // namespace periodos
