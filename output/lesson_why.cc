/*
 * Builds the HTML that explains the expansion of 1/B from the factors of B and of the base.
 * LessonWhy lists both factorizations, then branches on the prediction in the lesson: Terminating
 * tells the whole story for an expansion that ends, while DigitsBefore and then Period tell it in
 * two steps for one that repeats. Both paths draw the list of shared primes from SharedPrimes.
 * Each argument closes with Check, which compares the predicted number with the one the division
 * gave; the helpers only read the lesson and return strings.
 */
#include "output/lesson_why.h"

#include "output/html.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// Powers up to this one are listed, so that the order can be seen.
constexpr int kPowersListed = 16;

// p^e, the exponent 1 left out unless `always`.
std::string Power(int prime, int exponent, bool always = false) {
  std::string html = std::to_string(prime);
  if (exponent == 1 && !always) return html;
  return html + "<sup>" + std::to_string(exponent) + "</sup>";
}

// "12 = 2<sup>2</sup> · 3", or "7, a prime".
std::string Factors(int n) {
  std::vector<PrimePower> primes = Factorize(n);
  // Only a single prime to the first power is called a prime: 7 gives "7, a prime", while 8 has
  // one entry with exponent 3 and goes on to be written as a power.
  if (primes.size() == 1 && primes[0].exponent == 1) return Html(_("%d, a prime"), n);
  std::string html = std::to_string(n) + " =";
  for (const PrimePower& power : primes) {
    // Comparing addresses finds the first factor, which takes a space instead of a dot. This works
    // because the loop variable is a reference into the vector; a copy would have an address of
    // its own.
    html += (&power == &primes.front() ? " " : " · ") + Power(power.prime, power.exponent);
  }
  return html;
}

// The text is inserted as it stands, so callers pass finished markup. An empty kind leaves the
// class attribute out; kind is dereferenced and must not be null.
std::string Paragraph(const std::string& html, const char* kind = "") {
  std::string open = *kind ? "<p class=\"" + std::string(kind) + "\">" : "<p>";
  return open + html + "</p>\n";
}

// What the division below does, marked as agreeing with the prediction or not.
std::string Check(bool agrees, const std::string& html) {
  // A failed check keeps the class "check" and adds "wrong" to it, so a style for "check" covers
  // both outcomes.
  return Paragraph((agrees ? "✓ " : "✗ ") + html, agrees ? "check" : "check wrong");
}

// ceil(e/f) for each prime that B and the base share.
std::string SharedPrimes(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  std::string html = Paragraph(
      Html(_("Each prime p that both share, with %1$s the highest power of p that divides %2$d "
             "and %3$s the highest that divides %4$d, needs ⌈e/f⌉ digits before the digits can "
             "end or repeat:"),
           "p<sup>e</sup>", lesson.denominator, "p<sup>f</sup>", lesson.base));
  html += "<ul class=\"shared\">\n";
  for (const SharedPrime& shared : why.shared) {
    // The exponent 1 is written out here, so that both numbers in the quotient can be seen in the
    // powers before it: 2<sup>2</sup> in 12 and 2<sup>1</sup> in 10 give ⌈2/1⌉ = 2.
    html += "<li>" +
            Html(_("%1$d: %2$s in %3$d, %4$s in %5$d, so ⌈%6$d/%7$d⌉ = %8$d"), shared.prime,
                 Power(shared.prime, shared.in_denominator, true).c_str(), lesson.denominator,
                 Power(shared.prime, shared.in_base, true).c_str(), lesson.base,
                 shared.in_denominator, shared.in_base, shared.DigitsNeeded()) +
            "</li>\n";
  }
  return html + "</ul>\n";
}

std::string Terminating(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  int b = lesson.denominator;
  std::string html =
      Paragraph(Html(_("Every prime of %1$d divides %2$d: 1/%1$d terminates."), b, lesson.base));
  html += SharedPrimes(lesson);
  // The count is passed twice, to P_ to choose between singular and plural and to Html to be
  // printed.
  html += Paragraph(
      Html(P_("So 1/%1$d has %2$d digit, the largest of the ⌈e/f⌉ above.",
              "So 1/%1$d has %2$d digits, the largest of the ⌈e/f⌉ above.", why.digits_before),
           b, why.digits_before));
  // A period of 0 is how the division reports an expansion that ends. Both conditions count: the
  // right number of digits followed by a period would still contradict the prediction.
  bool agrees = lesson.period == 0 && lesson.digits_before == why.digits_before;
  return html +
         Check(agrees, Html(P_("The division below ends after %d digit.",
                               "The division below ends after %d digits.", lesson.digits_before),
                            lesson.digits_before));
}

