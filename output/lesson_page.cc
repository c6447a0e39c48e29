/*
 * Puts the whole lesson page together as one string of HTML. LessonPage writes the head with its
 * style, the header with navigation, controls and legend, the table that compares the bases, a
 * Section for each lesson, and the footer with the script. The navigation and the comparison table
 * link to the ids that Section writes, so the two must keep the same form. The denominator is
 * taken from the first lesson, so the vector must not be empty and its lessons must share one B.
 */
#include "output/lesson_page.h"

#include "output/html.h"
#include "output/lesson_bases.h"
#include "output/lesson_fractions.h"
#include "output/lesson_steps.h"
#include "output/lesson_style.h"
#include "output/lesson_wheel.h"
#include "output/lesson_why.h"
#include "output/notation.h"
#include "output/result_file.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// Also the limit for the example in the legend.
constexpr size_t kTitleDigits = 24;  // of 1/B in a heading

// "2 to 10", or "2, 6, 10".
std::string BaseNames(const std::vector<BaseLesson>& bases) {
  // Compares only the number of bases and the two ends, which is enough as long as the bases are
  // distinct and in rising order: nine such bases from 2 to 10 leave no gap. A page of 2, 6 and 10
  // has the right ends but the wrong number, so its bases are listed.
  bool all = bases.size() == size_t(kLastBase - kFirstBase + 1) &&
             bases.front().base == kFirstBase && bases.back().base == kLastBase;
  if (all) return Html(_("%1$d to %2$d"), kFirstBase, kLastBase);
  std::string names;
  for (const BaseLesson& base : bases) {
    names += (names.empty() ? "" : ", ") + std::to_string(base.base);
  }
  return names;
}

std::string Title(const std::vector<BaseLesson>& bases) {
  // The number of bases chooses between "in base 3" and "in the bases 2 to 10".
  return Html(P_("The fractions n/%1$d in base %2$s", "The fractions n/%1$d in the bases %2$s",
                 bases.size()),
              bases.front().denominator, BaseNames(bases).c_str());
}

std::string Head(const std::vector<BaseLesson>& bases) {
  // TRANSLATORS: the code of the language of this translation, for the page's <html lang>:
  // "el" for Greek.
  std::string language = HtmlEscaped(C_("html lang", "en"));
  // The language and the radix mark are escaped because they stand inside attributes. The small
  // script sets the class "js" before the body is parsed, so the style can tell from the start
  // whether scripts run.
  return "<!DOCTYPE html>\n<html lang=\"" + language + "\" data-radix=\"" +
         HtmlEscaped(RadixMark()) +
         "\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         Title(bases) + "</title>\n<style>" + kLessonStyle +
         "</style>\n<script>document.documentElement.classList.add(\"js\");</script>\n"
         "</head>\n<body>\n";
}

// 1/B with at most `most` of its digits.
std::string OneOver(const BaseLesson& lesson, size_t most) {
  // The text names 1/B whatever the row holds, so the first fraction of the lesson has to be the
  // one with n = 1.
  return FractionText({1, lesson.denominator}) + " = " +
         RowExpansion(lesson.fractions.front(), most);
}

// The first periodic 1/B among the bases, to show the bar with.
const BaseLesson* Periodic(const std::vector<BaseLesson>& bases) {
  // The pointer leads into `bases` and is good only as long as that vector is unchanged. It is
  // null when 1/B terminates in each of them, as 1/9 does on a page of base 3 alone.
  for (const BaseLesson& base : bases) {
    if (base.period) return &base;
  }
  return nullptr;
}

