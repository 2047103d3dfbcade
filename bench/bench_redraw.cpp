// The heaviest change of the main window, as a dragged thumb fires it at every
// step: n = 200, y scale 500, limits 0..200, both overlays on, one change of p
// (the bar chart and both overlays drawn anew) and the window's repaint into an
// off-screen image. Beside it the tight floor of floor.cpp: the same values,
// bars, curves and colour-key compose in plain loops.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Unit1/Unit1.h"
#include "WindowsBench.h"
#include "floor_event.h"
#include "vcl/Files.h"
#include "vcl/gfx/Bitmaps.h"

namespace {

void BM_ChangeOfP(benchmark::State& state) {
  HeaviestState();
  QImage window(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  int position = 50;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    Form1->ScrollBar3->SetPosition(position);
    Form1->PaintGraphics(window);
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_ChangeOfP)->Unit(benchmark::kMicrosecond);

// Its parts, to see where the time goes; the rest of a change is the repaint.
void BM_BarChartOnly(benchmark::State& state) {
  HeaviestState();
  for (auto _ : state) Form1->zeichnen();
}
BENCHMARK(BM_BarChartOnly)->Unit(benchmark::kMicrosecond);

void BM_OverlaysOnly(benchmark::State& state) {
  HeaviestState();
  for (auto _ : state) {
    Form1->gausszeichnen();
    Form1->poissonzeichnen();
  }
}
BENCHMARK(BM_OverlaysOnly)->Unit(benchmark::kMicrosecond);

// The positions of p as a drag over the whole bar gives them, the floor's own
// sequence: 0,50 up to 0,99, down to 0,01, up again.
int NextDragPosition(int position, int& step) {
  if (position + step > 99 || position + step < 1) step = -step;
  return position + step;
}

// The heaviest change as a dragged thumb fires it, p swept over its range, and
// the window's repaint as on screen: only where the pictures changed, into an
// image that holds the last one. Each event is timed on its own for the median
// and the 95th percentile.
void Drag(benchmark::State& state, int n, std::chrono::microseconds pause = {}) {
  HeaviestState(n);
  QImage window(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  Form1->PaintGraphics(window);
  Form1->PaintChanged(window);
  int position = 50, step = 1;
  std::vector<double> ms;
  for (auto _ : state) {
    if (pause.count() > 0) {
      state.PauseTiming();
      std::this_thread::sleep_for(pause);
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    Form1->ScrollBar3->SetPosition(position);
    Form1->PaintChanged(window);
    benchmark::DoNotOptimize(window.constBits());
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    position = NextDragPosition(position, step);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

void BM_Drag(benchmark::State& state) { Drag(state, kHeaviestN); }
BENCHMARK(BM_Drag)->Unit(benchmark::kMicrosecond);

// The same step with the thread asleep before each, about as long as a key at
// 500 keys/s leaves it idle on screen: what the step costs once its caches and
// predictors went cold, as a key's in the key storm does. Its median
// (median_ms) is the step's own time, the pause left out.
void BM_DragWithPauses(benchmark::State& state) {
  Drag(state, kHeaviestN, std::chrono::microseconds(1300));
}
BENCHMARK(BM_DragWithPauses)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same at n = 20, where the part of an event that does not grow with n
// weighs most.
void BM_DragN20(benchmark::State& state) { Drag(state, 20); }
BENCHMARK(BM_DragN20)->Unit(benchmark::kMicrosecond);

// The chart of the heaviest state as a PNG file, as an export writes it (an
// 8-bit colour table, written safely: flushed and renamed), beside the same
// pixels saved by Qt in 32 bits as the export wrote them before.
void BM_ChartPng(benchmark::State& state) {
  HeaviestState();
  QTemporaryDir dir;
  const std::string path = dir.filePath("chart.png").toStdString();
  for (auto _ : state) {
    const std::string error = SaveBitmapToPng(Form1->ChartBitmap(), path);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_ChartPng)->Unit(benchmark::kMillisecond);

void BM_ChartPng32(benchmark::State& state) {
  HeaviestState();
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.png");
  for (auto _ : state)
    if (!Form1->ChartBitmap().Image().save(path, "PNG")) state.SkipWithError("not written");
}
BENCHMARK(BM_ChartPng32)->Unit(benchmark::kMillisecond);

// The tight floor (floor.cpp, mode "full", at the same y scale) on the same
// drag: the whole event in plain loops, without text.
void BM_Floor(benchmark::State& state) {
  FloorStart(kHeaviestYScale);
  int position = 50, step = 1;
  std::size_t e = 0;
  for (auto _ : state) {
    FloorEvent(e++, position / 100.0);
    position = NextDragPosition(position, step);
  }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
