// The one walk over the fractions of a base, told to the sinks of the mode that runs it.
#pragma once

#include <initializer_list>

#include "engine/expansion.h"
#include "system/interrupts.h"

namespace periodos {

// What a mode does with the fractions of a base as the walk reaches them.
class FractionSink {
 public:
  virtual ~FractionSink() = default;
  // numerator/B is next; nothing of it is divided yet.
  virtual void FractionStarted(int numerator) { (void)numerator; }
  // numerator/B is divided: its expansion, valid until the next fraction, and the start of its
  // digits in the period of 1/B when they are a rotation of it, else 0.
  virtual void FractionDone(int numerator, const Expansion& fraction, int position) {
    (void)numerator, (void)fraction, (void)position;
  }
};

// The NumeratorLoop: begins the base, then for n = 1 to B - 1, after a look at the interrupts,
// tells the sinks that n/B starts, expands it (the expander keeps the period of 1/B from n = 1),
// finds its position in that period and tells the sinks that it is done. The sinks hear a start in
// their order and a done in the reverse order, so that what each sink makes of a fraction
// encloses what the sinks after it make.
void NumeratorLoop(Expander& expander, Interrupts& interrupts, int denominator, int base,
                   std::initializer_list<FractionSink*> sinks);

}  // namespace periodos
