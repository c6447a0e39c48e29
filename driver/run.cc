#include "driver/run.h"

#include "driver/entry.h"
#include "driver/screens.h"
#include "output/progress.h"
#include "output/record.h"
#include "output/result_file.h"

namespace periodos {

namespace {

constexpr int kFirstBase = 2;
constexpr int kLastBase = 10;

// One start of the run; false when results were found present and the run must start again.
bool RunOnce(Console& console, EngineState& engine, RunState& run) {
  TitleScreen(console);
  TheoryPage(console, engine.remainder_table);
  InstructionPage(console);
  run.denominator = EnterDenominator(console);
  for (run.base = kFirstBase; run.base <= kLastBase; ++run.base) {
    run.result_file_name = MakeResultFileName(run.denominator, run.base);
    if (ResultsPresent(console, run.result_file_name)) {
      ReportResultsPresent(console);
      return false;
    }
    BeginResultFile(console, run.result_file_name, run.base);
    engine.expander.BeginBase(run.denominator, run.base);
    int numerator_limit = run.denominator - 1;
    for (run.numerator = 1; run.numerator <= numerator_limit; ++run.numerator) {
      WorkNumerator(console, engine, run);
    }
    EndOfBase(console, run.result_file_name);
  }
  return true;
}

}  // namespace

void RunProgram(Console& console, EngineState& engine) {
  RunState run;
  while (!RunOnce(console, engine, run)) console.CheckBreak();
  console.PrintText("TElos");
  console.EndLine();
}

void WorkNumerator(Console& console, EngineState& engine, const RunState& run) {
  Files& files = console.files();
  WriteFractionStart(files, run.numerator, run.denominator);
  ShowProgressStart(console, run.numerator, run.denominator);
  FractionDigits fraction = engine.expander.Expand(run.numerator);
  if (run.numerator == 1) {
    StoreFirstPeriod(fraction.digit_string, fraction.period_length, engine.remainder_table,
                     run.denominator, engine.first_period);
  }
  bool terminating = fraction.remainder == 0;
  ShowProgressEnd(console, terminating, fraction.period_length);
  WriteFractionDigits(files, terminating, fraction.period_length, fraction.digit_string);
  std::optional<int> position = FindPeriodPositions(run.numerator, fraction.digit_string,
                                                    fraction.remainder, engine.first_period);
  if (position) WriteRotationLines(files, *position);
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
