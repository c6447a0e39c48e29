// What the lesson page shows of one base, gathered as the walk over the base's fractions goes:
// the long division of 1/B, every n/B that the table has room for, and the cycles of remainders
// that the purely periodic fractions form.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/expansion.h"
#include "engine/literal_division.h"
#include "engine/number_theory.h"
#include "engine/numerator_loop.h"
#include "system/interrupts.h"

namespace periodos {

// How much of a large denominator the page keeps, to stay light: the result files hold all.
inline constexpr int kFractionsShown = 100;  // rows of the table of fractions
inline constexpr int kDigitsShown = 60;      // digits of one expansion

// A row of the table of fractions.
struct LessonFraction {
  int numerator = 0;
  std::string before;     // the digits before the period, at most kDigitsShown with the period
  std::string period;     // the digits of the period shown; empty when n/B terminates
  int digits = 0;         // before the period and one period: all of them, shown or not
  int period_length = 0;  // 0 when n/B terminates
  int position;           // where n/B starts in the period of 1/B, for a rotation of it; else 0
};

// The remainders of one cycle in the order the division meets them, from the smallest one.
using RemainderCycle = std::vector<DivisionStep>;

struct BaseLesson {
  int denominator = 0;
  int base = 0;
  PeriodPrediction prediction;               // what the primes foretell
  std::vector<DivisionStep> steps;           // the long division of 1/B, as written by hand
  int digits_before = 0;                     // of 1/B; every digit when it terminates
  int period = 0;                            // of 1/B; 0 when it terminates
  std::vector<LessonFraction> fractions;     // n = 1 to kFractionsShown at most
  std::vector<RemainderCycle> other_cycles;  // the cycles besides the one of 1/B's period
  int terminating = 0;                       // how many n/B terminate
  int mixed = 0;                             // periodic with digits before the period
  int purely_periodic = 0;

  // The steps of the period of 1/B, the wheel; none when 1/B terminates.
  std::span<const DivisionStep> Wheel() const {
    return std::span<const DivisionStep>(steps).subspan(period ? digits_before : steps.size());
  }
};

// Gathers the BaseLesson of a base from the walk over its fractions. Each cycle of remainders
// is divided out once more by hand, from the first of its fractions that the walk reaches.
class LessonCollector : public FractionSink {
 public:
  LessonCollector(int denominator, int base);
  void FractionDone(int numerator, const Expansion& fraction, int position) override;
  // What the walk gave, with the predictions of the primes.
  BaseLesson Lesson() const { return lesson_; }

 private:
  void KeepDivisionOfOne();
  void KeepRow(int numerator, const Expansion& fraction, int position);
  void KeepCycle(int numerator);

  BaseLesson lesson_;
  std::unique_ptr<LiteralDivision> division_ = std::make_unique<LiteralDivision>();
  std::vector<bool> on_a_cycle_;  // per remainder: a cycle kept already holds it
};

// What the page shows of one base: the walk over its fractions, told to a LessonCollector.
BaseLesson StudyBase(Expander& expander, Interrupts& interrupts, int denominator, int base);

}  // namespace periodos
