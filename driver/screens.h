// The three screens that open every run.
#pragma once

#include "console/console.h"
#include "engine/expansion.h"

namespace periodos {

// The title with the letter legend, the credit and contact lines, and an Enter wait.
void TitleScreen(Console& console);

// Worked examples in bases 10 and 6 and an Enter wait; the expander's whole remainder table is
// cleared before the wait.
void TheoryPage(Console& console, Expander& expander);

// What the program does and where the results go; the entry follows on the same screen.
void InstructionPage(Console& console);

// The column where a credit line of `length` characters starts when centred.
int CreditColumn(int length);

}  // namespace periodos
