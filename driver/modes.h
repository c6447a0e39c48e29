// The table of modes: for each, the option that asks for it, what it takes, and what runs it.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "driver/ending.h"
#include "driver/options.h"
#include "driver/run.h"
#include "driver/screenless.h"
#include "engine/expansion.h"

namespace periodos {

// An option's long name and its letter.
struct OptionName {
  const char* name;
  char letter;  // the short option it stands for, or the option's own mark
  bool takes_value;
  bool has_short = true;
};

// The runner of a mode, in one shape for each kind of mode, by the devices that kind needs.
// A text to print on standard output, before anything else is done: --help, --version.
using TextRunner = std::string (*)();
// A mode with the screens.
using ScreenRunner = Ending (*)(const Options&, const RunDevices&, Expander&);
// A mode that writes files and tells its progress on the status line.
using ScreenlessRunner = Ending (*)(const Options&, const ScreenlessDevices&, Expander&);
// A mode that prints what it finds on standard output.
using OutputRunner = Ending (*)(const Options&, const OutputDevices&);
using Runner = std::variant<TextRunner, ScreenRunner, ScreenlessRunner, OutputRunner>;

// One mode.
struct ModeRow {
  Mode mode;
  // The option that asks for it; no name when the operands choose it.
  OptionName option;
  // True when it works on denominators: it needs one at least, else it takes none.
  bool takes_denominators;
  // What a command line that breaks that rule is told; none for a mode the operands choose.
  const char* denominators_error;
  // The letters of the options it takes among those that only some modes take.
  const char* accepts;
  // Its bases when --base is not given.
  int first_base;
  int last_base;
  Runner run;
  // What the mode makes of its options once the whole line is read, such as the value that
  // only its base can read: false, with `fault`, when they are wrong. None for most modes.
  bool (*check)(Options& options, std::string* fault) = nullptr;
};

// Every mode. The text modes come first, help before the version: they answer whatever else the
// line holds.
std::span<const ModeRow> Modes();

// The row of `mode`.
const ModeRow& RowOf(Mode mode);

}  // namespace periodos
