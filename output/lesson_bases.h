// Before the first base of the lesson page: 1/B in every base of the page side by side, with
// why one ends, one repeats at once and one repeats after a few digits.
#pragma once

#include <string>
#include <vector>

#include "output/lesson_base.h"

namespace periodos {

// A table of 1/B with a row for each base of `bases`, all of one denominator, in their order.
std::string LessonBasesTable(const std::vector<BaseLesson>& bases);

}  // namespace periodos
