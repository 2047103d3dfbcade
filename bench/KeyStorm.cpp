// Keys at a fixed rate to the focused p scroll bar of the main window in its
// heaviest state (n = 200, y scale 500, limits 0..200, both overlays), under
// Xvfb. A second connection samples a strip of the chart on screen as fast as
// it can and notes every change: the strip, 80 pixels above the axis, crosses
// the bars around the mean and the normal curve, so every step of p shows in
// it, and grabbing it costs the server little. Prints, per rate: the chart updates a second seen
// during the storm, the longest time the screen stood still, and how long after the last key the
// final state was on screen. A measurement, not a test.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "XDriver.h"

namespace {

using namespace std::chrono;
using Clock = steady_clock;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";
constexpr Rgb kYellow{255, 255, 0}, kLime{0, 255, 0};

std::uint64_t HashOf(const Snapshot& s) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (std::uint32_t v : s.Area(0, 0, s.Width(), s.Height())) h = (h ^ v) * 0x100000001B3ull;
  return h;
}

struct Sample {
  Clock::time_point t;
  std::uint64_t hash;
};

// Samples the chart until told to stop; keeps every change and counts all grabs.
// The rows of the menu bar above the main window's client area, found at start.
int clientTop = 0;

class Sampler {
 public:
  Sampler(const std::string& display, unsigned long window)
      : thread_([this, display, window] {
          XClient x(display);
          std::uint64_t last = 0;
          while (!stop_) {
            const std::uint64_t h = HashOf(x.Grab(window, 2, clientTop + 104 + 300, 700, 4));
            const auto t = Clock::now();
            ++grabs_;
            if (h != last || changes_.empty()) changes_.push_back({t, h});
            last = h;
            std::this_thread::sleep_for(microseconds(250));  // a few thousand grabs a second
          }
        }) {}
  std::vector<Sample> Stop() {
    stop_ = true;
    thread_.join();
    return changes_;
  }
  long Grabs() const { return grabs_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long> grabs_{0};
  std::vector<Sample> changes_;
  std::thread thread_;
};

struct Result {
  double updatesPerSecond, longestStillMs, finalLatencyMs, grabsPerSecond;
  double cpuMsPerKey;  // the program's main thread, from the first key until the screen settled
  // Its split into user and system time (the kernel's tick count, so coarse over
  // one run) and the times it slept (waited for an event or a reply) or was put
  // aside while it could run, each per key.
  double userMsPerKey, systemMsPerKey, sleepsPerKey, preemptionsPerKey;
  int keys;
};

// The nanoseconds the thread has run on a processor, as the scheduler counts them.
double CpuMs(pid_t pid, pid_t tid) {
  const std::string path =
      "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat";
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return 0;
  unsigned long long ns = 0;
  if (std::fscanf(f, "%llu", &ns) != 1) ns = 0;
  std::fclose(f);
  return double(ns) / 1e6;
}

// The thread's user and system time in ms and its voluntary and involuntary
// context switches, from /proc.
struct ThreadTimes {
  double userMs = 0, systemMs = 0;
  long sleeps = 0, preemptions = 0;
};
ThreadTimes TimesOf(pid_t pid, pid_t tid) {
  ThreadTimes t;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/";
  if (std::FILE* f = std::fopen((dir + "stat").c_str(), "r")) {
    char line[1024];
    if (std::fgets(line, sizeof line, f)) {
      // The fields after the command's name, which may hold spaces, in brackets.
      if (const char* rest = std::strrchr(line, ')')) {
        unsigned long long utime = 0, stime = 0;
        if (std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                        &stime) == 2) {
          const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
          t.userMs = double(utime) * tick;
          t.systemMs = double(stime) * tick;
        }
      }
    }
    std::fclose(f);
  }
  if (std::FILE* f = std::fopen((dir + "status").c_str(), "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      std::sscanf(line, "voluntary_ctxt_switches: %ld", &t.sleeps);
      std::sscanf(line, "nonvoluntary_ctxt_switches: %ld", &t.preemptions);
    }
    std::fclose(f);
  }
  return t;
}

