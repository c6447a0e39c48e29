// The engine over all numerators of one base, per division step (one digit of a DigitString).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/expansion.h"
#include "engine/literal_division.h"
#include "engine/numerator_loop.h"
#include "system/fakes.h"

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

// Counts the digits that the walk hands out.
struct DigitCounter : FractionSink {
  void FractionDone(int, const Expansion& fraction, int position) override {
    benchmark::DoNotOptimize(position);
    digits += static_cast<long long>(fraction.digit_string.size());
  }
  long long digits = 0;
};

// The program's walk over a base: each cycle of remainders divided out once.
void BM_Base(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  int base = static_cast<int>(state.range(1));
  auto expander = std::make_unique<Expander>();
  FakeInterrupts interrupts;
  DigitCounter counter;
  for (auto _ : state) NumeratorLoop(*expander, interrupts, denominator, base, {&counter});
  ReportSteps(state, counter.digits);
}

void Denominators(benchmark::internal::Benchmark* bench) {
  bench->Args({9967, 10})->Args({9999, 10})->Args({8192, 2})->Args({8192, 10})->Args({941, 7});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LiteralBase)->Apply(Denominators);
BENCHMARK(BM_Base)->Apply(Denominators);

}  // namespace
}  // namespace periodos
