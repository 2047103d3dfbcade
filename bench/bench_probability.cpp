// The chart's work on one step of a dragged scroll bar at n = 200, each row
// beside its floor: the same formulas as a plain loop, no calls, no guard.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "probability/ExpLog.h"
#include "probability/Probability.h"

namespace {

constexpr Extended kTwoPi = 6.283185307179586476925286766559L;

// The scroll bars' values, read through volatiles so that the optimizer folds
// nothing of them into any row, ours or its floor.
volatile std::uint32_t g_n = 200;
volatile double g_p = 0.37;

struct Settings {
  std::uint32_t n = g_n;
  double p = g_p;
};

void BM_BinomialRow(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    for (std::uint32_t k = 0; k <= s.n; ++k) benchmark::DoNotOptimize(binomial(s.n, k, s.p));
  }
}
BENCHMARK(BM_BinomialRow)->Unit(benchmark::kMicrosecond);

void BM_BinomialRowFloor(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    const std::uint32_t n = s.n;
    for (std::uint32_t k = 0; k <= n; ++k) {
      const Extended a = k == 0 ? 1 : std::exp(k * std::log(static_cast<Extended>(s.p)));
      std::uint32_t kk = k > n / 2 ? n - k : k;
      Extended r = 1;
      std::uint32_t i = 2;
      for (std::uint32_t j = n - kk + 1; j <= n; ++j) {
        r = r * static_cast<Extended>(j);
        if (i <= kk) {
          r = r / static_cast<Extended>(i);
          ++i;
        }
      }
      const Extended c = std::trunc(r + 0.5L);
      const Extended b = k == n ? 1 : std::exp((n - k) * std::log(1.0L - s.p));
      benchmark::DoNotOptimize(static_cast<double>((a * c) * b));
    }
  }
}
BENCHMARK(BM_BinomialRowFloor)->Unit(benchmark::kMicrosecond);

void BM_PoissonRow(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    for (std::uint32_t k = 0; k <= s.n; ++k) benchmark::DoNotOptimize(poisson(s.n, k, s.p));
  }
}
BENCHMARK(BM_PoissonRow)->Unit(benchmark::kMicrosecond);

void BM_PoissonRowFloor(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    for (std::uint32_t k = 0; k <= s.n; ++k) {
      const Extended mu = static_cast<Extended>(s.n) * s.p;
      const Extended a = k == 0 ? 1 : std::exp(k * std::log(mu));
      Extended f = 1;
      for (std::uint32_t i = 1; i <= k; ++i) f = f * static_cast<Extended>(i);
      const Extended e = std::exp(mu);
      benchmark::DoNotOptimize(static_cast<double>(a / (f * e)));
    }
  }
}
BENCHMARK(BM_PoissonRowFloor)->Unit(benchmark::kMicrosecond);

// The normal overlay: 2001 points x = f / 10, once through the curve object
// (A and sigma once per curve), once through gaussdichte point by point.
void BM_NormalCurve(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    const GaussKurve curve(s.n, s.p);
    for (int f = 0; f <= 2000; ++f) benchmark::DoNotOptimize(curve(f / 10.0));
  }
}
BENCHMARK(BM_NormalCurve)->Unit(benchmark::kMicrosecond);

void BM_NormalCurveFloor(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    const Extended n = s.n;
    const Extended A = 1 / std::sqrt(((kTwoPi * n) * s.p) * (1.0L - s.p));
    const Extended sigma = std::sqrt((n * s.p) * (1.0L - s.p));
    const Extended mu = n * s.p;
    for (int f = 0; f <= 2000; ++f) {
      const Extended z = (f / 10.0 - mu) / sigma;
      benchmark::DoNotOptimize(static_cast<double>(A * std::exp(-0.5L * (z * z))));
    }
  }
}
BENCHMARK(BM_NormalCurveFloor)->Unit(benchmark::kMicrosecond);

void BM_NormalPointwise(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    for (int f = 0; f <= 2000; ++f) benchmark::DoNotOptimize(gaussdichte(s.n, f / 10.0, s.p));
  }
}
BENCHMARK(BM_NormalPointwise)->Unit(benchmark::kMicrosecond);

void BM_NormalPointwiseFloor(benchmark::State& state) {
  for (auto _ : state) {
    const Settings s;
    for (int f = 0; f <= 2000; ++f) {
      const Extended n = s.n;
      const Extended A = 1 / std::sqrt(((kTwoPi * n) * s.p) * (1.0L - s.p));
      const Extended sigma = std::sqrt((n * s.p) * (1.0L - s.p));
      const Extended mu = n * s.p;
      const Extended z = (f / 10.0 - mu) / sigma;
      benchmark::DoNotOptimize(static_cast<double>(A * std::exp(-0.5L * (z * z))));
    }
  }
}
BENCHMARK(BM_NormalPointwiseFloor)->Unit(benchmark::kMicrosecond);

// exp and ln per call, ours beside the C library's, over the arguments of one
// chart: the powers' exponents k ln p and (n - k) ln(1 - p), and the normal
// curve's -z^2/2; ln of p, 1 - p and n p for every p.
struct Mix {
  std::vector<Extended> exps, logs;
  Mix() {
    const double p = g_p;
    const std::uint32_t n = g_n;
    for (std::uint32_t k = 1; k <= n; ++k) {
      exps.push_back(k * Log80(p));
      exps.push_back((n - k) * Log80(1.0L - p));
    }
    const Extended mu = static_cast<Extended>(n) * p, sigma = std::sqrt(mu * (1.0L - p));
    for (int f = 0; f <= 2000; f += 5)
      exps.push_back(-0.5L * ((f / 10.0 - mu) / sigma) * ((f / 10.0 - mu) / sigma));
    for (int j = 1; j <= 99; ++j)
      for (Extended x :
           {Extended(j / 100.0), 1.0L - j / 100.0, static_cast<Extended>(n) * (j / 100.0)})
        logs.push_back(x);
  }
};

template <Extended (*F)(Extended)>
void PerCall(benchmark::State& state, const std::vector<Extended>& xs) {
  for (auto _ : state)
    for (Extended x : xs) benchmark::DoNotOptimize(F(x));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * xs.size()));
}

Extended LibraryExp(Extended x) { return std::exp(x); }
Extended LibraryLog(Extended x) { return std::log(x); }

void BM_Exp80(benchmark::State& state) { PerCall<Exp80>(state, Mix().exps); }
void BM_ExpLibrary(benchmark::State& state) { PerCall<LibraryExp>(state, Mix().exps); }
void BM_Log80(benchmark::State& state) { PerCall<Log80>(state, Mix().logs); }
void BM_LogLibrary(benchmark::State& state) { PerCall<LibraryLog>(state, Mix().logs); }
BENCHMARK(BM_Exp80);
BENCHMARK(BM_ExpLibrary);
BENCHMARK(BM_Log80);
BENCHMARK(BM_LogLibrary);

void BM_Fakultaet200(benchmark::State& state) {
  for (auto _ : state) {
    const Extended m = g_n;
    benchmark::DoNotOptimize(fakultaet(m));
  }
}
BENCHMARK(BM_Fakultaet200);

void BM_Fakultaet200Floor(benchmark::State& state) {
  for (auto _ : state) {
    const std::uint32_t m = g_n;
    Extended r = 1;
    for (std::uint32_t i = 1; i <= m; ++i) r = r * static_cast<Extended>(i);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Fakultaet200Floor);

}  // namespace

BENCHMARK_MAIN();
