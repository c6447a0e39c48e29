/*
 * Writes out as plain text how an expansion becomes a fraction. FractionExplanation sets the
 * order: the heading, x itself, WithPeriod or WithoutPeriod, the Reduction, two notes and the
 * result. The powers, differences and divisors come ready in the const FractionWorking that the
 * steps share; nothing here computes a fraction. Each step returns whole lines, or an empty string
 * when it has nothing to say, so the steps are simply joined.
 */
#include "output/fraction_explanation.h"

#include "engine/digits.h"
#include "engine/ranges.h"
#include "output/notation.h"
#include "output/wrapped_line.h"
#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

namespace {

// How many times the period is written out after "Let x =": at least twice, and at least six
// digits.
size_t Repeats(size_t period) {
  // Rounds 6 / period up: a period of 1 digit is written 6 times, one of 2 digits 3 times, one of
  // 4 digits twice. From 6 digits on the quotient is 1 and the floor of 2 decides, so that the
  // repetition can still be seen.
  return std::max<size_t>(2, (6 + period - 1) / period);
}

// A number of the form whole.(period) written with its period spelled out: "229.545454...".
std::string SpelledOut(const std::string& whole, const std::string& before,
                       const std::string& period) {
  std::string text = whole;
  // A whole number gets neither a radix mark nor dots: in WithoutPeriod, 100 times 57.92 is
  // written "5792".
  if (before.empty() && period.empty()) return text;
  text += RadixMark() + before;
  for (size_t i = 0; i < Repeats(period.size()) && !period.empty(); ++i) text += period;
  // TRANSLATORS: the digits that go on for ever, as in x = 2.888...
  return text + (period.empty() ? "" : C_("digits go on", "..."));
}

// The most digits of b^n written out; a longer one is named "10^10001".
constexpr size_t kPowerDigits = 12;

// b^n written out, or named when it is long.
std::string PowerText(int base, int n, const BigNumber& power) {
  std::string text = power.Text();
  // Decimal digits are counted, whatever the base: 10^11 has 12 and is written out, 10^12 has 13
  // and is named.
  if (text.size() <= kPowerDigits) return text;
  return std::to_string(base) + "^" + std::to_string(n);
}

// "100" for b^k = 100, "(10^10001)" for a long one, and "" for 1, so that "1x" is written "x".
std::string Multiplier(int base, int n, const BigNumber& power) {
  if (n == 0) return "";
  std::string text = PowerText(base, n, power);
  // PowerText puts a ^ only into a named power, so the mark tells which form came back. The
  // brackets keep the exponent apart from the x that follows.
  return text.find('^') == std::string::npos ? text : "(" + text + ")";
}

// One line of the working, indented, its continuation under the text after the first "= ".
std::string Equation(const std::string& line) {
  // The position is found before the indent is added, so the text after "= " starts 4 further on:
  // 2 for the indent, 2 for "= " itself. "100x = 229.5" has it at 5, which gives 9. A line without
  // "= " continues at the indent.
  size_t equals = line.find("= ");
  return WrappedLine("  " + line, equals == std::string::npos ? 2 : equals + 4);
}

std::string Line(const std::string& text) {
  return WrappedLine(text, 0);
}

std::string Heading(const FractionWorking& working) {
  std::string x = PlainExpansion(working.x);
  std::string text =
      working.base == 10
          ? Formatted(_("The fraction of %s, as the textbook works it out:"), x.c_str())
          : Formatted(_("The fraction of %1$s in base %2$d, as the textbook works it out:"),
                      x.c_str(), working.base);
  text = Line(text) + "\n";
  if (working.base != 10) {
    text += Line(Formatted(_("The multipliers, the numerators and the denominators are decimal "
                             "numbers; the digits of x and of its multiples are digits of base "
                             "%d."),
                           working.base));
  }
  return text;
}

// The product b^n x, with the whole part of its digits in decimal when the base is not 10.
std::string Product(const FractionWorking& working, int n, const BigNumber& power,
                    const BigNumber& whole) {
  const WrittenExpansion& x = working.x;
  // Multiplying by b^n moves the radix mark n places. The callers pass k or k + m, so the mark
  // lands where a period starts or the digits end, and nothing stands between: 100 times 2.29(54)
  // is 229, then 54 over and over.
  std::string digits = SpelledOut(whole.Text(working.base), "", x.period);
  std::string text =
      Equation(Multiplier(working.base, n, power) + "x = " + InBase(digits, working.base));
  if (working.base != 10) {
    text +=
        Equation(Formatted(_("its whole part %1$s (base %2$d) is %3$s"),
                           whole.Text(working.base).c_str(), working.base, whole.Text().c_str()));
  }
  return text;
}

// "Multiply x by 10^k = 10^2 = 100:", and in another base what b^n is there.
std::string Multiply(const FractionWorking& working, const char* exponent, int n,
                     const BigNumber& power) {
  std::string named = std::to_string(working.base) + "^" + std::to_string(n);
  std::string value = std::to_string(working.base) + "^" + exponent + " = " + named;
  std::string text = PowerText(working.base, n, power);
  // A power too long to write out comes back as its own name, which would then be said twice:
  // "10^k = 10^13 = 10^13".
  if (text != named) value += " = " + text;
  // In its own base b^n is a 1 followed by n zeros: 16^5 is 1048576, and 100000 in base 16.
  if (working.base != 10 && text != named) {
    value +=
        " " + Formatted(_("(%1$s in base %2$d)"), power.Text(working.base).c_str(), working.base);
  }
  return Line(Formatted(_("Multiply x by %s:"), value.c_str()));
}

// Subtracting two multiples of x cancels the endless digits. For 2.29(54), k = 2 and m = 2 give
// 10000x - 100x = 22954 - 229, so 9900x = 22725.
std::string WithPeriod(const FractionWorking& working) {
  const WrittenExpansion& x = working.x;
  std::string text = Line(Formatted(
      P_("The period %1$s has m = %2$d digit.", "The period %1$s has m = %2$d digits.", working.m),
      x.period.c_str(), working.m));
  if (working.k == 0) {
    text += Line(Formatted(_("No digits stand before it: k = 0, and x itself stands for %d^k x."),
                           working.base));
  } else {
    text += Line(
        Formatted(P_("k = %d digit stands before it.", "k = %d digits stand before it.", working.k),
                  working.k));
  }
  // With k = 0 the power is 1 and the product would be x over again, so only the second multiple
  // is written.
  if (working.k > 0) {
    text += Multiply(working, "k", working.k, working.power_k);
    text += Product(working, working.k, working.power_k, working.whole_times_k);
  }
  text += Multiply(working, "(k+m)", working.k + working.m, working.power_k_plus_m);
  text += Product(working, working.k + working.m, working.power_k_plus_m, working.whole_times_k_m);
  text +=
      Line(_("Both have the same digits after the radix mark, so their difference is a "
             "whole number:"));
  std::string big = Multiplier(working.base, working.k + working.m, working.power_k_plus_m);
  // Empty when k = 0, which gives "10x - x" for 2.(8) rather than "10x - 1x".
  std::string small = Multiplier(working.base, working.k, working.power_k);
  text += Equation(big + "x - " + small + "x = " + working.whole_times_k_m.Text() + " - " +
                   working.whole_times_k.Text());
  text += Equation(working.denominator.Text() + "x = " + working.difference.Text());
  return text;
}

// One multiple is enough here, since b^k x has no digits left after the radix mark; there is
// nothing to cancel before Reduction divides.
std::string WithoutPeriod(const FractionWorking& working) {
  std::string text =
      Line(Formatted(P_("It has no period: k = %d digit follows the radix mark.",
                        "It has no period: k = %d digits follow the radix mark.", working.k),
                     working.k));
  text += Multiply(working, "k", working.k, working.power_k);
  return text + Product(working, working.k, working.power_k, working.whole_times_k);
}

// "101/44", or "3" alone for a whole number.
std::string ResultOf(const FractionWorking& working) {
  if (working.Whole()) return working.numerator_reduced.Text();
  return working.numerator_reduced.Text() + "/" + working.denominator_reduced.Text();
}

// The division and the reduction.
std::string Reduction(const FractionWorking& working) {
  std::string text = Line(Formatted(_("Divide by %s:"), working.denominator.Text().c_str()));
  std::string fraction = working.difference.Text() + "/" + working.denominator.Text();
  text += Equation("x = " + fraction);
  std::string difference = working.difference.Text();
  std::string denominator = working.denominator.Text();
  // The fraction just written is then already the result, as 26/9 is for 2.(8), and is not written
  // a second time.
  if (working.divisor == BigNumber(1)) {
    return text + Line(Formatted(_("The greatest common divisor of %1$s and %2$s is 1: the "
                                   "fraction is in lowest terms."),
                                 difference.c_str(), denominator.c_str()));
  }
  text += Line(Formatted(_("The greatest common divisor of %1$s and %2$s is %3$s; divide both "
                           "by it:"),
                         difference.c_str(), denominator.c_str(), working.divisor.Text().c_str()));
  return text + Equation("x = " + ResultOf(working));
}

// A period of the largest digit: the same number has a form without a period.
std::string LargestDigit(const FractionWorking& working) {
  if (!PeriodOfTheLargestDigit(working.x, working.base)) return "";
  // The digit is 9 in base 10, F in base 16 and 1 in base 2.
  std::string digit(1, DigitCharacter(working.base - 1));
  return Line(Formatted(_("The period is the largest digit of base %1$d, %2$s, alone: %3$s is "
                          "the same number as %4$s, which is written without a period. The "
                          "long division of a fraction never ends in such a period."),
                        working.base, digit.c_str(), PlainExpansion(working.x).c_str(),
                        PlainExpansion(working.shortest).c_str()));
}

// The long division of N/D gives the digits back: said, and shown by --explain when it can.
std::string Check(const FractionWorking& working) {
  // A whole number has no fraction to divide out, so it gets neither a check nor a command.
  if (working.Whole()) return "";
  std::string fraction = ResultOf(working);
  std::string shortest = InBase(PlainExpansion(working.shortest), working.base);
  std::optional<uint64_t> numerator = working.numerator_reduced.Small();
  std::optional<uint64_t> denominator = working.denominator_reduced.Small();
  // Both values must be there before the comparisons read them. 1/9999 is within the limits and
  // gets the command, 1/99999 is not.
  bool explained = numerator && denominator && *numerator <= uint64_t{kLargestNumerator} &&
                   *denominator <= uint64_t{kLargestDenominator};
  std::string text;
  // The long division yields the shortest form, which need not be the one given: 0.(33) comes back
  // as 0.(3).
  if (working.shortest == working.x) {
    text = Formatted(_("Check: the long division of %1$s gives %2$s back."), fraction.c_str(),
                     shortest.c_str());
  } else {
    text = Formatted(_("Check: the long division of %1$s gives %2$s, the same number written "
                       "as short as it can be."),
                     fraction.c_str(), shortest.c_str());
  }
  if (!explained) return Line(text + " " + _("periodos --explain divides by at most 9999."));
  std::string command = "periodos --explain=" + fraction;
  if (working.base != 10) command += " --base=" + std::to_string(working.base);
  // The command is joined on outside Line, so it is never broken over two lines and can be copied
  // whole.
  return Line(text + " " + _("See it step by step:")) + "  " + command + "\n";
}

}  // namespace

std::string FractionExplanation(const FractionWorking& working) {
  const WrittenExpansion& x = working.x;
  std::string text = Heading(working);
  text += Line(Formatted(_("Let x = %s"),
                         InBase(SpelledOut(x.whole, x.before, x.period), working.base).c_str()));
  if (working.HasPeriod()) {
    text += WithPeriod(working) + Reduction(working);
  } else if (working.k > 0) {
    text += WithoutPeriod(working) + Reduction(working);
  } else {
    text += Line(_("It has no digits after the radix mark: it is a whole number."));
  }
  text += LargestDigit(working) + Check(working);
  // Kept apart because its length is also the indent passed for the result, which then continues
  // under the text after " = ".
  std::string written = InBase(PlainExpansion(x), working.base) + " = ";
  return text + WrappedLine(written + ResultOf(working), written.size());
}

}  // namespace periodos
