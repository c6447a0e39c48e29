#include "output/worksheet_key.h"

#include <memory>

#include "engine/digits.h"
#include "engine/fraction_working.h"
#include "output/html.h"
#include "output/worksheet_number.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// Digits and a slash, which HTML takes as they are.
std::string FractionHtml(const Exercise& exercise) {
  return WrittenFraction(exercise.numerator, exercise.denominator);
}

// The form that the question shows.
const WrittenExpansion& QuestionNumber(const Exercise& exercise) {
  return exercise.asks_periodic_form ? exercise.periodic : exercise.expansion;
}

// The steps of the division of the remainder, a row each, as on the lesson page.
std::string StepsTable(const LiteralDivision& division, int base) {
  std::string html = "<div class=\"steps-box\"><table class=\"steps\"><thead><tr><th>" +
                     Html(C_("division column", "step")) + "</th><th>" +
                     Html(C_("division column", "remainder")) + "</th><th>" +
                     Html(C_("division column", "× %d"), base) + "</th><th>" +
                     Html(C_("division column", "digit")) + "</th><th>" +
                     Html(C_("division column", "new remainder")) + "</th></tr></thead><tbody>";
  std::span<const DivisionStep> steps = HandSteps(division);
  // The step the digits repeat from and the last one, whose remainder comes back to it.
  size_t from = division.remainder == 0 ? 0 : division.RepeatStep();
  for (size_t k = 0; k < steps.size(); ++k) {
    const DivisionStep& step = steps[k];
    std::string kind =
        std::string(k + 1 == from ? " from" : "") + (k + 1 == steps.size() && from ? " back" : "");
    html += (kind.empty() ? "<tr>" : "<tr class=\"" + kind.substr(1) + "\">") + "<td>" +
            std::to_string(k + 1) + "</td><td>" + std::to_string(step.remainder) + "</td><td>" +
            std::to_string(step.product) + "</td><td>" +
            std::string(1, DigitCharacter(step.digit)) + "</td><td>" +
            std::to_string(step.next_remainder) + "</td></tr>";
  }
  return html + "</tbody></table></div>";
}

std::string WhereItStops(const LiteralDivision& division) {
  int last = static_cast<int>(HandSteps(division).size());
  if (division.remainder == 0) {
    return Html(_("Step %d leaves the remainder 0: the division ends."), last);
  }
  int from = division.RepeatStep();
  return Html(_("Step %1$d leaves the remainder %2$d, which step %3$d started from."), last,
              division.remainder, from) +
         " " + Html(_("The digits repeat from step %d."), from);
}

std::string DigitsWorking(const Exercise& exercise) {
  int64_t integer = exercise.numerator / exercise.denominator;
  int remainder = static_cast<int>(exercise.numerator % exercise.denominator);
  std::string html;
  if (integer > 0) {
    std::string equation = std::to_string(exercise.numerator) + " = " + std::to_string(integer) +
                           " × " + std::to_string(exercise.denominator) + " + " +
                           std::to_string(remainder);
    html += "<p>" +
            Html(_("%1$s: the integer part is %2$s, and the division goes on with %3$s."),
                 equation.c_str(), exercise.expansion.whole.c_str(),
                 (std::to_string(remainder) + "/" + std::to_string(exercise.denominator)).c_str());
    if (exercise.expansion.whole != std::to_string(integer)) {
      html += " " + Html(_("%1$d is written %2$s in base %3$d."), static_cast<int>(integer),
                         exercise.expansion.whole.c_str(), exercise.base);
    }
    html += "</p>";
  }
  auto division = std::make_unique<LiteralDivision>();
  DivideLiterally(*division, remainder, exercise.denominator, exercise.base);
  return html + StepsTable(*division, exercise.base) + "<p>" + WhereItStops(*division) + "</p>";
}

