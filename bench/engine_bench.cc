// The engine over all numerators of one base, per division step (one digit of a DigitString).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/expansion.h"
#include "engine/literal_division.h"

namespace periodos {
namespace {

void ReportSteps(benchmark::State& state, long long steps) {
  state.counters["time_per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every numerator divided out from its first remainder to its repeat, as by hand.
void BM_LiteralBase(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  int base = static_cast<int>(state.range(1));
  auto division = std::make_unique<LiteralDivision>();
  std::string first_period_twice;
  long long steps = 0;
  for (auto _ : state) {
    for (int n = 1; n < denominator; ++n) {
      DivideLiterally(*division, n, denominator, base);
      if (n == 1) first_period_twice = PeriodTwice(*division);
      benchmark::DoNotOptimize(
          FindPositionLiterally(n, division->digit_string, first_period_twice));
      steps += static_cast<long long>(division->digit_string.size());
    }
  }
  ReportSteps(state, steps);
}

// The program's engine: each cycle of remainders divided out once per base.
void BM_Base(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  int base = static_cast<int>(state.range(1));
  auto expander = std::make_unique<Expander>();
  long long steps = 0;
  for (auto _ : state) {
    expander->BeginBase(denominator, base);
    for (int n = 1; n < denominator; ++n) {
      Expansion expansion = expander->ExpandFraction(n);
      if (n == 1) expander->StoreFirstPeriod(expansion);
      benchmark::DoNotOptimize(expander->FindPeriodPositions(n, expansion));
      steps += static_cast<long long>(expansion.digit_string.size());
    }
  }
  ReportSteps(state, steps);
}

void Denominators(benchmark::internal::Benchmark* bench) {
  bench->Args({9967, 10})->Args({9999, 10})->Args({8192, 2})->Args({8192, 10})->Args({941, 7});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LiteralBase)->Apply(Denominators);
BENCHMARK(BM_Base)->Apply(Denominators);

}  // namespace
}  // namespace periodos
