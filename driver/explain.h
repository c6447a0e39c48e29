// --explain: the long division of one fraction, step by step, on standard output.
#pragma once

#include <vector>

#include "driver/ending.h"
#include "output/explanation.h"

namespace periodos {

// The explanation of `fraction` in each of `bases`, a blank line between two, written to `fd`.
Ending RunExplain(Fraction fraction, const std::vector<int>& bases, int fd);

}  // namespace periodos