// `p` and `direction` carry over from storm to storm, so that every key is a change.
Result Storm(XClient& x, const std::string& display, unsigned long main, pid_t program, int rate,
             double seconds, int& p, int& direction) {
  const int keys = int(rate * seconds);
  Sampler sampler(display, main);
  std::this_thread::sleep_for(milliseconds(300));  // the sampler sees the state before
  const double cpuBefore = CpuMs(program, program);
  const ThreadTimes before = TimesOf(program, program);
  const auto start = Clock::now();
  const auto step = nanoseconds(1000000000LL / rate);
  for (int i = 0; i < keys; ++i) {
    std::this_thread::sleep_until(start + i * step);
    // p runs 50..90 and back: every key is a change of p
    if (p + direction > 90 || p + direction < 50) direction = -direction;
    x.TapKey(direction > 0 ? "Right" : "Left");
    p += direction;
  }
  const auto lastKey = Clock::now();
  std::this_thread::sleep_for(milliseconds(1500));  // the screen settles
  const double cpuAfter = CpuMs(program, program);
  const ThreadTimes after = TimesOf(program, program);
  const std::vector<Sample> changes = sampler.Stop();
  const long grabs = sampler.Grabs();

  Result r{};
  r.keys = keys;
  r.cpuMsPerKey = (cpuAfter - cpuBefore) / keys;
  r.userMsPerKey = (after.userMs - before.userMs) / keys;
  r.systemMsPerKey = (after.systemMs - before.systemMs) / keys;
  r.sleepsPerKey = double(after.sleeps - before.sleeps) / keys;
  r.preemptionsPerKey = double(after.preemptions - before.preemptions) / keys;
  const double stormSeconds = duration<double>(lastKey - start).count();
  int during = 0;
  double still = 0;
  auto previous = start;
  for (const Sample& s : changes) {
    if (s.t <= start) continue;
    if (s.t <= lastKey) {
      ++during;
      still = std::max(still, duration<double, std::milli>(s.t - previous).count());
      previous = s.t;
    }
  }
  still = std::max(still, duration<double, std::milli>(lastKey - previous).count());
  r.updatesPerSecond = during / stormSeconds;
  r.longestStillMs = still;
  // The final state arrived with the last change seen.
  r.finalLatencyMs = duration<double, std::milli>(changes.back().t - lastKey).count();
  r.grabsPerSecond = grabs / duration<double>(Clock::now() - start).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 2.0;
  // Another build of the program, to set beside this one in interleaved runs,
  // and other rates (a slow one gives every key its own repaint, also under a profiler).
  const std::string path = argc > 3 && *argv[3] ? argv[3] : BINOMIAL_EXE;
  std::vector<int> rates{500, 1000};
  if (argc > 4) {
    rates.clear();
    for (char* r = argv[4]; *r;) {
      rates.push_back(int(std::strtol(r, &r, 10)));
      if (*r == ',') ++r;
    }
  }
  XServer server;
  XClient x(server.Name());
  // The window is found by its German title.
  Process program(path, server.Name(), {"--sprache", "de"});
  unsigned long main = 0;
  if (!WaitFor([&] { return (main = x.FindWindow(kMainTitle)) != 0; }, std::chrono::seconds(20)) ||
      (clientTop = ClientTop(x, main, Rgb{0, 128, 128})) < 0 || !WaitFor([&] {
        return x.Grab(main, 2 + 300, clientTop + 104 + 380, 1, 1).At(0, 0) == kYellow;
      })) {
    std::fprintf(stderr, "no painted main window\n");
    return 1;
  }
  // The heaviest state, by keys from the first control in the tab order.
  x.Focus(main);
  std::this_thread::sleep_for(milliseconds(200));
  for (const char* key : {"Tab", "End",                       // n = 200
                          "Tab", "Tab", "Tab", "Tab", "End",  // y scale 500
                          "Tab", "Home", "Tab", "End"})       // limits 0..200
    x.Key(key);
  x.Click(main, 8 + 68, clientTop + 72 + 12);    // Gauss-Verteilung ein
  x.Click(main, 152 + 72, clientTop + 72 + 12);  // Poisson-Verteilung ein
  if (!WaitFor([&] { return x.Grab(main).Contains(2, clientTop + 104, 700, 400, kLime); })) {
    std::fprintf(stderr, "the overlays did not appear\n");
    return 1;
  }
  std::this_thread::sleep_for(milliseconds(300));
  const std::uint64_t before = HashOf(x.Grab(main, 2, clientTop + 104, 700, 400));
  x.Click(main, 168 + 52,
          clientTop + 40 + 8);  // the p scroll bar's thumb at 0,50: focus, no change
  std::this_thread::sleep_for(milliseconds(300));
  if (HashOf(x.Grab(main, 2, clientTop + 104, 700, 400)) != before) {
    std::fprintf(stderr, "focusing the p scroll bar changed the chart\n");
    return 1;
  }
  int p = 50, direction = 1;
  for (int rate : rates) {
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i) {
      results.push_back(Storm(x, server.Name(), main, program.Pid(), rate, seconds, p, direction));
      const Result& r = results.back();
      std::printf(
          "%4d keys/s, run %d: %d keys, %5.1f chart updates/s, screen still at most "
          "%6.1f ms, final state %7.1f ms after the last key, main thread %.3f ms a key "
          "(sampling %4.0f grabs/s)\n",
          rate, i + 1, r.keys, r.updatesPerSecond, r.longestStillMs, r.finalLatencyMs,
          r.cpuMsPerKey, r.grabsPerSecond);
      std::this_thread::sleep_for(milliseconds(200));
    }
    auto stat = [&](double Result::*field, const char* format = "%.1f [%.1f .. %.1f]") {
      std::vector<double> v;
      for (const Result& r : results) v.push_back(r.*field);
      std::sort(v.begin(), v.end());
      char s[64];
      std::snprintf(s, sizeof s, format, v[v.size() / 2], v.front(), v.back());
      return std::string(s);
    };
    // For bench/run.sh, which sets it beside the drag step's benchmark.
    std::printf("cpu_per_key %d %s\n", rate, stat(&Result::cpuMsPerKey, "%.4f %.4f %.4f").c_str());
    std::printf(
        "cpu_split %d user %s system %s sleeps %s preemptions %s (per key, median [range])\n", rate,
        stat(&Result::userMsPerKey, "%.3f [%.3f .. %.3f]").c_str(),
        stat(&Result::systemMsPerKey, "%.3f [%.3f .. %.3f]").c_str(),
        stat(&Result::sleepsPerKey, "%.2f [%.2f .. %.2f]").c_str(),
        stat(&Result::preemptionsPerKey, "%.2f [%.2f .. %.2f]").c_str());
    std::printf(
        "| key storm, %d keys/s to the focused p scroll bar (median of %d) | %s chart "
        "updates/s, final state %s ms after the last key, screen still at most %s ms | "
        ">= 30 updates/s, <= 50 ms | |\n",
        rate, runs, stat(&Result::updatesPerSecond).c_str(), stat(&Result::finalLatencyMs).c_str(),
        stat(&Result::longestStillMs).c_str());
  }
  x.Close(main);
  program.Wait(std::chrono::seconds(10));
  return 0;
}
