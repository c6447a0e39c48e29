// The second part of a base's section: the long division of 1/B, a table row for each step
// (data-step="k"), the step whose remainder comes back, and the result.
#pragma once

#include <string>

#include "output/lesson_base.h"

namespace periodos {

std::string LessonSteps(const BaseLesson& lesson);

}  // namespace periodos
