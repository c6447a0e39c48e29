/*
 * Walks the numerators of one denominator in increasing order, with one expansion and one position
 * search for each, whose results go to every sink.
 */
#include "engine/numerator_loop.h"

#include <iterator>

namespace periodos {

void NumeratorLoop(Expander& expander, Interrupts& interrupts, int denominator, int base,
                   std::initializer_list<FractionSink*> sinks) {
  expander.BeginBase(denominator, base);
  for (int numerator = 1; numerator < denominator; ++numerator) {
    // Stands before the starts, so that a break thrown here leaves no sink with a fraction started
    // but not done.
    CheckInterrupts(interrupts);
    for (FractionSink* sink : sinks) sink->FractionStarted(numerator);
    Expansion fraction = expander.ExpandFraction(numerator);
    int position = expander.FindPeriodPositions(numerator, fraction);
    for (auto sink = std::rbegin(sinks); sink != std::rend(sinks); ++sink) {
      (*sink)->FractionDone(numerator, fraction, position);
    }
  }
}

}  // namespace periodos
