// The engine over all numerators of one base, per division step (one digit of a DigitString).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base_expander.h"
#include "engine/comparison.h"
#include "engine/expansion.h"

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
  auto expansion = std::make_unique<Expansion>();
  FirstPeriod first;
  long long steps = 0;
  for (auto _ : state) {
    for (int n = 1; n < denominator; ++n) {
      expansion->digit_count = 0;
      ClearRemainderTable(expansion->remainder_table, denominator - 1);
      ExpandFraction(*expansion, n, denominator, base);
      if (n == 1) {
        StoreFirstPeriod(expansion->digit_string, PeriodLength(*expansion),
                         expansion->remainder_table, denominator, first);
      }
      benchmark::DoNotOptimize(
          FindPeriodPositions(n, expansion->digit_string, expansion->remainder, first));
      steps += static_cast<long long>(expansion->digit_string.size());
    }
  }
  ReportSteps(state, steps);
}

// The program's engine: each cycle of remainders divided out once per base.
void BM_Base(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  int base = static_cast<int>(state.range(1));
  auto table = std::make_unique<RemainderTable>();
  BaseExpander expander(*table);
  FirstPeriod first;
  long long steps = 0;
  for (auto _ : state) {
    expander.BeginBase(denominator, base);
    for (int n = 1; n < denominator; ++n) {
      FractionDigits fraction = expander.Expand(n);
      if (n == 1) {
        StoreFirstPeriod(fraction.digit_string, fraction.period_length, *table, denominator, first);
      }
      benchmark::DoNotOptimize(
          FindPeriodPositions(n, fraction.digit_string, fraction.remainder, first));
      steps += static_cast<long long>(fraction.digit_string.size());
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
