// The number texts of one redraw: the calculator's and the chart's fields
// format values like these. The floor is the part no form can do without: the
// 18-digit std::to_chars of the long double and one string of its characters.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "probability/Probability.h"
#include "vcl/core/NumberText.h"

namespace {

// 201 binomial probabilities at n = 200, from about 1e-40 up to 0.06, and the
// large values of the calculator (n!, C(n, k)): every branch of the forms.
std::vector<Extended> Values() {
  std::vector<Extended> values;
  for (std::uint32_t k = 0; k <= 200; ++k) values.push_back(binomial(200, k, 0.37));
  for (std::uint32_t k = 0; k <= 200; k += 10) {
    values.push_back(fakultaet(k));
    values.push_back(binkoeff(200, k));
  }
  return values;
}

// The value table's columns at precision 6 for B(30; 0,3): the probabilities,
// the normal and the Poisson approximation (doubles), and the sums up to and from
// k (long doubles), 155 texts as one drag step forms them.
std::vector<Extended> TableValues(bool withSums) {
  constexpr std::uint32_t n = 30;
  constexpr double p = 0.3;
  std::vector<Extended> values;
  Extended upTo = 0;
  for (std::uint32_t k = 0; k <= n; ++k) {
    values.push_back(binomial(n, k, p));
    values.push_back(gaussdichte(n, k, p));
    values.push_back(poisson(n, k, p));
    upTo += binomial(n, k, p);
    if (withSums) values.push_back(upTo);
  }
  Extended from = 0;
  for (std::uint32_t k = n + 1; withSums && k-- > 0;) {
    from += binomial(n, k, p);
    values.push_back(from);
  }
  return values;
}

void BM_GeneralText6(benchmark::State& state) {
  SetDecimalSeparator(',');
  const std::vector<Extended> values = TableValues(state.range(0) != 0);
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(GeneralText(v, 6));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_GeneralText6)->ArgName("sums")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::string FloorText(Extended value) {
  char buf[48];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
  return std::string(buf, res.ptr);
}

void BM_GeneralText(benchmark::State& state) {
  SetDecimalSeparator(',');
  const std::vector<Extended> values = Values();
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(GeneralText(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_GeneralText)->Unit(benchmark::kMicrosecond);

void BM_FixedText(benchmark::State& state) {
  SetDecimalSeparator(',');
  const std::vector<Extended> values = Values();
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(FixedText(v, 7, 5));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FixedText)->Unit(benchmark::kMicrosecond);

void BM_NumberTextFloor(benchmark::State& state) {
  const std::vector<Extended> values = Values();
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(FloorText(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_NumberTextFloor)->Unit(benchmark::kMicrosecond);

void BM_IntegerText(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t i = -100; i <= 200; ++i) benchmark::DoNotOptimize(IntegerText(i));
  }
}
BENCHMARK(BM_IntegerText)->Unit(benchmark::kMicrosecond);

void BM_IntegerTextFloor(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t i = -100; i <= 200; ++i) {
      char buf[16];
      const auto res = std::to_chars(buf, buf + sizeof buf, i);
      benchmark::DoNotOptimize(std::string(buf, res.ptr));
    }
  }
}
BENCHMARK(BM_IntegerTextFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
