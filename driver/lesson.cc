/*
 * Builds the lesson page of each denominator in memory, base by base, and hands it to the files
 * only when it is complete, so a run stopped during the study leaves the earlier pages written and
 * the current one untouched.
 */
#include "driver/lesson.h"

#include <string>

#include "output/lesson_base.h"
#include "output/lesson_page.h"
#include "output/result_file.h"
#include "system/catalog.h"

namespace periodos {

Ending RunLesson(const std::vector<int>& denominators, const std::vector<int>& bases,
                 const ScreenlessDevices& devices, Expander& expander) {
  std::string current;  // the page at work
  auto write = [&] {
    for (int denominator : denominators) {
      // Set before the study begins, so that a stop during it can name this page.
      current = LessonPageName(denominator);
      std::string page;
      {
        TextsInUtf8 utf8;  // the page says it is UTF-8; standard error keeps the locale's
        std::vector<BaseLesson> lessons;
        for (int base : bases) {
          lessons.push_back(StudyBase(expander, devices.interrupts, denominator, base));
        }
        page = LessonPage(lessons);
      }
      devices.files.Replace(current, page);
      devices.status.Say("periodos: " + std::to_string(denominator) + ": " + current);
    }
    return Ending();
  };
  return RunWritingPages(write, current, devices.status);
}

}  // namespace periodos