std::string DigitsBefore(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  int b = lesson.denominator;
  std::string html;
  // With no shared prime there is nothing to list, but the check at the end runs all the same and
  // compares the division's count with the predicted one.
  if (why.shared.empty()) {
    html = Paragraph(Html(_("%1$d and %2$d have no prime in common: the period of 1/%1$d starts "
                            "at the first digit."),
                          b, lesson.base));
  } else {
    html = Paragraph(Html(_("Not every prime of %1$d divides %2$d: 1/%1$d does not terminate."), b,
                          lesson.base));
    html += SharedPrimes(lesson);
    html += Paragraph(Html(P_("So %d digit comes before the period, the largest of the ⌈e/f⌉ "
                              "above.",
                              "So %d digits come before the period, the largest of the ⌈e/f⌉ "
                              "above.",
                              why.digits_before),
                           why.digits_before));
  }
  return html +
         Check(lesson.digits_before == why.digits_before,
               Html(P_("The division below has %d digit before the period.",
                       "The division below has %d digits before the period.", lesson.digits_before),
                    lesson.digits_before));
}

// b^1, b^2, ... modulo B', up to the power that gives 1.
std::string Powers(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  // One entry for each k from 1 to the period, so powers[k] belongs to the exponent k + 1. For 10
  // modulo 7 the entries are 3, 2, 6, 4, 5, 1, and the final 1 shows the order.
  std::vector<int> powers = PowersModulo(lesson.base, why.rest, why.period);
  std::string html;
  for (size_t k = 0; k < powers.size(); ++k) {
    html += (k ? ", " : "") + std::to_string(lesson.base) + "<sup>" + std::to_string(k + 1) +
            "</sup> ≡ " + std::to_string(powers[k]);
  }
  return Paragraph(html + " (mod " + std::to_string(why.rest) + ")", "powers");
}

// Needs a predicted period of at least 1, because it divides φ(B′) by it; LessonWhy comes here
// only when the prediction does not terminate.
std::string Period(const BaseLesson& lesson) {
  const PeriodPrediction& why = lesson.prediction;
  std::string html =
      why.shared.empty()
          ? Paragraph(Html(_("No prime to take away: B′ = %1$d, and φ(%1$d) = %2$d."), why.rest,
                           why.totient))
          : Paragraph(Html(_("Taking away from %2$d the primes it shares with %1$d leaves B′ = "
                             "%3$d, and φ(%3$d) = %4$d."),
                           lesson.base, lesson.denominator, why.rest, why.totient));
  std::string congruence =
      std::to_string(lesson.base) + "<sup>k</sup> ≡ 1 (mod " + std::to_string(why.rest) + ")";
  // The quotient is exact, since the order of a number modulo B′ divides φ(B′): for 9967 in base
  // 2, 9966 / 4983 = 2.
  html += Paragraph(Html(_("The length of the period is the order of %1$d modulo %2$d, the "
                           "smallest k with %3$s. Here k = %4$d, and it divides φ(%2$d): %5$d = "
                           "%4$d × %6$d."),
                         lesson.base, why.rest, congruence.c_str(), why.period, why.totient,
                         why.totient / why.period));
  // The predicted period decides this, not the measured one, as the list illustrates the
  // prediction.
  if (why.period <= kPowersListed) html += Powers(lesson);
  return html + Check(lesson.period == why.period,
                      Html(P_("The division below has a period of %d digit.",
                              "The division below has a period of %d digits.", lesson.period),
                           lesson.period));
}

}  // namespace

std::string LessonWhy(const BaseLesson& lesson) {
  std::string html = "<h3>" + Html(_("1. Why")) + "</h3>\n";
  html += "<ul class=\"primes\">\n<li>" +
          Html(_("The denominator: %s"), Factors(lesson.denominator).c_str()) + "</li>\n<li>" +
          Html(_("The base: %s"), Factors(lesson.base).c_str()) + "</li>\n</ul>\n";
  // The prediction picks the branch even if the division disagrees, so a contradiction appears as
  // a failed check beside the argument that led to it.
  if (lesson.prediction.Terminates()) return html + Terminating(lesson);
  return html + DigitsBefore(lesson) + Period(lesson);
}

}  // namespace periodos
