#include "ExpLogArguments.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "StepReference.h"

// ln of p, 1 - p and mu = n p for every n and p in hundredths; e to the
// products k ln p, (n - k) ln(1 - p), k ln mu, to mu, and to -z^2/2 of the
// normal curves' points, each formed as the routines form it.
ExpLogArguments ExpLogArguments::Program(int kStep, int curveEvery) {
  ExpLogArguments a;
  auto& exps = a.exps;
  auto& logs = a.logs;
  for (std::uint32_t n = 1; n <= 200; ++n)
    for (int j = 1; j <= 99; ++j) {
      const double p = j / 100.0;
      const long double q = 1.0L - p, mu = static_cast<long double>(n) * p;
      logs.insert(logs.end(), {static_cast<long double>(p), q, mu});
      exps.push_back(mu);
      const long double lp = reference::Log(p), lq = reference::Log(q), lm = reference::Log(mu);
      for (std::uint32_t k = 1 + (n + j) % kStep; k <= n; k += kStep)
        exps.insert(exps.end(), {k * lp, (n - k) * lq, k * lm});
      if ((n + j) % curveEvery == 0) {
        const long double sigma = std::sqrt(mu * q);
        for (int f = 0; f <= 10 * static_cast<int>(n); ++f) {
          const long double z = (f / 10.0 - mu) / sigma;
          exps.push_back(-0.5L * (z * z));
        }
      }
    }
  return a;
}

ExpLogArguments ExpLogArguments::Edges(int random) {
  ExpLogArguments a;
  auto& exps = a.exps;
  auto& logs = a.logs;
  for (int e = -16445; e <= 16383; ++e) logs.push_back(std::ldexp(1.0L, e));
  for (int e = -80; e <= 13; ++e)
    for (long double s : {1.0L, -1.0L}) {
      const long double x = s * std::ldexp(1.0L, e);
      exps.insert(exps.end(), {x, std::nextafter(x, 0.0L), std::nextafter(x, 2 * x)});
    }
  // Next to 1, where ln x - (x - 1) and e^x - 1 - x decide the rounding.
  for (int i = 1; i <= 2000; ++i) {
    const long double k = i;
    logs.insert(logs.end(), {1 + std::ldexp(k, -63), 1 - std::ldexp(k, -64), 1 + std::ldexp(k, -40),
                             1 - std::ldexp(k, -33)});
    exps.insert(exps.end(), {std::ldexp(k, -64), -std::ldexp(k, -64), std::ldexp(k, -40)});
  }
  // Next to the overflow (ln of the largest value, 11356.52...), where results
  // turn subnormal (below -11355.1) and where they round to 0 (-11399.5).
  for (long double edge : {11356.0L, 11356.5234062941439L, -11354.0L, -11355.137111L, -11355.5L,
                           -11399.4L, -11399.4985314888606L, -11400.0L})
    for (int i = -40; i <= 40; ++i) exps.push_back(edge + i * 0x1p-10L);
  // Random significands and exponents over the whole format; e to them scaled
  // into the range where it is finite.
  std::mt19937_64 draw(20261230);
  for (int i = 0; i < random; ++i) {
    const std::uint64_t bits = draw() | 0x8000000000000000ull;
    long double x = 0;
    std::memcpy(&x, &bits, 8);
    const auto e = static_cast<std::uint16_t>(1 + draw() % 32766);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &e, 2);
    logs.push_back(x);
    exps.push_back(std::ldexp(x, -(e - 16383) + static_cast<int>(draw() % 14)) *
                   ((draw() & 1) ? 1 : -1));
  }
  return a;
}
