// The command line: GNU-style options and the denominators of a batch run.
#pragma once

#include <string>
#include <vector>

namespace periodos {

struct Options {
  bool help = false;
  bool version = false;
  bool summary = false;           // a table on standard output instead of files
  bool greek = false;             // the screens in Greek script
  std::string directory;          // where the result files are read and written; "" for here
  std::vector<int> denominators;  // none: the interactive program
};

// What the command line asks for, or what is wrong with it.
struct ParsedCommandLine {
  Options options;
  std::string error;  // empty when the command line is good: "unknown option '-x'"...
};

// Short options may be grouped (-sC DIR), long ones abbreviated (--sum); an option's value
// follows it (-CDIR, -C DIR, --directory=DIR, --directory DIR); options may follow the
// operands; "--" ends the options. Every operand is a whole number from 3 to 9999.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

// The status of a run whose command line is wrong; no other ending uses it.
inline constexpr int kUsageStatus = 64;

}  // namespace periodos