// The unit of the last place of `number`'s digits after the point: "1", "0.1", "0.01".
WrittenExpansion UnitOfLastPlace(const WrittenExpansion& number) {
  if (number.before.empty()) return {"1", "", ""};
  return {"0", std::string(number.before.size() - 1, '0') + "1", ""};
}

std::string OtherWorking(const Exercise& exercise) {
  const WrittenExpansion& periodic = exercise.periodic;
  WrittenExpansion cut{periodic.whole, periodic.before, ""};  // without its period
  WrittenExpansion tail{"0", std::string(periodic.before.size(), '0'), periodic.period};
  WrittenExpansion unit = UnitOfLastPlace(periodic);
  int base = exercise.base;
  std::string why = Html(_("A period of %1$s, the largest digit of base %2$d, is worth one unit of "
                           "the place before it: %3$s = %4$s."),
                         periodic.period.c_str(), base, HtmlNumber(tail, base).c_str(),
                         HtmlNumber(unit, base).c_str());
  std::string sum;
  if (exercise.asks_periodic_form) {
    sum = Html(_("So %1$s = %2$s + %3$s = %2$s + %4$s = %5$s."), HtmlNumber(periodic, base).c_str(),
               HtmlNumber(cut, base).c_str(), HtmlNumber(tail, base).c_str(),
               HtmlNumber(unit, base).c_str(), HtmlNumber(exercise.expansion, base).c_str());
  } else {
    sum = Html(_("So %1$s = %2$s + %3$s = %2$s + %4$s = %5$s."),
               HtmlNumber(exercise.expansion, base).c_str(), HtmlNumber(cut, base).c_str(),
               HtmlNumber(unit, base).c_str(), HtmlNumber(tail, base).c_str(),
               HtmlNumber(periodic, base).c_str());
  }
  return "<p>" + why + "</p><p>" + sum + " " +
         Html(_("Both are the number %s."), FractionHtml(exercise).c_str()) + "</p>";
}

// A number of the working: decimal, with the base's own digits beside it in a base other than
// 10 when they come from the digits of x.
std::string Both(const BigNumber& number, int base) {
  std::string decimal = number.Text();
  if (base == 10 || number.Text(base) == decimal) return decimal;
  return Html(_("%1$s (%2$s in base %3$d)"), decimal.c_str(), number.Text(base).c_str(), base);
}

// "229.5454…": the whole part of a multiple of x, and the period twice after it.
std::string Repeating(const BigNumber& whole, const std::string& period, int base) {
  return whole.Text(base) + RadixMark() + period + period + "…";
}

// "100x", and "x" alone for 1x.
std::string Times(const std::string& power) {
  return power == "1" ? "x" : power + "x";
}

// The multipliers of x: b^k and b^(k+m), or b^m alone when no digit comes before the period.
std::string Multipliers(const FractionWorking& working) {
  int base = working.base;
  if (working.k == 0) {
    return Html(_("No digits before the period; digits in the period: m = %1$d. So we "
                  "multiply x by %2$s:"),
                working.m, Both(working.power_k_plus_m, base).c_str());
  }
  return Html(_("Digits before the period: k = %1$d; digits in the period: m = %2$d. So we "
                "multiply x by %3$s and by %4$s:"),
              working.k, working.m, Both(working.power_k, base).c_str(),
              Both(working.power_k_plus_m, base).c_str());
}

