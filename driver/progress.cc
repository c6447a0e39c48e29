/*
 * Writes a fraction's progress line in two steps and leaves the line open between them, so the
 * start has to come first.
 */
#include "driver/progress.h"

namespace periodos {

void ShowProgressStart(Console& console, int numerator, int denominator) {
  console.PrintNumber(numerator);
  console.PrintText("/");
  console.PrintNumber(denominator);
  console.PrintText("=... ");
}

void ShowProgressEnd(Console& console, bool terminating, int period_length) {
  // A terminating fraction shows a fixed 1, and period_length is not read.
  if (terminating) {
    console.PrintText(" PlHuos chfIvn periOdoy    1");
  } else {
    console.PrintText(" PlHuos chfIvn periOdoy");
    console.PrintNumber(period_length);
  }
  console.EndLine();
}

}  // namespace periodos
