/*
 * Tests the explanation as finished HTML, by searching for fragments of it. Lessons from LessonFor
 * must show the expected reasoning with no failed check, and the list of powers must stop at its
 * limit. The last test alters the division's results in a lesson while its prediction stays, which
 * makes the checks fail on purpose.
 */
#include "output/lesson_why.h"

#include <gtest/gtest.h>

#include "output/lesson_fixtures.h"

namespace periodos {
namespace {

TEST(LessonWhyTest, ThePrimesForetellWhatTheDivisionDoes) {
  // The cases differ in how B meets the base: 12 shares one of its primes with 10, 36 shares two
  // with 6, 7 shares none. For 4 in base 8 the base holds the higher power, so ⌈2/3⌉ must round up
  // to 1.
  struct Case {
    int denominator, base;
    std::vector<const char*> told;
  } cases[] = {
      {12,
       10,
       {"The denominator: 12 = 2<sup>2</sup> · 3", "The base: 10 = 2 · 5",
        "Not every prime of 12 divides 10: 1/12 does not terminate.",
        "<li>2: 2<sup>2</sup> in 12, 2<sup>1</sup> in 10, so ⌈2/1⌉ = 2</li>",
        "So 2 digits come before the period",
        "<p class=\"check\">✓ The division below has 2 digits before the period.</p>",
        "with 10 leaves B′ = 3, and φ(3) = 2.", "Here k = 1, and it divides φ(3): 2 = 1 × 2.",
        "<p class=\"powers\">10<sup>1</sup> ≡ 1 (mod 3)</p>",
        "<p class=\"check\">✓ The division below has a period of 1 digit.</p>"}},
      {8,
       10,
       {"The denominator: 8 = 2<sup>3</sup>", "Every prime of 8 divides 10: 1/8 terminates.",
        "<li>2: 2<sup>3</sup> in 8, 2<sup>1</sup> in 10, so ⌈3/1⌉ = 3</li>",
        "So 1/8 has 3 digits, the largest of the ⌈e/f⌉ above.",
        "<p class=\"check\">✓ The division below ends after 3 digits.</p>"}},
      {36,
       6,
       {"<li>2: 2<sup>2</sup> in 36, 2<sup>1</sup> in 6, so ⌈2/1⌉ = 2</li>",
        "<li>3: 3<sup>2</sup> in 36, 3<sup>1</sup> in 6, so ⌈2/1⌉ = 2</li>",
        "So 1/36 has 2 digits"}},
      {4, 8, {"<li>2: 2<sup>2</sup> in 4, 2<sup>3</sup> in 8, so ⌈2/3⌉ = 1</li>"}},
      {7,
       10,
       {"The denominator: 7, a prime",
        "7 and 10 have no prime in common: the period of 1/7 starts at the first digit.",
        "✓ The division below has 0 digits before the period.",
        "No prime to take away: B′ = 7, and φ(7) = 6.",
        "the smallest k with 10<sup>k</sup> ≡ 1 (mod 7). Here k = 6, and it divides φ(7): 6 = 6 × "
        "1.",
        "10<sup>1</sup> ≡ 3, 10<sup>2</sup> ≡ 2, 10<sup>3</sup> ≡ 6, 10<sup>4</sup> ≡ 4, "
        "10<sup>5</sup> ≡ 5, 10<sup>6</sup> ≡ 1 (mod 7)"}},
      {14, 10, {"Taking away from 14 the primes it shares with 10 leaves B′ = 7, and φ(7) = 6."}},
      {9967, 2, {"Here k = 4983, and it divides φ(9967): 9966 = 4983 × 2."}},
  };
  for (const Case& c : cases) {
    std::string html = LessonWhy(LessonFor(c.denominator, c.base));
    // Catches a disagreement in a case whose fragments leave out the check lines, such as 36 in
    // base 6.
    EXPECT_EQ(html.find("✗"), std::string::npos) << html;
    for (const char* told : c.told) EXPECT_NE(html.find(told), std::string::npos) << told;
  }
}

TEST(LessonWhyTest, PowersUpToTheSixteenthOnly) {
  // 10 has the order 16 modulo 17, exactly at the limit, and the order 18 modulo 19, just past it.
  EXPECT_NE(LessonWhy(LessonFor(17, 10)).find("10<sup>16</sup> ≡ 1 (mod 17)"), std::string::npos);
  EXPECT_EQ(LessonWhy(LessonFor(19, 10)).find("class=\"powers\""), std::string::npos);
}

// A prediction that the division did not bear out would say so, and not tick it.
TEST(LessonWhyTest, ADisagreementIsShown) {
  // Only the measured period changes, so 3 now stands against a predicted 6.
  BaseLesson lesson = LessonFor(7, 10);
  lesson.period = 3;
  std::string html = LessonWhy(lesson);
  EXPECT_NE(
      html.find("<p class=\"check wrong\">✗ The division below has a period of 3 digits.</p>"),
      std::string::npos)
      << html;
  // The period stays 0 here, so the count of digits alone, 2 against a predicted 3, must be enough
  // to fail the check.
  lesson = LessonFor(8, 10);
  lesson.digits_before = 2;
  EXPECT_NE(LessonWhy(lesson).find("✗ The division below ends after 2 digits."), std::string::npos);
}

}  // namespace
}  // namespace periodos
