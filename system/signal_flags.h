// What a wait outside the signal handling needs to know of it: whether the program is to end,
// by a signal or by Ctrl-C. The writes ask, so that none of them outlasts the program's end.
#pragma once

namespace periodos {

// The number of the signal that is to end the program, or 0.
int EndingSignalPending();

// True once Ctrl-C has been pressed.
bool BreakPending();

}  // namespace periodos
