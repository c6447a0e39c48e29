// The interactive run: opening screens, the entry, the loop over the bases with the walk over
// the numerators inside it, and "TElos".
#pragma once

#include <string>

#include "console/console.h"
#include "driver/ending.h"
#include "engine/expansion.h"
#include "output/result_file.h"
#include "output/written_files.h"
#include "system/files.h"
#include "system/interrupts.h"

namespace periodos {

// What the interactive run works with; tests hand in fakes.
struct RunDevices {
  Console& console;
  Files& files;
  Interrupts& interrupts;
};

// Where the loops of the run stand.
struct DriverState {
  int denominator = 0;           // B
  int base = 0;                  // the base of the current file
  std::string result_file_name;  // its name
  WrittenFiles written;          // the result files of the run so far, over every restart
};

// From the title screen to "TElos", with a restart from the title screen whenever a base's
// results are already on disk.
void Run(const RunDevices& devices, Expander& expander);

// How the BaseLoop ended: after base 10, or for a restart.
enum class BaseLoopEnd { kAllBases, kRestart };

// Bases 2 to 10 of the entered denominator, each with its result file, its records and
// progress lines, and EndOfBase.
BaseLoopEnd BaseLoop(const RunDevices& devices, Expander& expander, DriverState& state);

// Closes the base's file, names it on the screen and waits for Enter.
void EndOfBase(Console& console, ResultFile& file, const std::string& result_file_name);

// Says that the results are on disk already and waits for Enter, before the restart.
void ReportResultsPresent(Console& console);

// Runs the program, then ends the run however it stopped: the report shown after a failure
// (code 7 when memory ran out; none when the screen itself failed, which standard error is
// told instead), the keys typed ahead thrown away after Ctrl-C, the last frame drawn.
Ending RunInteractive(const RunDevices& devices, Expander& expander);

}  // namespace periodos
