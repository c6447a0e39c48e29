// The engine over all numerators of one base, per fraction; the literal division per division
// step as well.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/digits.h"
#include "engine/expansion.h"
#include "engine/fraction_working.h"
#include "engine/literal_division.h"
#include "engine/numerator_loop.h"
#include "output/fraction_explanation.h"
#include "system/signals.h"

namespace periodos {
namespace {

// Time per `count` of what the benchmark counts, as a counter named `name`.
void ReportPer(benchmark::State& state, const char* name, long long count) {
  state.counters[name] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
      steps += static_cast<long long>(division->steps.size());
    }
  }
  ReportPer(state, "time_per_fraction", state.iterations() * (denominator - 1));
  ReportPer(state, "time_per_step", steps);
}

// Keeps the compiler from dropping what the walk hands out.
struct Consumer : FractionSink {
  void FractionDone(int, const Expansion& fraction, int position) override {
    benchmark::DoNotOptimize(fraction.digit_string.data());
    benchmark::DoNotOptimize(position);
  }
};

// The program's walk over a base: each remainder divided once, most fractions without a
// division of their own, so that only the time per fraction tells.
void BM_Base(benchmark::State& state) {
  int denominator = static_cast<int>(state.range(0));
  int base = static_cast<int>(state.range(1));
  auto expander = std::make_unique<Expander>();
  SignalInterrupts interrupts;
  Consumer consumer;
  for (auto _ : state) NumeratorLoop(*expander, interrupts, denominator, base, {&consumer});
  ReportPer(state, "time_per_fraction", state.iterations() * (denominator - 1));
}

void Denominators(benchmark::internal::Benchmark* bench) {
  bench->Args({9967, 10})->Args({9999, 10})->Args({8192, 2})->Args({8192, 10})->Args({941, 7});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LiteralBase)->Apply(Denominators);
BENCHMARK(BM_Base)->Apply(Denominators);

// What --fraction does with a period of 10,000 digits: read it, work out its fraction with
// numbers of as many digits, and write the working.
void BM_Fraction(benchmark::State& state) {
  int base = static_cast<int>(state.range(0));
  std::string period;
  // Digits without a pattern: a period that is not a repetition, and a large reduced fraction.
  uint32_t seed = 12345;
  for (int i = 0; i < 10000; ++i) {
    seed = seed * 1103515245 + 12345;
    period += DigitCharacter(static_cast<int>((seed >> 16) % base));
  }
  std::string text = "3.1(" + period + ")";
  for (auto _ : state) {
    ExpansionReading reading = ReadWrittenExpansion(text, base);
    std::string working = FractionExplanation(WorkOutFraction(reading.expansion, base));
    benchmark::DoNotOptimize(working.data());
  }
}
BENCHMARK(BM_Fraction)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace periodos
