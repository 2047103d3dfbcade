// Sampling speed: single trials per second, one core, at the largest run the
// window allows (10^6 runs of n = 200) and at the continuous run's batch size.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "probability/Simulation.h"

namespace {

void BM_Runs(benchmark::State& state) {
  const auto n = static_cast<std::uint32_t>(state.range(0));
  const auto runs = static_cast<std::uint64_t>(state.range(1));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    Simulation s(n, 37, 100, seed++);
    s.Laufe(runs);
    benchmark::DoNotOptimize(s.Anzahlen().data());
  }
  state.counters["trials/s"] = benchmark::Counter(
      static_cast<double>(n) * static_cast<double>(runs) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Runs)
    ->Args({200, 1000000})
    ->Args({200, 10000})
    ->Args({20, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
