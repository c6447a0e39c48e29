// The heaviest worksheet page that the README measures: 30 variants of 20 exercises at level 3 in
// the bases 2, 10 and 16, made and written out, with the page's size.
#include <benchmark/benchmark.h>

#include "output/worksheet_page.h"

namespace periodos {
namespace {

void BM_WorksheetPage(benchmark::State& state) {
  SheetRequest request;
  request.bases = {2, 10, 16};
  request.exercises = 20;
  request.level = 3;
  size_t bytes = 0;
  for (auto _ : state) {
    SheetMaker maker(request);
    std::vector<Sheet> sheets;
    for (const std::string& code : VariantCodes("BENCH", static_cast<int>(state.range(0)))) {
      sheets.push_back(*maker.Make(code));
    }
    std::string page = WorksheetPage("BENCH", sheets, request, true);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["page_MiB"] = static_cast<double>(bytes) / (1 << 20);
}

BENCHMARK(BM_WorksheetPage)->Arg(30)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace periodos
