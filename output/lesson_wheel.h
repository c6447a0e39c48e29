// The third part of a base's section: the wheel of the remainders of 1/B's period, each beside
// its digit and marking where its n/B starts; the sums that hold on it; and the other cycles of
// remainders that the purely periodic fractions form.
#pragma once

#include <span>
#include <string>

#include "output/lesson_base.h"

namespace periodos {

// How a wheel is drawn.
struct WheelLook {
  int size;        // of the square it is drawn in, in its own units
  bool fractions;  // the remainders written as the fractions n/B that start there
  bool probe;      // a script reads the position under the pointer from the steps
};

// An SVG circle of the remainders of `cycle` in order, clockwise from the top, every position
// labelled when the labels have room and else as many as keep clear of each other: each labelled
// position with its remainder outside, its digit inside, its number within and its words in a
// title to hover over; the chords between opposite remainders when they add up to B; and the
// fraction of the first remainder in the middle.
std::string WheelSvg(std::span<const DivisionStep> cycle, int denominator, const WheelLook& look);

std::string LessonWheel(const BaseLesson& lesson);

}  // namespace periodos
