/*
 * Writes the table of the fractions n/B in one base, with a summary above it and a note on what is
 * cut below it. LessonFractions joins the parts: Counts, then a Row for each fraction of the
 * lesson with the Gap of the handout among them, then LeftOut. RowExpansion does the cutting of
 * digits and also serves the other tables and headings, each with its own limit.
 */
#include "output/lesson_fractions.h"

#include <algorithm>

#include "output/html.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// n runs from 1 to B - 1, so there are B - 1 fractions, sorted into three kinds. For B = 12 in
// base 10 that is 3 + 6 + 2 = 11. Each number picks its own plural form.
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

// The first rows of the table that the handout prints.
constexpr int kHandoutRows = 12;

// The handout prints the first rows, then a row that counts the others, which the screen never
// shows; the others are a body of their own, for the style to leave out.
std::string Gap(int left) {
  return HandoutGap(4, Html(P_("and %d more fraction", "and %d more fractions", left), left),
                    "more");
}

// A period length of 0 shows as a dash, and a position of 0 leaves its cell empty: positions count
// from 1, so 0 means that there is none to show.
std::string Row(const LessonFraction& row, int denominator) {
  return "<tr><td>" + std::to_string(row.numerator) + "/" + std::to_string(denominator) + "<td>" +
         RowExpansion(row, kDigitsShown) + "<td>" +
         (row.period_length ? std::to_string(row.period_length) : "–") + "<td>" +
         (row.position ? std::to_string(row.position) : "") + "\n";
}

// What the table leaves out, and where it is to be found.
std::string LeftOut(const BaseLesson& lesson) {
  int b = lesson.denominator;
  int all = b - 1;
  // Looks only at the fractions that the lesson lists, and at their whole number of digits, not at
  // the digits that are stored.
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
  // Nothing is cut, so there is no paragraph, and no pointer to the result files either.
  if (html.empty()) return "";
  return "<p class=\"cut\">" + html +
         Html(_("The result files that “periodos %d” writes hold every fraction with all its "
                "digits."),
              b) +
         "</p>\n";
}

}  // namespace

// The digits before the period use up the limit first and the period gets what is left: with a
// limit of 24 and 2 digits before, at most 22 of the period. The first cut keeps before.size()
// within `most`, so the subtraction can't wrap. Comparing with row.digits, the whole number, tells
// whether "…" is needed.
std::string RowExpansion(const LessonFraction& row, size_t most) {
  std::string_view before = std::string_view(row.before).substr(0, most);
  std::string_view period = std::string_view(row.period).substr(0, most - before.size());
  return HtmlExpansion(before, period, before.size() + period.size() < size_t(row.digits));
}

std::string LessonFractions(const BaseLesson& lesson) {
  int b = lesson.denominator;
  std::string html =
      "<h3>" + Html(_("4. Every n/%1$d in base %2$d"), b, lesson.base) + "</h3>\n" + Counts(lesson);
  html += "<div class=\"table-box\"><table class=\"fractions\"><thead><tr><th>n/" +
          std::to_string(b) + "</th><th>" +
          Html(C_("fractions column", "in base %d"), lesson.base) + "</th><th>" +
          Html(C_("fractions column", "period length")) + "</th><th>" +
          Html(C_("fractions column", "starts at")) + "</th></tr></thead>\n<tbody>\n";
  // Counted from B - 1, not from the rows listed: for B = 941 it is 940 - 12 = 928. It is zero or
  // less for B up to 13, but then no row has the numerator 13 and Gap isn't called.
  int left = b - 1 - kHandoutRows;
  for (const LessonFraction& row : lesson.fractions) {
    if (row.numerator == kHandoutRows + 1) html += Gap(left);
    html += Row(row, b);
  }
  return html + "</tbody></table></div>\n" + LeftOut(lesson);
}

}  // namespace periodos
