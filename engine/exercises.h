// The exercises of a worksheet: the textbook's three kinds, the levels that bound them, and the
// sheets that a code and the options define.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/literal_division.h"
#include "engine/written_expansion.h"

namespace periodos {

// The textbook's three kinds of exercise.
enum class ExerciseKind {
  kDigits,    // the digits of a fraction: 5/12 = 0.41(6)
  kFraction,  // the fraction of an expansion: 0.29(54) = 13/44
  kOther,     // the other form of a number that terminates: 2.(9) = 3, 0.5 = 0.4(9)
};

// "digits", "fraction", "other": the names of --kinds.
const char* KindName(ExerciseKind kind);

// What a level allows. The README gives the table.
struct Level {
  int largest_denominator;
  int longest_period;
  int most_digits_before;           // before the period, of a `digits` exercise
  int most_fraction_digits_before;  // before the period, of a `fraction` exercise
  int most_terminating_digits;      // after the point, of the form of an `other` exercise that ends
  int smallest_integer_part;
  int largest_integer_part;  // of the question's number, of its form with a period for `other`
};

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 3;

// Level 1, 2 or 3.
const Level& LevelOf(int level);

// What a worksheet asks for: all but the code are the options of --worksheet.
struct SheetRequest {
  // Each once, in the order given.
  std::vector<ExerciseKind> kinds = {ExerciseKind::kDigits, ExerciseKind::kFraction,
                                     ExerciseKind::kOther};
  std::vector<int> bases;  // each once, in the order given
  int exercises = 10;
  int level = 1;
};

// The plain notation of n/d: "13/44", or "3" alone for a whole number, n/1.
std::string WrittenFraction(int64_t numerator, int denominator);

// One exercise: a number n/d, in lowest terms, asked in one form for the other.
struct Exercise {
  ExerciseKind kind;
  int base;
  int64_t numerator;  // may exceed the denominator: an integer part
  int denominator;
  // The question's form of an `other` exercise: the one with a period of the largest digit.
  bool asks_periodic_form = false;
  WrittenExpansion expansion;  // the long division's form of n/d
  WrittenExpansion periodic;   // of `other`: the form with a period of the base's largest digit
  // Of the question and of the answer, in the plain notation: "5/12", "0.41(6)".
  std::string question;
  std::string answer;
};

// The exercises of one sheet, in the order of the kinds asked for, the bases spread among them.
struct Sheet {
  std::string code;
  std::vector<Exercise> exercises;
  std::vector<int> answer_order;  // the exercises' indexes shuffled, for the answer bank
};

// A kind and base with fewer different numbers than a sheet asks for.
struct Shortage {
  ExerciseKind kind;
  int base;
  uint64_t available;  // the different numbers there are
  int wanted;          // the exercises a sheet has of that kind in that base
};

// The numbers that a sheet may ask about for each kind and base of `request`, found once for
// every sheet of a request.
class SheetMaker {
 public:
  explicit SheetMaker(const SheetRequest& request);
  // The first kind and base with too few numbers for a sheet, if any.
  std::optional<Shortage> FindShortage() const;
  // The sheet of `code`: the same code and request give the same sheet, always. Nothing when
  // the numbers of one kind and base ran out, as the small pools of two kinds that share
  // numbers can; no sheet asks about one number twice, nor gives away one answer in another
  // question.
  std::optional<Sheet> Make(const std::string& code) const;

 private:
  // The numbers of one kind and base.
  struct Pool {
    ExerciseKind kind;
    int base;
    int wanted;                     // on each sheet
    std::vector<int> denominators;  // that the level allows for the kind and base
    uint64_t size = 0;              // the numbers n/d they give
  };

  // The seed of the stream of `code`'s sheet: the code and every option that shapes a sheet.
  uint64_t Seed(const std::string& code) const;
  // The pool of a kind and base that the request has.
  const Pool& PoolOf(ExerciseKind kind, int base) const;

  SheetRequest request_;
  std::vector<Pool> pools_;
};

// The expansion of n/d in `base`, n/d in lowest terms, by the long division of `division`.
WrittenExpansion ExpansionOf(int64_t numerator, int denominator, int base,
                             LiteralDivision& division);

}  // namespace periodos
