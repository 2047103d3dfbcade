// Start-up and memory beside an empty Qt window, under one Xvfb: in each round
// the program and the empty window start in turn (the order alternating), each
// timed from exec to its first painted window. The program then gets both
// overlays and its three other windows; its peak resident memory is taken with
// all four open, the empty window's once painted. Prints each round, then the
// rows of the benchmark table: medians, ranges and the ratios. With
// STARTUP_SMAPS naming a folder, each process's smaps at the reading goes there;
// with STARTUP_BASELINE naming another build's binomial, it takes a turn in
// every round too and gets rows of its own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "XDriver.h"

namespace {

using namespace std::chrono;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";
constexpr Rgb kYellow{255, 255, 0}, kLime{0, 255, 0};

// The chart's axis (or the empty window's ground) at the same place, or as
// far below it as a menu bar may move the client area.
constexpr int kProbeX = 2 + 300, kProbeY = 104 + 380, kProbeRows = 64;

long PeakRssKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

struct Start {
  double ms = 0;
  unsigned long window = 0;
};

// Exec to the first grab that shows the probe pixel yellow; 0 ms if it never came.
Start TimeToFirstPaint(XClient& x, const Process&, steady_clock::time_point t0,
                       const std::string& title) {
  Start s;
  while (steady_clock::now() - t0 < seconds(20)) {
    if (!s.window) s.window = x.FindWindow(title);
    if (s.window &&
        x.Grab(s.window, kProbeX, kProbeY, 1, kProbeRows).Contains(0, 0, 1, kProbeRows, kYellow)) {
      s.ms = duration<double, std::milli>(steady_clock::now() - t0).count();
      return s;
    }
    std::this_thread::sleep_for(microseconds(200));
  }
  return s;
}

struct Stats {
  double median, min, max;
};

Stats Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  XServer server;
  XClient x(server.Name());
  struct Subject {
    std::string name, exe;
    bool program;
    std::vector<double> ms, mb;
  };
  std::vector<Subject> subjects{{"program", BINOMIAL_EXE, true, {}, {}},
                                {"empty window", EMPTY_WINDOW_EXE, false, {}, {}}};
  // Another build of the program, in the same rounds: a change beside the build before it.
  if (const char* other = std::getenv("STARTUP_BASELINE"))
    subjects.insert(subjects.begin() + 1, {"baseline", other, true, {}, {}});
  const int count = int(subjects.size());
  for (int i = 0; i < rounds; ++i) {
    for (int turn = 0; turn < count; ++turn) {
      // Each subject starts first in turn.
      Subject& subject = subjects[std::size_t((i + turn) % count)];
      const bool program = subject.program;
      const auto t0 = steady_clock::now();
      // German whatever the machine's locale: the probe looks for German titles.
      Process p(subject.exe, server.Name(), {}, {"LC_ALL=C.UTF-8", "LANGUAGE=de"});
      const Start s = TimeToFirstPaint(x, p, t0, program ? kMainTitle : "leer");
      if (s.ms == 0) {
        std::fprintf(stderr, "round %d: no painted window of the %s\n", i + 1,
                     subject.name.c_str());
        return 1;
      }
      if (program) {
        // The client area lies under the menu bar, on the teal ground.
        const int top = ClientTop(x, s.window, Rgb{0, 128, 128});
        x.Click(s.window, 8 + 68, top + 72 + 12);    // Gauss-Verteilung ein
        x.Click(s.window, 152 + 72, top + 72 + 12);  // Poisson-Verteilung ein
        x.Click(s.window, 304 + 56, top + 72 + 12);  // Einzelberechnung
        x.Click(s.window, 424 + 16, top + 72 + 12);  // Info
        x.Click(s.window, 8 + 52, top + 512 + 12);   // QUORVANTEL
        const bool all = WaitFor([&] {
          return x.FindWindow("Binomialverteilung - Berechnungen") && x.FindWindow("Info") &&
                 x.FindWindow("QUORVANTEL") &&
                 x.Grab(s.window).Contains(2, top + 104, 700, 400, kLime);
        });
        if (!all) {
          std::fprintf(stderr, "round %d: the four windows of the %s did not all open\n", i + 1,
                       subject.name.c_str());
          return 1;
        }
        std::this_thread::sleep_for(milliseconds(200));  // their first paints done
      }
      const double mb = PeakRssKiB(p.Pid()) / 1024.0;
      if (const char* dir = std::getenv("STARTUP_SMAPS")) {
        // For finding where the memory went: the maps at the reading.
        std::string file = subject.name;
        std::replace(file.begin(), file.end(), ' ', '-');
        std::ifstream in("/proc/" + std::to_string(p.Pid()) + "/smaps");
        std::ofstream out(std::string(dir) + "/" + file + "-" + std::to_string(i + 1) + ".smaps");
        out << in.rdbuf();
      }
      x.Close(s.window);
      const ProcessResult r = p.Wait(seconds(10));
      std::printf(
          "round %2d: %-12s %7.1f ms to the first painted window, peak RSS %6.1f MB%s, "
          "exit %d\n",
          i + 1, subject.name.c_str(), s.ms, mb, program ? " (four windows, both overlays)" : "",
          r.status);
      subject.ms.push_back(s.ms);
      subject.mb.push_back(mb);
    }
  }
  const Subject& empty = subjects.back();
  const Stats em = Of(empty.ms), er = Of(empty.mb);
  for (const Subject& subject : subjects) {
    if (!subject.program) continue;
    const Stats pm = Of(subject.ms), pr = Of(subject.mb);
    const char* who = subject.name == "baseline" ? " (baseline)" : "";
    std::printf(
        "| exec -> first painted main window under Xvfb (median of %d, interleaved)%s | %.1f ms "
        "[%.1f .. %.1f] | empty Qt window %.1f ms [%.1f .. %.1f] | %.2f x |\n",
        rounds, who, pm.median, pm.min, pm.max, em.median, em.min, em.max, pm.median / em.median);
    std::printf(
        "| peak memory, four windows open, both overlays on%s | %.1f MB [%.1f .. %.1f] | empty Qt "
        "window %.1f MB [%.1f .. %.1f] | %+.1f MB |\n",
        who, pr.median, pr.min, pr.max, er.median, er.min, er.max, pr.median - er.median);
  }
  return 0;
}
