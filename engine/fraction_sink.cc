/*
 * Empty defaults, so a sink overrides only the notification it needs.
 */
#include "engine/fraction_sink.h"

namespace periodos {

void FractionSink::FractionStarted(int) {}

void FractionSink::FractionDone(int, const Expansion&, int) {}

}  // namespace periodos
