// The one walk over the fractions of a base, told to the sinks of the mode that runs it.
#pragma once

#include <initializer_list>

#include "engine/expansion.h"
#include "engine/fraction_sink.h"
#include "system/interrupts.h"

namespace periodos {

// The NumeratorLoop: begins the base (where the expander keeps the period of 1/B), then for
// n = 1 to B - 1, after a look at the interrupts, tells the sinks that n/B starts, expands it,
// finds its position in that period and tells the sinks that it is done. The sinks hear a start in
// their order and a done in the reverse order, so that what each sink makes of a fraction
// encloses what the sinks after it make.
void NumeratorLoop(Expander& expander, Interrupts& interrupts, int denominator, int base,
                   std::initializer_list<FractionSink*> sinks);

}  // namespace periodos
