// How a mode ends, and the one place where what stops it becomes that ending.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "system/fatal.h"

namespace periodos {

// What main turns into the way the process exits.
struct Ending {
  enum Status {
    kDone = 0,        // "TElos" was shown, or every file and text was written
    kFailed = 1,      // an operation failed, or results were already present
    kInputEnded = 2,  // the piped keys ran out
    kUsage = 64,      // a wrong command line
  };
  explicit Ending(int status = kDone, int signal = 0, std::string said = "")
      : status(status), signal(signal), said(std::move(said)) {}

  int status;
  int signal;        // nonzero: the process ends by this signal instead (Ctrl-C...)
  std::string said;  // whole lines for standard error, told before the process exits
};

// A line for standard error: "periodos: " and the text.
std::string Said(const std::string& text);

// A failed operation in words, for the modes that tell it on standard error:
// "No space left on device (Error 61 at pgm-ctr: 104)"; "out of memory (...)" for code 7.
std::string FailureInWords(const FatalError& error);

// How a mode ends whose writing to standard output failed: quietly by SIGPIPE when the reader
// went away, as the programs of a pipeline end; else on standard error with `what`, a format
// such as "cannot write the summary: %s" that the reason fills in, and status 1. Memory that
// ran out is told as such.
Ending OutputFailed(const FatalError& error, const char* what);

// Runs a mode. Ctrl-C and the signals that end the program end it by their signal, piped keys
// that run out with status 2 and its message, and a failed operation, memory that ran out
// included (code 7 at 401), as `failed` tells and ends it.
Ending RunToEnding(const std::function<Ending()>& mode,
                   const std::function<Ending(const FatalError&)>& failed);

}  // namespace periodos
