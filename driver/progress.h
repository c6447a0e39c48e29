// The progress line that the screen of the interactive run shows for each fraction.
#pragma once

#include "console/console.h"
#include "engine/numerator_loop.h"

namespace periodos {

// " n / B =... ", before the division; the line stays open.
void ShowProgressStart(Console& console, int numerator, int denominator);

// The period length, after the division, and the end of the line.
void ShowProgressEnd(Console& console, bool terminating, int period_length);

// The progress lines of a base on the screen: the start before each division, the end after.
class ProgressLines : public FractionSink {
 public:
  ProgressLines(Console& console, int denominator) : console_(console), denominator_(denominator) {}
  void FractionStarted(int numerator) override {
    ShowProgressStart(console_, numerator, denominator_);
  }
  void FractionDone(int, const Expansion& fraction, int) override {
    ShowProgressEnd(console_, fraction.terminating(), fraction.period_length);
  }

 private:
  Console& console_;
  int denominator_;
};

}  // namespace periodos