std::string Legend(const std::vector<BaseLesson>& bases) {
  std::string html = "<section class=\"legend\">\n<h2>" + Html(_("How to read this page")) +
                     "</h2>\n<dl>\n<dt>" + Html(_("The bar")) + "</dt>\n<dd>" +
                     Html(_("A bar over digits marks the period: those digits repeat for ever."));
  // Without a periodic 1/B the explanation of the bar stands without an example. For B = 7 and the
  // bases from 2 on, the example is base 2: 0.001 with the period 001.
  if (const BaseLesson* example = Periodic(bases)) {
    html += " " +
            Html(_("In base %1$d, %2$s."), example->base, OneOver(*example, kTitleDigits).c_str());
  }
  html += " " + Html(_("Without a bar, the expansion terminates: its digits end.")) + "</dd>\n";
  // N_ only marks these texts for the catalog; the translation is looked up by _() in the loop
  // below. A new entry needs both parts marked, or it would stay untranslated.
  const char* entries[][2] = {
      {N_("A step"), N_("We multiply the remainder by the base and divide the product by the "
                        "denominator: the quotient is the digit, and the remainder of that "
                        "division is the new remainder.")},
      {N_("Position"), N_("Where the digits of n/B start in the period of 1/B, the digits of that "
                          "period numbered from 1.")},
      {N_("φ(n)"), N_("How many of the numbers 1 to n share no prime with n.")},
      {N_("Numbers"), N_("Remainders, steps, positions and counts are written in decimal; only "
                         "the digits of the expansions are digits of the base.")},
      {N_("Marks"), N_("▸ marks the step that the period starts from, and ↺ the step whose new "
                       "remainder has come before, so that the digits repeat.")},
  };
  for (const auto& entry : entries) {
    html += "<dt>" + Html(_(entry[0])) + "</dt>\n<dd>" + Html(_(entry[1])) + "</dd>\n";
  }
  // Kept apart from the entries above because both tags of these carry the class "hint", by which
  // the style can treat them differently on paper.
  const char* screen[][2] = {
      {N_("On screen"), N_("The right arrow, Space or a click on a division shows its next step; "
                           "the left arrow hides it again. P switches the projector view, large "
                           "for the back of the room, on and off.")},
      {N_("On paper"), N_("Each base prints as a handout: its first steps and its last, its wheel "
                          "and the first rows of its table. “Print every step” prints them "
                          "all.")},
  };
  for (const auto& entry : screen) {
    html += "<dt class=\"hint\">" + Html(_(entry[0])) + "</dt>\n<dd class=\"hint\">" +
            Html(_(entry[1])) + "</dd>\n";
  }
  return html + "</dl>\n</section>\n";
}

// The views of the page, which the script switches: the projector view and the full print.
std::string PageControls() {
  // The buttons name their action in data-act, not in their translated text. The letter P stands
  // outside the translated label, so that it agrees with aria-keyshortcuts in any language. The
  // projector view starts switched off, as aria-pressed says.
  return "<div class=\"page-controls\"><button type=\"button\" data-act=\"projector\" "
         "aria-pressed=\"false\" aria-keyshortcuts=\"P\">" +
         Html(_("Projector view")) + " (P)</button><button type=\"button\" data-act=\"print\">" +
         Html(_("Print every step")) + "</button></div>\n";
}

std::string Header(const std::vector<BaseLesson>& bases) {
  int b = bases.front().denominator;
  std::string html = "<header>\n<h1>" + Title(bases) + "</h1>\n<p class=\"lead\">" +
                     Html(_("How 1/%1$d and every n/%1$d are written in each base: why the digits "
                            "end, repeat at once or repeat after a few, the long division of "
                            "1/%1$d step by step, and the wheel of its remainders."),
                          b) +
                     "</p>\n<nav><ul>\n";
  // One link for each base on the page, in page order; the target is the id of its section.
  for (const BaseLesson& base : bases) {
    html += "<li><a href=\"#base-" + std::to_string(base.base) + "\">" +
            Html(_("Base %d"), base.base) + "</a></li>\n";
  }
  return html + "</ul></nav>\n" + PageControls() + Legend(bases) + "</header>\n";
}

std::string Section(const BaseLesson& lesson) {
  std::string base = std::to_string(lesson.base);
  // The attributes repeat the base and the two lengths as plain numbers, with 0 as the period of
  // an expansion that ends. The four parts must stay in this order, because their headings carry
  // numbers in their own text, such as "2." for the division and "4." for the table.
  return "<section class=\"base\" id=\"base-" + base + "\" data-base=\"" + base +
         "\" data-preperiod=\"" + std::to_string(lesson.digits_before) + "\" data-period=\"" +
         std::to_string(lesson.period) + "\">\n<h2>" +
         Html(_("Base %1$d: %2$s"), lesson.base, OneOver(lesson, kTitleDigits).c_str()) +
         "</h2>\n" + LessonWhy(lesson) + LessonSteps(lesson) + LessonWheel(lesson) +
         LessonFractions(lesson) + "</section>\n";
}

}  // namespace

std::string LessonPage(const std::vector<BaseLesson>& bases) {
  // The comparison comes before the first section, so that the reader sees the bases side by side
  // first.
  std::string html = Head(bases) + Header(bases) + "<main>\n" + LessonBasesTable(bases);
  for (const BaseLesson& lesson : bases) html += Section(lesson);
  int b = bases.front().denominator;
  // The main script stands at the end of the body, so the elements of the page exist when it runs.
  return html + "</main>\n<footer><p>" + Html(_("Written by periodos.")) + " " +
         Html(_("The result files that “periodos %d” writes hold every fraction with all its "
                "digits."),
              b) +
         "</p></footer>\n<script>" + kLessonScript + "</script>\n</body>\n</html>\n";
}

}  // namespace periodos
