// A run without screens: the nine result files of each denominator given on the command line.
#pragma once

#include <vector>

#include "console/files.h"
#include "console/interrupts.h"
#include "driver/status_line.h"
#include "engine/expansion.h"

namespace periodos {

struct BatchDevices {
  Files& files;
  Interrupts& interrupts;
  StatusLine& status;
};

// Writes the files of each denominator item by item, exactly as the interactive run does. A
// denominator with results already present is passed over with nothing written; a failed
// file operation ends the run. Both are told on the status line, and give status 1; else 0.
// Ctrl-C and the signals that end the program throw CtrlBreak and Terminated, between two
// items, with every file closed.
int RunBatch(const std::vector<int>& denominators, const BatchDevices& devices, Expander& expander);

}  // namespace periodos
