#include "driver/fraction.h"

#include "output/record.h"

namespace periodos {

Expansion DivideNumerator(Expander& expander, int numerator) {
  Expansion fraction = expander.ExpandFraction(numerator);
  if (numerator == 1) expander.StoreFirstPeriod(fraction);
  return fraction;
}

void WriteFractionEnd(Files& files, const Expander& expander, int numerator,
                      const Expansion& fraction) {
  WriteFractionDigits(files, fraction.terminating(), fraction.period_length, fraction.digit_string);
  if (auto position = expander.FindPeriodPositions(numerator, fraction)) {
    WriteRotationLines(files, *position);
  }
}

}  // namespace periodos
