/*
 * Checks generated worksheets against calculations that do not go through the sheet maker. Sheets
 * are made from a request and a code, then each exercise is compared with the Expander's digits or
 * with an exact fraction rebuilt from the written digits. Further tests hold the sheets to the
 * bounds of their level, to distinct numbers, to the shares of kinds and bases, and to giving the
 * same sheet for the same code. The last ones cover a pool that is too small and the plain
 * notation.
 */
#include "engine/exercises.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

#include "engine/digits.h"
#include "engine/expansion.h"
#include "engine/number_theory.h"

namespace periodos {
namespace {

// The kinds stay at their default, all three, unless a test sets them afterwards.
SheetRequest Request(std::vector<int> bases, int level, int exercises = 30) {
  SheetRequest request;
  request.bases = std::move(bases);
  request.level = level;
  request.exercises = exercises;
  return request;
}

// The digits of n/d in `base` by the program's own division, the Expander, whose digits the
// result files hold: not the literal division that the sheets are made with.
std::string ExpandedByTheProgram(int64_t numerator, int denominator, int base) {
  // One Expander serves all calls, so each call has to set it up again for its own denominator and
  // base.
  static auto expander = std::make_unique<Expander>();
  WrittenExpansion number{WholeNumberInBase(numerator / denominator, base), "", ""};
  int rest = static_cast<int>(numerator % denominator);
  if (rest == 0) return PlainNumber(number);
  // Comes before BeginBase, which divides 1/B at once and takes a nonzero table entry for a
  // remainder already met.
  expander->ClearRemainderTable();
  expander->BeginBase(denominator, base);
  Expansion expansion = expander->ExpandFraction(rest);
  std::string digits(expansion.digit_string);
  // A terminating digit string ends with the 0 that remainder 0 yields, which is not written: 1/4
  // in base 10 gives 250, kept as 25.
  if (expansion.terminating()) {
    number.before = digits.substr(0, digits.size() - 1);
  } else {
    // The period stands at the end of the digit string: 5/12 in base 10 gives 416 with period
    // length 1, so 41 goes before the period and 6 into it.
    number.before = digits.substr(0, digits.size() - expansion.period_length);
    number.period = digits.substr(digits.size() - expansion.period_length);
  }
  return PlainNumber(number);
}

// A written number as an exact fraction p/q, from its digits alone.
struct Value {
  __int128 p, q;
  // Cross multiplication, since the fractions are not reduced: 45/90 equals 1/2 because 45 * 2 = 1
  // * 90.
  bool operator==(const Value& other) const { return p * other.q == other.p * q; }
};

// An empty text gives 0, which ValueOf relies on when no digits stand before the period.
__int128 DigitsValue(const std::string& digits, int base) {
  __int128 value = 0;
  for (char c : digits) value = value * base + DigitValue(c, base);
  return value;
}

// With k digits before the period and m in it, the denominator is base^k * (base^m - 1), or base^k
// alone without a period. For 0.4(9) in base 10, shift is 10 and repeat is 10, so q = 90 and p = 4
// * 9 + 9 = 45, which is 1/2. For 2.(9), q = 9 and p = 2 * 9 + 9 = 27, which is 3.
Value ValueOf(const WrittenExpansion& number, int base) {
  __int128 whole = DigitsValue(number.whole, base);
  __int128 shift = 1;
  for (size_t k = 0; k < number.before.size(); ++k) shift *= base;
  __int128 before = DigitsValue(number.before, base);
  if (number.period.empty()) return {whole * shift + before, shift};
  __int128 repeat = 1;
  for (size_t k = 0; k < number.period.size(); ++k) repeat *= base;
  __int128 q = shift * (repeat - 1);
  return {whole * q + before * (repeat - 1) + DigitsValue(number.period, base), q};
}

// Every answer of many sheets against the engine: the digits by the division, the fraction by
// dividing it back, the other form by its equal value.
TEST(ExercisesTest, EveryAnswerIsRight) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    for (const std::vector<int>& bases : {std::vector<int>{10}, {2, 8, 16}, {3, 5, 7, 12}}) {
      SheetMaker maker(Request(bases, level));
      // Make draws from the pools without asking whether they hold enough numbers, so a shortage
      // is ruled out first.
      ASSERT_FALSE(maker.FindShortage());
      for (int code = 0; code < 40; ++code) {
        std::optional<Sheet> sheet = maker.Make("C" + std::to_string(code));
        // Still needed after the shortage check: Make returns nothing when it keeps drawing
        // numbers that the sheet already has.
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->exercises.size(), 30u);
        for (const Exercise& e : sheet->exercises) {
          SCOPED_TRACE(std::string(KindName(e.kind)) + " " + e.question + " base " +
                       std::to_string(e.base));
          EXPECT_EQ(std::gcd<int64_t>(e.numerator, e.denominator), 1);
          std::string division = ExpandedByTheProgram(e.numerator, e.denominator, e.base);
          // Spelled out here and not taken from WrittenFraction, which made the text under test.
          std::string fraction = std::to_string(e.numerator) +
                                 (e.denominator == 1 ? "" : "/" + std::to_string(e.denominator));
          Value value{e.numerator, e.denominator};
          switch (e.kind) {
            case ExerciseKind::kDigits:
              EXPECT_EQ(e.question, fraction);
              EXPECT_EQ(e.answer, division);
              break;
            case ExerciseKind::kFraction:
              EXPECT_EQ(e.question, division);
              EXPECT_EQ(e.answer, fraction);
              break;
            case ExerciseKind::kOther:
              EXPECT_EQ(ValueOf(e.expansion, e.base), value);
              EXPECT_EQ(ValueOf(e.periodic, e.base), value);
              EXPECT_EQ(e.periodic.period, std::string(1, DigitCharacter(e.base - 1)));
              EXPECT_TRUE(e.expansion.period.empty());
              // Without this, two equal forms would shrink both sets below to one element and
              // still pass.
              EXPECT_NE(e.question, e.answer);
              // Sets, because a random draw decides which of the two forms is the question.
              EXPECT_EQ((std::set<std::string>{e.question, e.answer}),
                        (std::set<std::string>{division, PlainNumber(e.periodic)}));
              break;
          }
        }
      }
    }
  }
}

