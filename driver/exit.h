// The program from its start to the way its process exits.
#pragma once

#include "console/console.h"
#include "engine/expansion.h"

namespace periodos {

// How the process leaves.
struct Exit {
  enum Status {
    kFinished = 0,    // "TElos" was shown
    kFailed = 1,      // an operation failed; the error report is on the screen
    kInputEnded = 2,  // the piped keys ran out
  };
  int status = kFinished;
  int signal = 0;        // nonzero: the process ends by this signal instead (Ctrl-C...)
  int screen_error = 0;  // nonzero: the errno that kept the screen from being written
};

// Runs the program, then ends the run however it stopped: the report shown after a failure
// (code 7 when memory ran out; none when the screen itself failed),
// the keys typed ahead thrown away after Ctrl-C, the files closed, the last frame drawn.
Exit ExitAfterRun(Console& console, Expander& expander);

}  // namespace periodos
