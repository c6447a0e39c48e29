// What a wait outside the signal handling needs to know of it: whether a signal that ends the
// program has come. The display's waits for a stalled terminal ask, so that they never outlast
// the program's end.
#pragma once

namespace periodos {

// The number of the signal that is to end the program, or 0.
int EndingSignalPending();

}  // namespace periodos
