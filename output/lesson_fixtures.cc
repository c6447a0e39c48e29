/*
 * Computes real lessons for the tests with StudyBase, one base at a time, and picks pieces out of
 * a page by plain text search, without parsing the HTML.
 */
#include "output/lesson_fixtures.h"

#include <memory>

#include "system/fakes.h"

namespace periodos {

BaseLesson LessonFor(int denominator, int base) {
  // A new expander for each lesson, so that no state passes from one base to the next.
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  return StudyBase(*expander, interrupts, denominator, base);
}

std::vector<BaseLesson> LessonsFor(int denominator, std::vector<int> bases) {
  if (bases.empty()) bases = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<BaseLesson> lessons;
  for (int base : bases) lessons.push_back(LessonFor(denominator, base));
  return lessons;
}

std::string Between(const std::string& html, const std::string& open, const std::string& close,
                    size_t from) {
  size_t start = html.find(open, from);
  if (start == std::string::npos) return "";
  start += open.size();
  // Without a `close` the count wraps to a huge number and substr takes the rest of the text.
  return html.substr(start, html.find(close, start) - start);
}

std::vector<std::string> AllBetween(const std::string& html, const std::string& open,
                                    const std::string& close) {
  std::vector<std::string> found;
  // The search goes on one character after the last `open`, not after its `close`, so pieces may
  // overlap when an `open` stands inside another piece.
  for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    size_t start = at + open.size();
    found.push_back(html.substr(start, html.find(close, start) - start));
  }
  return found;
}

}  // namespace periodos
