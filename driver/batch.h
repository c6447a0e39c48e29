// A run without screens: the nine result files of each denominator given on the command line.
#pragma once

#include <vector>

#include "driver/ending.h"
#include "driver/screenless.h"
#include "engine/expansion.h"

namespace periodos {

// Writes the files of each denominator item by item, through the same records as the
// interactive run. A denominator with results already present is passed over with nothing
// written, unless `replace` says to replace them; one with a file that another run is writing
// always is. A failed file operation ends the run. All are told on the status line, and give
// status 1. Ctrl-C and the signals that end the program end it between two items, with every
// file closed.
Ending RunBatch(const std::vector<int>& denominators, const ScreenlessDevices& devices,
                Expander& expander, bool replace);

}  // namespace periodos
