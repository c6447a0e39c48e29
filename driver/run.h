// The run: opening screens, the entry, nine bases of fractions, and "TElos".
#pragma once

#include <string>

#include "console/console.h"
#include "engine/base_expander.h"
#include "engine/comparison.h"
#include "engine/expansion.h"

namespace periodos {

// What the engine keeps from one fraction to the next.
struct EngineState {
  RemainderTable remainder_table{};
  BaseExpander expander{remainder_table};
  FirstPeriod first_period;
};

// Where the run stands.
struct RunState {
  int denominator = 0;           // Denominator
  int base = 0;                  // Base
  int numerator = 0;             // Numerator
  std::string result_file_name;  // ResultFileName
};

// From the title screen to "TElos", starting again from the title screen whenever a base's
// results are already on disk.
void RunProgram(Console& console, EngineState& engine);

// The division of one fraction with its file record and progress line.
void WorkNumerator(Console& console, EngineState& engine, const RunState& run);

// Closes the base's file, names it on the screen and waits for Enter.
void EndOfBase(Console& console, const std::string& result_file_name);

}  // namespace periodos
