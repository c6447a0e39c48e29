/*
 * Gathers the lesson of a base in one walk over its fractions. StudyBase hands a LessonCollector
 * to NumeratorLoop, and FractionDone counts each fraction it is told of by its kind and keeps some
 * rows and cycles. The marks in on_a_cycle_ tie the calls together: numerator 1 has to come first,
 * so that its own cycle is marked before others are looked for.
 */
#include "output/lesson_base.h"

namespace periodos {

LessonCollector::LessonCollector(int denominator, int base) : on_a_cycle_(denominator, false) {
  lesson_.denominator = denominator;
  lesson_.base = base;
  lesson_.prediction = PredictPeriod(denominator, base);
}

void LessonCollector::FractionDone(int numerator, const Expansion& fraction, int position) {
  if (numerator == 1) KeepDivisionOfOne();
  bool purely_periodic = fraction.purely_periodic();
  if (fraction.terminating()) {
    ++lesson_.terminating;
  } else if (purely_periodic) {
    ++lesson_.purely_periodic;
    if (numerator == 1) position = 1;  // the period of 1/B itself
  } else {
    ++lesson_.mixed;
  }
  // The result files compare whole digit strings, the closing "0" of a terminating one too; a
  // rotation of the period is a purely periodic fraction.
  if (!purely_periodic) position = 0;
  if (numerator <= kFractionsShown) KeepRow(numerator, fraction, position);
  // An unmarked numerator opens a new cycle, and a rising walk makes it the smallest of that
  // cycle. With B = 13 in base 10, 1/13 marks 1, 10, 9, 12, 3 and 4, and 2 opens the other cycle.
  if (purely_periodic && !on_a_cycle_[numerator]) KeepCycle(numerator);
}

void LessonCollector::KeepDivisionOfOne() {
  DivideLiterally(*division_, 1, lesson_.denominator, lesson_.base);
  std::span<const DivisionStep> steps = HandSteps(*division_);
  // Copied, because KeepCycle divides into the same division_ later.
  lesson_.steps.assign(steps.begin(), steps.end());
  lesson_.digits_before = division_->DigitsBeforePeriod();
  lesson_.period = division_->PeriodLength();
  for (const DivisionStep& step : PeriodSteps(*division_)) on_a_cycle_[step.remainder] = true;
}

void LessonCollector::KeepRow(int numerator, const Expansion& fraction, int position) {
  ExpansionParts parts = fraction.parts();
  std::string_view before = parts.before.substr(0, kDigitsShown);
  // The period gets the room that the digits before it leave: after 8 of them, 52.
  std::string_view period = parts.period.substr(0, kDigitsShown - before.size());
  LessonFraction row{numerator,
                     std::string(before),
                     std::string(period),
                     static_cast<int>(parts.before.size() + parts.period.size()),
                     static_cast<int>(parts.period.size()),
                     position};
  lesson_.fractions.push_back(std::move(row));
}

void LessonCollector::KeepCycle(int numerator) {
  DivideLiterally(*division_, numerator, lesson_.denominator, lesson_.base);
  // The numerator is purely periodic, so every step belongs to the cycle.
  RemainderCycle cycle(division_->steps.begin(), division_->steps.end());
  for (const DivisionStep& step : cycle) on_a_cycle_[step.remainder] = true;
  lesson_.other_cycles.push_back(std::move(cycle));
}

BaseLesson StudyBase(Expander& expander, Interrupts& interrupts, int denominator, int base) {
  LessonCollector collector(denominator, base);
  NumeratorLoop(expander, interrupts, denominator, base, {&collector});
  return collector.Lesson();
}

}  // namespace periodos
