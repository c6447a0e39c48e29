// The whole program between its start and its exit status.
#pragma once

#include "console/console.h"
#include "driver/run.h"

namespace periodos {

// How the program leaves.
struct Ending {
  enum Status {
    kFinished = 0,    // "TElos" was shown
    kFailed = 1,      // an operation failed; the error report is on the screen
    kInputEnded = 2,  // the piped keys ran out
  };
  int status = kFinished;
  int signal = 0;  // nonzero: end as this signal would (Ctrl-C, termination, hang-up)
};

// Runs the program and ends the run however it ends: files closed, the last frame shown.
Ending RunToEnd(Console& console, EngineState& engine);

}  // namespace periodos
