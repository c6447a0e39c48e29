// The first part of a base's section: why 1/B terminates, is mixed or is purely periodic, read
// off the primes of B and of the base, each prediction set beside what the division does.
#pragma once

#include <string>

#include "output/lesson_base.h"

namespace periodos {

std::string LessonWhy(const BaseLesson& lesson);

}  // namespace periodos
