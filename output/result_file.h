// The result file of one denominator and base: its name, its file number and its first line.
#pragma once

#include <string>

#include "console/files.h"

namespace periodos {

// The bases of the result files.
inline constexpr int kFirstBase = 2;
inline constexpr int kLastBase = 10;

// Every result file is open under this number.
inline constexpr int kResultFile = 2;

// The denominator as four digits, "_", the base as two digits, ".txt": "0941_07.txt".
std::string MakeResultFileName(int denominator, int base);

// Creates or truncates the result file and writes its base line; the file stays open.
void BeginResultFile(Files& files, const std::string& name, int base);

}  // namespace periodos
