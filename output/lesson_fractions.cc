#include "output/lesson_fractions.h"

#include <algorithm>

#include "output/html.h"
#include "system/catalog.h"

namespace periodos {

namespace {

std::string Counts(const BaseLesson& lesson) {
  int all = lesson.denominator - 1;
  return "<p>" +
         Html(P_("Of the %1$d fraction n/%2$d:", "Of the %1$d fractions n/%2$d:", all), all,
              lesson.denominator) +
         "</p>\n<ul class=\"counts\">\n<li>" +
         Html(P_("%d terminates", "%d terminate", lesson.terminating), lesson.terminating) +
         "</li>\n<li>" +
         Html(P_("%d has digits before its period", "%d have digits before their period",
                 lesson.mixed),
              lesson.mixed) +
         "</li>\n<li>" +
         Html(P_("%d is purely periodic", "%d are purely periodic", lesson.purely_periodic),
              lesson.purely_periodic) +
         "</li>\n</ul>\n";
}

std::string Row(const LessonFraction& row, int denominator) {
  bool cut = row.before.size() + row.period.size() < size_t(row.digits);
  return "<tr><td>" + std::to_string(row.numerator) + "/" + std::to_string(denominator) + "<td>" +
         HtmlExpansion(row.before, row.period, cut) + "<td>" +
         (row.period_length ? std::to_string(row.period_length) : "–") + "<td>" +
         (row.position ? std::to_string(row.position) : "") + "\n";
}

// What the table leaves out, and where it is to be found.
std::string LeftOut(const BaseLesson& lesson) {
  int b = lesson.denominator;
  int all = b - 1;
  bool cut_digits =
      std::any_of(lesson.fractions.begin(), lesson.fractions.end(),
                  [](const LessonFraction& row) { return row.digits > kDigitsShown; });
  std::string html;
  if (all > int(lesson.fractions.size())) {
    html += Html(_("The table shows n = 1 to %1$d of the %2$d fractions."),
                 int(lesson.fractions.size()), all) +
            " ";
  }
  if (cut_digits) {
    html += Html(_("An expansion longer than %d digits is cut short (…); the period length "
                   "column still gives the whole length."),
                 kDigitsShown) +
            " ";
  }
  if (html.empty()) return "";
  return "<p class=\"cut\">" + html +
         Html(_("The result files that “periodos %d” writes hold every fraction with all its "
                "digits."),
              b) +
         "</p>\n";
}

}  // namespace

std::string LessonFractions(const BaseLesson& lesson) {
  int b = lesson.denominator;
  std::string html =
      "<h3>" + Html(_("4. Every n/%1$d in base %2$d"), b, lesson.base) + "</h3>\n" + Counts(lesson);
  html += "<table class=\"fractions\"><thead><tr><th>n/" + std::to_string(b) + "</th><th>" +
          Html(C_("fractions column", "in base %d"), lesson.base) + "</th><th>" +
          Html(C_("fractions column", "period length")) + "</th><th>" +
          Html(C_("fractions column", "starts at")) + "</th></tr></thead>\n<tbody>\n";
  for (const LessonFraction& row : lesson.fractions) html += Row(row, b);
  return html + "</tbody></table>\n" + LeftOut(lesson);
}

}  // namespace periodos
