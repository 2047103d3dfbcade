// Starts the program N times under a fresh Xvfb and prints, per start, the time
// from exec to the first painted main window (the chart's axis visible) and the
// peak resident memory; then the medians.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "XDriver.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  int runs = argc > 1 ? std::atoi(argv[1]) : 10;
  const std::string title = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                            std::string(35, ' ') + "R. Tellmar";
  XServer server;
  XClient x(server.Name());
  std::vector<double> ms;
  std::vector<long> rss;
  for (int i = 0; i < runs; ++i) {
    auto t0 = steady_clock::now();
    Process program(BINOMIAL_EXE, server.Name());
    unsigned long main = 0;
    bool painted = false;
    while (steady_clock::now() - t0 < seconds(20)) {
      if (!main) main = x.FindWindow(title);
      if (main) {
        Snapshot s = x.Grab(main);
        if (s.Width() > 400 && s.At(2 + 300, 104 + 380) == Rgb{255, 255, 0}) {
          painted = true;
          break;
        }
      }
      std::this_thread::sleep_for(microseconds(500));
    }
    double elapsed = duration<double, std::milli>(steady_clock::now() - t0).count();
    if (!painted) {
      std::fprintf(stderr, "run %d: no painted main window\n", i + 1);
      return 1;
    }
    x.Close(main);
    ProcessResult r = program.Wait(seconds(10));
    ms.push_back(elapsed);
    rss.push_back(r.maxRssKiB);
    std::printf("run %2d: %7.1f ms to the first painted window, peak RSS %6.1f MB, exit %d\n",
                i + 1, elapsed, r.maxRssKiB / 1024.0, r.status);
  }
  std::sort(ms.begin(), ms.end());
  std::sort(rss.begin(), rss.end());
  std::printf("median of %d: %.1f ms, peak RSS %.1f MB\n", runs, ms[ms.size() / 2],
              rss[rss.size() / 2] / 1024.0);
  return 0;
}
