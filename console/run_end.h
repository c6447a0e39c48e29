// The ways a run can end early; thrown from wherever it is noticed, caught by the program's top.
#pragma once

namespace periodos {

struct RunEnded {
  enum Why {
    kFatal,       // a failed operation: the error report is shown
    kBreak,       // Ctrl-C: the run ends without a message
    kInputEnded,  // the piped keys ran out before the run was done
    kSignal,      // terminated or hung up
  };
  Why why;
  int code = 0;  // the error code of kFatal, the signal number of kSignal
  int site = 0;  // where a kFatal arose
};

// Ends the run with the error report for `code` at `site`.
[[noreturn]] inline void Fail(int code, int site) {
  throw RunEnded{RunEnded::kFatal, code, site};
}

}  // namespace periodos
