// --worksheet: sheets of exercises and their keys in one page, written whole in place of the
// page of that name.
#pragma once

#include <string>

#include "driver/ending.h"
#include "driver/screenless.h"
#include "engine/exercises.h"

namespace periodos {

// What --worksheet asks for.
struct WorksheetOptions {
  SheetRequest request;
  std::string code;  // empty for a fresh one
  int variants = 1;
  bool answer_bank = false;
};

// The longest code, which becomes part of a file name.
inline constexpr size_t kLongestCode = 32;
// The most exercises on a sheet, and the most sheets in a page.
inline constexpr int kMostExercises = 60;
inline constexpr int kMostVariants = 60;

// True for a code of 1 to kLongestCode ASCII letters and digits.
bool GoodCode(const std::string& code);

// A code that no earlier run is likely to have made: 6 letters and digits from the system's
// random source, or from the clock where it has none, without the look-alikes 0, O, 1, I and L.
std::string FreshCode();

// The page of `options.code` (a fresh code when it is empty), named on the status line with its
// code. A kind and base with too few different numbers for a sheet is a wrong command line,
// told before anything is written; a failed file operation ends the run with status 1, and a
// page only half written is never left under its name.
Ending RunWorksheet(const WorksheetOptions& options, const ScreenlessDevices& devices);

}  // namespace periodos