// What the README's table of levels promises.
TEST(ExercisesTest, TheLevelsBoundTheNumbers) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    const Level& bounds = LevelOf(level);
    SheetMaker maker(Request({2, 10, 16}, level, 60));
    ASSERT_FALSE(maker.FindShortage());
    for (int code = 0; code < 20; ++code) {
      Sheet sheet = *maker.Make("L" + std::to_string(code));
      for (const Exercise& e : sheet.exercises) {
        SCOPED_TRACE(e.question);
        EXPECT_LE(e.denominator, bounds.largest_denominator);
        // For the other form, the level bounds the integer part of the form with a period, so that
        // form is the one measured.
        const WrittenExpansion& shown = e.kind == ExerciseKind::kOther ? e.periodic : e.expansion;
        int64_t integer = shown.whole == "0" ? 0 : e.numerator / e.denominator;
        // Read from the digits, because n/d is one too high for a whole number: 3 is shown as
        // 2.(9), and its integer part counts as 2.
        if (e.kind == ExerciseKind::kOther) integer = DigitsValue(shown.whole, e.base);
        EXPECT_GE(integer, bounds.smallest_integer_part);
        EXPECT_LE(integer, bounds.largest_integer_part);
        int before = static_cast<int>(e.expansion.before.size());
        if (e.kind == ExerciseKind::kOther) {
          EXPECT_LE(before, bounds.most_terminating_digits);
          // The checks below do not fit this kind, which may ask about whole numbers, with
          // denominator 1.
          continue;
        }
        EXPECT_GT(e.denominator, 1);
        EXPECT_LE(e.expansion.period.size(), size_t(bounds.longest_period));
        // An expansion that ends has a bound of its own, not the one for digits before a period.
        if (e.expansion.period.empty()) {
          EXPECT_LE(before, bounds.most_terminating_digits);
        } else {
          EXPECT_LE(before, e.kind == ExerciseKind::kDigits ? bounds.most_digits_before
                                                            : bounds.most_fraction_digits_before);
        }
      }
    }
  }
}

