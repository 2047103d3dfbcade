// The inverse tasks and the table's Φ column, each beside what it builds on:
// Φ at 201 outcomes beside the normal density the table shows at the same
// outcomes, the least-n search beside one row of its terms at the answer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "probability/Inverse.h"
#include "probability/Normal.h"
#include "probability/Probability.h"

namespace {

volatile std::uint32_t g_n = 200;
volatile double g_p = 0.37;

void BM_PhiColumn(benchmark::State& state) {
  for (auto _ : state) {
    const std::uint32_t n = g_n;
    const double p = g_p;
    const Extended mu = Extended(n) * p, sigma = std::sqrt(Extended(n) * p * (1 - Extended(p)));
    for (std::uint32_t k = 0; k <= n; ++k)
      benchmark::DoNotOptimize(Phi80((Extended(k) + 0.5L - mu) / sigma));
  }
}
BENCHMARK(BM_PhiColumn)->Unit(benchmark::kMicrosecond);

void BM_DensityColumn(benchmark::State& state) {
  for (auto _ : state) {
    const GaussKurve dichte(g_n, g_p);
    for (std::uint32_t k = 0; k <= g_n; ++k)
      benchmark::DoNotOptimize(dichte.Unrounded(static_cast<double>(k)));
  }
}
BENCHMARK(BM_DensityColumn)->Unit(benchmark::kMicrosecond);

// At least 5 hits with 95 % at p = 0,001: n = 9151, the search's longest rows.
void BM_MindestanzahlFarOut(benchmark::State& state) {
  const Sicherheit q{95, 100};
  for (auto _ : state) benchmark::DoNotOptimize(MindestanzahlFuer(5, g_p / 370, q));
}
BENCHMARK(BM_MindestanzahlFarOut)->Unit(benchmark::kMillisecond);

void BM_TermsAtTheAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Einzelwahrscheinlichkeiten(9151, g_p / 370));
}
BENCHMARK(BM_TermsAtTheAnswer)->Unit(benchmark::kMillisecond);

void BM_Quantile(benchmark::State& state) {
  const Sicherheit q{90, 100};
  for (auto _ : state) benchmark::DoNotOptimize(QuantileVon(g_n, g_p, q));
}
BENCHMARK(BM_Quantile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
