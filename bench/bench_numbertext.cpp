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
