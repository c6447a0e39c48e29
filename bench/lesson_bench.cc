// The lesson page of the heaviest denominators: the walk over all nine bases, the long
// divisions it shows, and the page written out, with the page's size.
#include <benchmark/benchmark.h>

#include <memory>

#include "output/lesson_page.h"
#include "system/fakes.h"

namespace periodos {
namespace {

void BM_LessonPage(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<BaseLesson> lessons;
    for (int base = 2; base <= 10; ++base) {
      lessons.push_back(StudyBase(*expander, interrupts, denominator, base));
    }
    std::string page = LessonPage(lessons);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["page_MiB"] = static_cast<double>(bytes) / (1 << 20);
}

BENCHMARK(BM_LessonPage)->Arg(9967)->Arg(9587)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace periodos
