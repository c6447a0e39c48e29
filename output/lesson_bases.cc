/*
 * Builds the section that compares 1/B across the bases of the page. LessonBasesTable writes the
 * heading, the introduction and the column heads, then appends one Row for each lesson in the
 * order given. Row takes digits and lengths from the lesson as they are and closes with the
 * sentence of Reason, which looks at the shared primes and not at the digits. The vector must hold
 * at least one lesson, since the denominator is read from the first.
 */
#include "output/lesson_bases.h"

#include "output/html.h"
#include "output/lesson_fractions.h"
#include "system/catalog.h"

namespace periodos {

namespace {

constexpr size_t kDigits = 24;  // of 1/B in a row

// "2", "2, 5": the primes that B and the base share.
std::string SharedList(const PeriodPrediction& why) {
  std::string list;
  for (const SharedPrime& shared : why.shared) {
    list += (list.empty() ? "" : ", ") + std::to_string(shared.prime);
  }
  return list;
}

// Why 1/B ends, repeats at once or repeats after a few digits, from the primes alone.
std::string Reason(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  int b = lesson.denominator;
  int shared = static_cast<int>(why.shared.size());
  // Three cases, shown with B = 12: base 7 shares nothing, base 6 shares 2 and 3 and so covers 12
  // whole, and base 10 shares 2 but leaves the factor 3, which makes the period after the first
  // digits. The empty case comes first because the other sentences name the shared primes.
  if (shared == 0) {
    return Html(_("%1$d and %2$d share no prime: the period starts at once."), b, lesson.base);
  }
  std::string list = SharedList(why);
  if (why.Terminates()) {
    // The number of shared primes picks the singular or plural form; the sentence itself prints
    // the primes, not their number.
    return Html(P_("%1$d and %2$d share %3$s, the only prime of %1$d: the digits end.",
                   "%1$d and %2$d share %3$s, every prime of %1$d: the digits end.", shared),
                b, lesson.base, list.c_str());
  }
  return Html(P_("%1$d and %2$d share %3$s, but %1$d has other primes too: digits come before "
                 "the period.",
                 "%1$d and %2$d share %3$s, but %1$d has other primes too: digits come before "
                 "the period.",
                 shared),
              b, lesson.base, list.c_str());
}

std::string Row(const BaseLesson& lesson) {
  std::string base = std::to_string(lesson.base);
  // The link needs the id "base-N" that the section of each base carries on the lesson page. The
  // attribute data-period keeps a plain 0 for an expansion that ends, while the visible cell shows
  // a dash. Cells are left unclosed, as HTML allows, and the newline closes the row in the text.
  return "<tr data-base=\"" + base + "\" data-preperiod=\"" + std::to_string(lesson.digits_before) +
         "\" data-period=\"" + std::to_string(lesson.period) + "\"><td><a href=\"#base-" + base +
         "\">" + base + "</a><td>" + RowExpansion(lesson.fractions.front(), kDigits) + "<td>" +
         std::to_string(lesson.digits_before) + "<td>" +
         (lesson.period ? std::to_string(lesson.period) : "–") + "<td>" + Reason(lesson) + "\n";
}

}  // namespace

std::string LessonBasesTable(const std::vector<BaseLesson>& bases) {
  int b = bases.front().denominator;
  std::string html = "<section class=\"bases\">\n<h2>" +
                     Html(_("1/%d in every base, side by side"), b) + "</h2>\n<p>" +
                     Html(_("Whether 1/%d ends, repeats at once or repeats after a few digits "
                            "depends only on the primes it shares with the base."),
                          b) +
                     "</p>\n<div class=\"table-box\"><table class=\"bases-table\"><thead><tr><th>" +
                     Html(C_("bases column", "base")) + "</th><th>1/" + std::to_string(b) +
                     "</th><th>" + Html(C_("bases column", "digits before the period")) +
                     "</th><th>" + Html(C_("bases column", "period length")) + "</th><th>" +
                     Html(C_("bases column", "why")) + "</th></tr></thead>\n<tbody>\n";
  for (const BaseLesson& lesson : bases) html += Row(lesson);
  return html + "</tbody></table></div>\n</section>\n";
}

}  // namespace periodos
