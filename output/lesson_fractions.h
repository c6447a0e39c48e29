// The fourth part of a base's section: every n/B of the base in a table, the period under its
// bar, and what a large denominator leaves out.
#pragma once

#include <string>

#include "output/lesson_base.h"

namespace periodos {

// The expansion of a row with at most `most` of its digits, as HtmlExpansion writes it, "…"
// after it when digits are left out.
std::string RowExpansion(const LessonFraction& row, size_t most);

std::string LessonFractions(const BaseLesson& lesson);

}  // namespace periodos
