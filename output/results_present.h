// Results already on disk: the test before each base, and the message that leads to the
// Restart.
#pragma once

#include <string>

#include "console/console.h"
#include "system/files.h"

namespace periodos {

// True when a file of that name holds at least one byte. A missing file is left behind empty.
bool ResultsPresent(Files& files, const std::string& name);

// Says that the results are on disk already and waits for Enter.
void ReportResultsPresent(Console& console);

}  // namespace periodos