TEST(ExercisesTest, NoNumberTwiceOnASheetAndTheBasesSpread) {
  SheetMaker maker(Request({10, 2}, 2, 60));
  ASSERT_FALSE(maker.FindShortage());
  for (int code = 0; code < 50; ++code) {
    std::optional<Sheet> made = maker.Make("S" + std::to_string(code));
    ASSERT_TRUE(made);
    const Sheet& sheet = *made;
    // The base is part of the key, so the same n/d may appear once in base 10 and once in base 2.
    std::set<std::tuple<int, int64_t, int>> numbers;
    int in_two = 0;
    for (const Exercise& e : sheet.exercises) {
      EXPECT_TRUE(numbers.insert({e.base, e.numerator, e.denominator}).second) << e.question;
      in_two += e.base == 2;
    }
    // The bases alternate over the whole sheet and do not start again with each kind, so 60
    // exercises split evenly.
    EXPECT_EQ(in_two, 30);
    std::vector<int> order = sheet.answer_order;
    std::sort(order.begin(), order.end());
    // Sorted, the order must be 0 to 59: each exercise stands in the answer bank exactly once.
    for (int k = 0; k < 60; ++k) EXPECT_EQ(order[k], k);
  }
}

// Ten exercises over two kinds give five each, in the order of the request and not of the enum.
// The first letters of the kind names show it.
TEST(ExercisesTest, TheKindsInTheirOrderWithTheirShares) {
  SheetRequest request = Request({10}, 2, 10);
  request.kinds = {ExerciseKind::kOther, ExerciseKind::kDigits};
  Sheet sheet = *SheetMaker(request).Make("K");
  std::string kinds;
  for (const Exercise& e : sheet.exercises) kinds += KindName(e.kind)[0];
  EXPECT_EQ(kinds, "oooooddddd");
}

TEST(ExercisesTest, TheSameCodeTheSameSheetAndTwoCodesTwo) {
  SheetMaker maker(Request({10, 3}, 2));
  auto texts = [&](const std::string& code) {
    std::vector<std::string> all;
    Sheet sheet = *maker.Make(code);
    for (const Exercise& e : sheet.exercises) all.push_back(e.question + e.answer);
    return all;
  };
  EXPECT_EQ(texts("X7Q2"), texts("X7Q2"));
  EXPECT_NE(texts("X7Q2"), texts("X7Q3"));
  // The code feeds the seed as it is typed, so upper and lower case give different sheets.
  EXPECT_NE(texts("X7Q2"), texts("x7q2"));
  // The options feed the stream too: another level is another sheet.
  SheetMaker other(Request({10, 3}, 3));
  EXPECT_NE(other.Make("X7Q2")->exercises.front().question, texts("X7Q2").front());
}

// Level 1 allows three digits after the point and no integer part but 0, so in base 2 the
// denominators are 1, 2, 4 and 8; 16 would need a fourth digit. They give 1 + 1 + 2 + 4 = 8
// numbers.
TEST(ExercisesTest, ASmallPoolIsAShortage) {
  SheetRequest request = Request({2}, 1, 60);
  request.kinds = {ExerciseKind::kOther};
  std::optional<Shortage> shortage = SheetMaker(request).FindShortage();
  ASSERT_TRUE(shortage);
  EXPECT_EQ(shortage->kind, ExerciseKind::kOther);
  EXPECT_EQ(shortage->base, 2);
  EXPECT_EQ(shortage->available, 8u);  // 1, 1/2, 1/4, 3/4 and the four eighths that are odd
  EXPECT_EQ(shortage->wanted, 60);
  // Exactly as many exercises as numbers is no shortage. Make then has to use all eight, drawing
  // again whenever a number comes up twice.
  request.exercises = 8;
  EXPECT_FALSE(SheetMaker(request).FindShortage());
  EXPECT_TRUE(SheetMaker(request).Make("ALL"));
}

TEST(ExercisesTest, ThePlainNotation) {
  EXPECT_EQ(PlainNumber({"0", "29", "54"}), "0.29(54)");
  // The second argument replaces the point as the separator, which is written even when the period
  // follows it directly.
  EXPECT_EQ(PlainNumber({"2", "", "9"}, ','), "2,(9)");
  // With nothing after the whole part, no separator is written.
  EXPECT_EQ(PlainNumber({"7", "", ""}), "7");
  EXPECT_EQ(PlainNumber({"0", "25", ""}), "0.25");
  EXPECT_EQ(WrittenFraction(13, 44), "13/44");
  EXPECT_EQ(WrittenFraction(3, 1), "3");
  EXPECT_EQ(WholeNumberInBase(0, 2), "0");
  EXPECT_EQ(WholeNumberInBase(255, 16), "FF");
  EXPECT_EQ(WholeNumberInBase(5, 2), "101");
}

}  // namespace
}  // namespace periodos
