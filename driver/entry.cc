/*
 * Prompts, parses, rounds and checks in a loop that only an entry in range leaves.
 */
#include "driver/entry.h"

#include "system/format.h"

namespace periodos {

namespace {

constexpr double kRejectionPauseSeconds = 2;

}  // namespace

int EnterDenominator(Console& console) {
  for (;;) {
    console.EndLine();
    console.EndLine();
    console.PromptLine("DVse ton paronomastH (apO 3 mExri 9999) ", true);
    double value = RoundHalfEven(console.ParseNumber());
    // Checked after rounding, so 2.51 passes as 3 and 2.5 fails as 2. The cast to int comes only
    // once the value is known to be in range.
    if (value >= kSmallestDenominator && value <= kLargestDenominator) {
      return static_cast<int>(value);
    }
    console.Beep();
    console.EndLine();
    console.EndLine();
    console.PrintText("O ariumOs eInai Ejv apO ta epitreptA Oria");
    console.EndLine();
    console.Pause(kRejectionPauseSeconds);
  }
}

}  // namespace periodos
