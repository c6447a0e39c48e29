/*
 * Drives the interactive run from the title screen to its Ending. Run repeats the opening screens
 * and the entry until BaseLoop gets through every base; BaseLoop makes one result file per base
 * and sends each fraction to the file and the screen. RunInteractive wraps all this: its failed
 * handler turns a FatalError into an Ending, and the console's run is ended on every path before
 * it returns.
 */
#include "driver/run.h"

#include <csignal>
#include <cstring>

#include "driver/entry.h"
#include "driver/progress.h"
#include "driver/screens.h"
#include "engine/numerator_loop.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"
#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

void Run(const RunDevices& devices, Expander& expander) {
  Console& console = devices.console;
  // Declared outside the loop so that written carries over a restart.
  DriverState state;
  for (;;) {
    TitleScreen(console);
    TheoryPage(console, expander);
    InstructionPage(console);
    state.denominator = EnterDenominator(console);
    if (BaseLoop(devices, expander, state) == BaseLoopEnd::kAllBases) break;
    // The restart: a Ctrl-C pressed meanwhile ends the run here, as a screen item would.
    console.CheckBreak();
  }
  console.PrintText("TElos");
  console.EndLine();
}

BaseLoopEnd BaseLoop(const RunDevices& devices, Expander& expander, DriverState& state) {
  for (state.base = kFirstBase; state.base <= kLastBase; ++state.base) {
    state.result_file_name = MakeResultFileName(state.denominator, state.base);
    // A file that another run is writing counts as results present too.
    FoundResults found = FindResults(devices.files, state.result_file_name, Opening::kToWrite);
    // Tested base by base, just before writing: if only the file of base 5 is present, bases 2 to
    // 4 are written first and stay on disk.
    if (found.presence != Presence::kAbsent) {
      ReportResultsPresent(devices.console);
      return BaseLoopEnd::kRestart;
    }
    // The lock taken by the test above moves into the file, so the name stays held between the
    // test and the writing. found.lock must not be used afterwards.
    ResultFile file = BeginResultFile(devices.files, state.written, state.result_file_name,
                                      state.base, std::move(found.lock));
    RecordWriter records(file, state.denominator);
    ProgressLines progress(devices.console, state.denominator);
    // The end of a fraction is told from the last sink to the first, so the screen line is
    // complete before the record's end is written.
    NumeratorLoop(expander, devices.interrupts, state.denominator, state.base,
                  {&records, &progress});
    EndOfBase(devices.console, file, state.result_file_name);
  }
  return BaseLoopEnd::kAllBases;
}

void EndOfBase(Console& console, ResultFile& file, const std::string& result_file_name) {
  // Closed before the message, so the file is already complete while the run waits for Enter.
  file.Close();
  console.EndLine();
  console.EndLine();
  console.PrintText("Ta apotelEsmata Exoyn breueI kai brIskontai");
  console.EndLine();
  console.PrintText("sto arxeIo me Onoma ");
  console.PrintText(result_file_name);
  console.EndLine();
  console.EndLine();
  console.EndLine();
  console.WaitForEnter("PAthse ENTER gia synExish ", true);
}

void ReportResultsPresent(Console& console) {
  console.EndLine();
  console.EndLine();
  console.PrintText("Ta apotelEsmata aytA Exoyn breueI kai brIskontai");
  console.EndLine();
  console.PrintText("se arxeIa");
  console.EndLine();
  console.EndLine();
  console.EndLine();
  console.WaitForEnter("PAthse ENTER gia trEjimo apO thn arxH ", true);
}

Ending RunInteractive(const RunDevices& devices, Expander& expander) {
  Console& console = devices.console;
  int screen_error = 0;  // the errno that kept the screen from being written
  auto failed = [&](const FatalError& error) {
    // Told through the Ending alone, without a report on the screen.
    if (error.site == kSiteKeyboard) {
      return Ending(
          Ending::kFailed, 0,
          Said(Formatted(_("cannot read the keys: %s"), std::strerror(error.system_error))));
    }
    if (error.site != kSiteDisplay) {
      console.PrintErrorReport(error.code, error.site);
    } else if (!screen_error) {
      // The first errno is kept; failed may be called again by the closing below.
      screen_error = error.system_error;
    }
    return Ending(Ending::kFailed);
  };
  auto run = [&] {
    Run(devices, expander);
    console.EndRun();
    return Ending();
  };
  Ending ending = RunToEnding(run, failed);
  if (ending.status != Ending::kDone) {
    // Only Ctrl-C throws away the keys typed ahead; other signals leave them.
    if (ending.signal == SIGINT) console.DiscardTypeAhead();
    // The run is over already; a screen that fails now has nothing left to show, and a
    // terminal that stalled through the end may meet a signal to end meanwhile.
    Ending closing = RunToEnding(
        [&] {
          console.EndRun();
          return Ending();
        },
        failed);
    // The signal that stopped the run goes before one that came during the closing.
    if (!ending.signal) ending.signal = closing.signal;
  }
  // Checked after the closing, so that a screen failure in either pass is told, and told once.
  if (screen_error) {
    ending.said += Said(Formatted(_("cannot write the screen: %s"), std::strerror(screen_error)));
  }
  return ending;
}

}  // namespace periodos
