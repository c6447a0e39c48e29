// The work on one fraction that the interactive run, the batch run and the summary share.
#pragma once

#include <optional>

#include "console/files.h"
#include "engine/expansion.h"

namespace periodos {

// ExpandFraction, keeping the period of 1/B for the rest of the base when the numerator is 1.
Expansion DivideNumerator(Expander& expander, int numerator);

// The rest of the fraction's record after its fraction line: the period length, the digits,
// and the position lines when the digits are a rotation of the period of 1/B.
void WriteFractionEnd(Files& files, const Expander& expander, int numerator,
                      const Expansion& fraction);

}  // namespace periodos
