// What the tests of the lesson page share: the lessons of the bases of a denominator, and the
// pieces of a page picked out by their markup. Tests only.
#pragma once

#include <string>
#include <vector>

#include "output/lesson_base.h"

namespace periodos {

// The lesson of one base, from a walk of its own.
BaseLesson LessonFor(int denominator, int base);

// The lessons of `bases` in their order; all nine when none are named.
std::vector<BaseLesson> LessonsFor(int denominator, std::vector<int> bases = {});

// The text between the first `open` from `from` on and the next `close`; "" without `open`.
std::string Between(const std::string& html, const std::string& open, const std::string& close,
                    size_t from = 0);

// The text between every `open` and the `close` after it, in order.
std::vector<std::string> AllBetween(const std::string& html, const std::string& open,
                                    const std::string& close);

}  // namespace periodos
