// The random walk at length: robust_walk_long SEED [EVENTS] runs EVENTS events
// (a million by default) from SEED, stops at the first wrong state, and prints
// the events per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RandomWalk.h"
#include "vcl/Application.h"
#include "vcl/Translations.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED [EVENTS]\n", argv[0]);
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const long events = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000000;
  LoadProgramCatalogue(QStringLiteral("de"));  // the German texts, whatever the locale
  TApplication app(argc, argv);
  app.Initialize();
  RandomWalk walk(seed);
  if (std::string f = walk.Check(); !f.empty()) {
    std::fprintf(stderr, "at start: %s", f.c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  long report = 100000;  // a drag runs several events in one step
  while (walk.Events() < events) {
    if (std::string f = walk.Step(); !f.empty()) {
      std::fprintf(stderr, "%s", f.c_str());
      return 1;
    }
    if (walk.Events() >= report) {
      report += 100000;
      std::printf("%ld events, %.0f per second\n", walk.Events(), walk.Events() / seconds());
      std::fflush(stdout);
    }
  }
  const double s = seconds();
  std::printf("seed %llu: %ld events in %.1f s, %.0f events per second, no failure\n",
              static_cast<unsigned long long>(seed), walk.Events(), s, walk.Events() / s);
  return 0;
}
