// The result file of one denominator and base: its name, the test for results already on disk,
// and its first line.
#pragma once

#include <string>

#include "console/console.h"

namespace periodos {

// Every result file is open under this number.
inline constexpr int kResultFile = 2;

// The denominator as four digits, "_", the base as two digits, ".txt": "0941_07.txt".
std::string MakeResultFileName(int denominator, int base);

// True when a file of that name holds at least one byte. A missing file is left behind empty.
bool ResultsPresent(Console& console, const std::string& name);

// Says that the results are on disk already and waits for Enter.
void ReportResultsPresent(Console& console);

// Creates or truncates the result file and writes its base line; the file stays open.
void BeginResultFile(Console& console, const std::string& name, int base);

}  // namespace periodos
