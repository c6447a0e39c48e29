// The run: opening screens, the entry, the loop over the bases with the loop over the
// numerators inside it, and "TElos".
#pragma once

#include <string>

#include "console/console.h"
#include "engine/expansion.h"

namespace periodos {

// Where the loops of the run stand.
struct DriverState {
  int denominator = 0;           // Denominator
  int base = 0;                  // Base
  int numerator = 0;             // Numerator
  std::string result_file_name;  // ResultFileName
};

// From the title screen to "TElos", with a Restart from the title screen whenever a base's
// results are already on disk.
void Run(Console& console, Expander& expander);

// How the BaseLoop ended: after base 10, or for a Restart.
enum class BaseLoopEnd { kAllBases, kRestart };

// Bases 2 to 10 of the entered denominator, each with its result file and EndOfBase.
BaseLoopEnd BaseLoop(Console& console, Expander& expander, DriverState& state);

// Numerators 1 to B - 1 of the current base, into its open result file.
void NumeratorLoop(Console& console, Expander& expander, DriverState& state);

// The division of one fraction with its file record and progress line.
void WorkNumerator(Console& console, Expander& expander, const DriverState& state);

// Closes the base's file, names it on the screen and waits for Enter.
void EndOfBase(Console& console, const std::string& result_file_name);

}  // namespace periodos
