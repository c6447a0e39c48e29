// --lesson: a page for the classroom for each denominator given, written whole in place of the
// page of that name.
#pragma once

#include <vector>

#include "driver/ending.h"
#include "driver/screenless.h"
#include "engine/expansion.h"

namespace periodos {

// The page of each denominator, a section for each of `bases`, each one told on the status
// line once it is written. A failed file operation ends the run with status 1; Ctrl-C and the
// signals that end the program end it between two fractions, and a page only half written is
// never left under its name.
Ending RunLesson(const std::vector<int>& denominators, const std::vector<int>& bases,
                 const ScreenlessDevices& devices, Expander& expander);

}  // namespace periodos
