// The working of each answer of a worksheet's key, as a teacher writes it on the board.
#pragma once

#include <string>

#include "engine/exercises.h"

namespace periodos {

// The question of `exercise` in the textbook's words: «Βρείτε τη δεκαδική μορφή του 5/12».
std::string QuestionHtml(const Exercise& exercise);

// The answer alone, barred where it has a period: "0.41" and a barred "6", or "13/44".
std::string AnswerHtml(const Exercise& exercise);

// How the answer is found: the long division's steps for `digits`, the method of the two
// multipliers for `fraction`, the other form and why for `other`.
std::string WorkingHtml(const Exercise& exercise);

}  // namespace periodos
