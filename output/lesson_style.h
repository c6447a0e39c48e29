// The style sheet and the script that a lesson page carries inline, since it links to nothing.
#pragma once

namespace periodos {

// Large type and strong contrast for a projector; on paper A4, each base on a page of its own,
// every step shown and the bars and wheels kept dark.
extern const char kLessonStyle[];

// Steps shown one at a time on screen (the right arrow, Space or a click for the next, the left
// arrow to hide the last, a button for all), the digits so far, and the position under the
// pointer on a wheel too long to label. Without it the page shows everything at once.
extern const char kLessonScript[];

}  // namespace periodos