// The textbook's method: x times b^k and times b^(k+m) have the same digits after the point, so
// their difference is a whole number; then divide, and reduce by the greatest common divisor.
std::string FractionWorkingHtml(const Exercise& exercise) {
  int base = exercise.base;
  FractionWorking working = WorkOutFraction(exercise.expansion, base);
  const WrittenExpansion& x = working.x;
  std::string shown =
      x.whole + RadixMark() + x.before + x.period + x.period + (x.period.empty() ? "" : "…");
  std::string html = "<p>" + Html(_("Let x = %s"), HtmlEscaped(shown).c_str()) + "</p><p>";
  std::string times_k = Times(working.power_k.Text());
  std::string times_k_m = Times(working.power_k_plus_m.Text());
  if (working.HasPeriod()) {
    html += Multipliers(working) + "</p><p>";
    if (working.k > 0) {
      html +=
          times_k + " = " + HtmlEscaped(Repeating(working.whole_times_k, x.period, base)) + ", ";
    }
    html += times_k_m + " = " + HtmlEscaped(Repeating(working.whole_times_k_m, x.period, base)) +
            "</p><p>" + Html(_("We subtract, and the digits after the point cancel:")) +
            // The equations on lines of their own, as on the board, never broken by a wrap.
            "</p><p>" + times_k_m + " − " + times_k + " = " + Both(working.whole_times_k_m, base) +
            " − " + Both(working.whole_times_k, base) + "</p><p>" + working.denominator.Text() +
            "x = " + working.difference.Text();
  } else {
    html += Html(_("Digits after the point: k = %1$d. So we multiply x by %2$s: %3$s = %4$s."),
                 working.k, Both(working.power_k, base).c_str(), times_k.c_str(),
                 Both(working.whole_times_k, base).c_str());
  }
  std::string difference = working.difference.Text();
  std::string denominator = working.denominator.Text();
  std::string reduced = working.numerator_reduced.Text() +
                        (working.Whole() ? "" : "/" + working.denominator_reduced.Text());
  html += "</p><p>";
  // Nothing to divide by: the pupil stops at x = N/D, as the textbook does.
  if (working.divisor == BigNumber(1)) {
    return html + Html(_("So x = %s."), (difference + "/" + denominator).c_str()) + " " +
           Html(_("The greatest common divisor of %1$s and %2$s is 1: the fraction is in lowest "
                  "terms."),
                difference.c_str(), denominator.c_str()) +
           "</p>";
  }
  return html +
         Html(_("So x = %1$s/%2$s. The greatest common divisor of %1$s and %2$s is %3$s, so "
                "x = %4$s."),
              difference.c_str(), denominator.c_str(), working.divisor.Text().c_str(),
              reduced.c_str()) +
         "</p>";
}

}  // namespace

std::string QuestionHtml(const Exercise& exercise) {
  int base = exercise.base;
  std::string number = exercise.kind == ExerciseKind::kDigits
                           ? FractionHtml(exercise)
                           : HtmlNumber(QuestionNumber(exercise), base);
  const char* text = nullptr;
  switch (exercise.kind) {
    case ExerciseKind::kDigits:
      text =
          base == 10 ? _("Find the decimal form of %1$s") : _("Find the form of %1$s in base %2$d");
      break;
    case ExerciseKind::kFraction:
      text = base == 10 ? _("Find the fractional form of %1$s")
                        : _("Find the fractional form of %1$s in base %2$d");
      break;
    default:
      text =
          base == 10 ? _("Find another form of %1$s") : _("Find another form of %1$s in base %2$d");
  }
  // A format may leave out a value that it does not use, but not one before a value it uses.
  return base == 10 ? Html(text, number.c_str()) : Html(text, number.c_str(), base);
}

std::string AnswerHtml(const Exercise& exercise) {
  if (exercise.kind == ExerciseKind::kFraction) return FractionHtml(exercise);
  const WrittenExpansion& answer = exercise.asks_periodic_form             ? exercise.expansion
                                   : exercise.kind == ExerciseKind::kOther ? exercise.periodic
                                                                           : exercise.expansion;
  return HtmlNumber(answer, exercise.base, true);
}

std::string WorkingHtml(const Exercise& exercise) {
  switch (exercise.kind) {
    case ExerciseKind::kDigits:
      return DigitsWorking(exercise);
    case ExerciseKind::kFraction:
      return FractionWorkingHtml(exercise);
    default:
      return OtherWorking(exercise);
  }
}

}  // namespace periodos
