/*
 * Ties each mode to the option that asks for it, the operands and option letters it takes, its
 * default bases and its runner, all in one constant table. The small functions above the table
 * adapt the Run functions to the signatures that Runner can hold, picking from Options what each
 * needs. The command line parser walks the rows to choose a mode and check the line against it,
 * and it fills in the bases before a row's check or runner relies on them.
 */
#include "driver/modes.h"

#include "driver/batch.h"
#include "driver/explain.h"
#include "driver/fraction.h"
#include "driver/lesson.h"
#include "driver/summary.h"
#include "driver/worksheet.h"
#include "engine/ranges.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// PERIODOS_VERSION has to be a string literal: the compiler joins it to its neighbours, and a
// number or a variable would not build.
std::string Version() {
  return "periodos " PERIODOS_VERSION "\n";
}

Ending Interactive(const Options&, const RunDevices& devices, Expander& expander) {
  return RunInteractive(devices, expander);
}

Ending Batch(const Options& options, const ScreenlessDevices& devices, Expander& expander) {
  return RunBatch(options.denominators, devices, expander, options.force);
}

Ending Lesson(const Options& options, const ScreenlessDevices& devices, Expander& expander) {
  return RunLesson(options.denominators, options.bases, devices, expander);
}

// The worksheets, in the bases that the command line gives them.
Ending Worksheet(const Options& options, const ScreenlessDevices& devices, Expander&) {
  // The options are const, and --base is kept apart from the other worksheet options, so the bases
  // are joined to a copy here.
  WorksheetOptions worksheet = options.worksheet;
  worksheet.request.bases = options.bases;
  return RunWorksheet(worksheet, devices);
}

Ending Summary(const Options& options, const OutputDevices& devices) {
  return RunSummary(options.denominators, options.bases, options.format, devices.interrupts,
                    devices.fd);
}

Ending Explain(const Options& options, const OutputDevices& devices) {
  return RunExplain(options.explained, options.bases, devices.fd);
}

Ending Fraction(const Options& options, const OutputDevices& devices) {
  // front() needs a base to be there. The parser puts in the row's default when --base is absent,
  // and ReadExpansion has refused a list.
  return RunFraction(options.expansion, options.bases.front(), devices.fd);
}

// The expansion of --fraction, read in its one base.
bool ReadExpansion(Options& options, std::string* fault) {
  // A base named twice passes, since the parser keeps each once: 10,10 arrives here as the single
  // base 10.
  if (options.bases.size() > 1) {
    *fault = _("--fraction takes one base, not a list");
    return false;
  }
  ExpansionReading reading = ReadWrittenExpansion(options.written, options.bases.front());
  if (reading.fault != ReadingFault::kNone) {
    *fault = ReadingFaultText(options.written, options.bases.front(), reading);
    return false;
  }
  options.expansion = reading.expansion;
  return true;
}

// The order matters at the top: the parser answers with the first text row whose option was given,
// so help wins over the version. Texts under N_ are only marked for translation, and the parser
// translates them when it tells them. Equal first and last bases, as 10 and 10, make a default of
// one base.
constexpr ModeRow kModes[] = {
    {Mode::kHelp, {"help", 'h', false}, false, nullptr, "", 0, -1, TextRunner{UsageText}},
    {Mode::kVersion, {"version", 'V', false}, false, nullptr, "", 0, -1, TextRunner{Version}},
    {Mode::kSummary,
     {"summary", 's', false},
     true,
     N_("--summary needs at least one denominator"),
     "bt",
     kFirstBase,
     kLastBase,
     OutputRunner{Summary}},
    {Mode::kLesson,
     {"lesson", 'l', false},
     true,
     N_("--lesson needs at least one denominator"),
     "b",
     kFirstBase,
     kLastBase,
     ScreenlessRunner{Lesson}},
    {Mode::kExplain,
     {"explain", 'e', true},
     false,
     N_("--explain takes its fraction and no denominators"),
     "b",
     10,
     10,
     OutputRunner{Explain}},
    {Mode::kFraction,
     {"fraction", 'F', true},
     false,
     N_("--fraction takes its expansion and no denominators"),
     "b",
     10,
     10,
     OutputRunner{Fraction},
     ReadExpansion},
    {Mode::kWorksheet,
     {"worksheet", 'w', false},
     false,
     N_("--worksheet takes no denominators"),
     "bKXLQNA",
     10,
     10,
     ScreenlessRunner{Worksheet}},
    {Mode::kInteractive,
     {nullptr, 0, false, false},
     false,
     nullptr,
     "",
     kFirstBase,
     kLastBase,
     ScreenRunner{Interactive}},
    {Mode::kBatch,
     {nullptr, 0, false, false},
     true,
     nullptr,
     "f",
     kFirstBase,
     kLastBase,
     ScreenlessRunner{Batch}},
};

}  // namespace

// The span views an array that lasts as long as the program, so a pointer to a row stays valid.
std::span<const ModeRow> Modes() {
  return kModes;
}

const ModeRow& RowOf(Mode mode) {
  for (const ModeRow& row : kModes) {
    if (row.mode == mode) return row;
  }
  // Reached only by a mode without a row: the help row stands in, so that the reference is always
  // to a real row.
  return kModes[0];
}

}  // namespace periodos
