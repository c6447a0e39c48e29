// The lesson page of a denominator: one self-contained HTML5 file, its style, script and
// pictures inline, with a section for each base.
#pragma once

#include <string>
#include <vector>

#include "output/lesson_base.h"

namespace periodos {

// The page of `bases`, all of one denominator, in their order.
std::string LessonPage(const std::vector<BaseLesson>& bases);

}  // namespace periodos
