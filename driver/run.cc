#include "driver/run.h"

#include "driver/entry.h"
#include "driver/fraction.h"
#include "driver/screens.h"
#include "output/progress.h"
#include "output/record.h"
#include "output/result_file.h"
#include "output/results_present.h"

namespace periodos {

void Run(Console& console, Expander& expander) {
  DriverState state;
  for (;;) {
    TitleScreen(console);
    TheoryPage(console, expander);
    InstructionPage(console);
    state.denominator = EnterDenominator(console);
    if (BaseLoop(console, expander, state) == BaseLoopEnd::kAllBases) break;
    // The Restart: a Ctrl-C pressed meanwhile ends the run here, as a screen item would.
    console.CheckBreak();
  }
  console.PrintText("TElos");
  console.EndLine();
}

BaseLoopEnd BaseLoop(Console& console, Expander& expander, DriverState& state) {
  for (state.base = kFirstBase; state.base <= kLastBase; ++state.base) {
    state.result_file_name = MakeResultFileName(state.denominator, state.base);
    if (ResultsPresent(console.files(), state.result_file_name)) {
      ReportResultsPresent(console);
      return BaseLoopEnd::kRestart;
    }
    BeginResultFile(console.files(), state.result_file_name, state.base);
    NumeratorLoop(console, expander, state);
    EndOfBase(console, state.result_file_name);
  }
  return BaseLoopEnd::kAllBases;
}

void NumeratorLoop(Console& console, Expander& expander, DriverState& state) {
  expander.BeginBase(state.denominator, state.base);
  int numerator_limit = state.denominator - 1;
  for (state.numerator = 1; state.numerator <= numerator_limit; ++state.numerator) {
    WorkNumerator(console, expander, state);
  }
}

void WorkNumerator(Console& console, Expander& expander, const DriverState& state) {
  WriteFractionStart(console.files(), state.numerator, state.denominator);
  ShowProgressStart(console, state.numerator, state.denominator);
  Expansion fraction = DivideNumerator(expander, state.numerator);
  ShowProgressEnd(console, fraction.terminating(), fraction.period_length);
  WriteFractionEnd(console.files(), expander, state.numerator, fraction);
}

void EndOfBase(Console& console, const std::string& result_file_name) {
  console.files().CloseAll();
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

}  // namespace periodos
