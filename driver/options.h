// The command line: GNU-style options and the denominators of a batch run.
#pragma once

#include <string>
#include <vector>

#include "driver/worksheet.h"
#include "engine/fraction.h"
#include "engine/written_expansion.h"
#include "output/summary_table.h"

namespace periodos {

// What the program is asked to do: each mode has its row in the table of modes (modes.h).
enum class Mode {
  kInteractive,  // the screens, which ask for the denominator
  kBatch,        // the result files of the denominators given
  kSummary,      // a table of the periods of the denominators given, on standard output
  kLesson,       // a lesson page for each denominator given
  kExplain,      // the long division of one fraction, step by step, on standard output
  kFraction,     // the fraction of a written expansion, step by step, on standard output
  kWorksheet,    // worksheets of exercises with their keys, in one page
  kHelp,         // the usage text
  kVersion,      // the version
};

struct Options {
  Mode mode = Mode::kInteractive;
  bool greek = false;             // the screens in Greek script
  bool force = false;             // a batch run replaces the results already present
  std::string directory;          // where the result files are read and written; "" for here
  std::vector<int> denominators;  // of a batch run, a summary or lesson pages, each once
  std::vector<int> bases;         // of a summary, lesson pages, an explanation or worksheets
  Fraction explained;             // the fraction of an explanation
  std::string written;            // the value of --fraction, as the command line gives it
  WrittenExpansion expansion;     // that value read in its one base
  SummaryFormat format = SummaryFormat::kTable;  // of a summary
  WorksheetOptions worksheet;                    // of worksheets, but for their bases
};

// What the command line asks for, or what is wrong with it.
struct ParsedCommandLine {
  Options options;
  // The command line is wrong, whatever `error` says of it: a translation may say nothing.
  bool wrong = false;
  std::string error;  // how it is wrong: "unknown option '-x'"...
};

// Short options may be grouped (-sC DIR), long ones abbreviated (--sum); an option's value
// follows it (-CDIR, -C DIR, --directory=DIR, --directory DIR); options may follow the
// operands; "--" ends the options. Every operand is a whole number from 3 to 9999, taken once
// where it first appears. --help, then --version, answer whatever else the line holds, faults
// included. --base names the bases (2 to 16) of the modes that write no result files (all nine
// unless it is given, base 10 for --explain and --fraction, which takes one); the result files
// are always written for all nine.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

}  // namespace periodos
