// The fourth part of a base's section: every n/B of the base in a table, the period under its
// bar, and what a large denominator leaves out.
#pragma once

#include <string>

#include "output/lesson_base.h"

namespace periodos {

std::string LessonFractions(const BaseLesson& lesson);

}  // namespace periodos
