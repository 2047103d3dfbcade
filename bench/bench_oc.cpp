// A drag of p with a test and its true p1 marked (the region, alpha and beta
// formed anew, B(n; p1) drawn beside B(n; p0)), beside today's heaviest drag
// step in the same run; and the OC window's curve, 201 points and more, each a
// sum over the acceptance region, at n = 200.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <vector>

#include "Unit1/Unit1.h"
#include "Unit9/Unit9.h"
#include "WindowsBench.h"
#include "vcl/Menus.h"

namespace {

int NextDragPosition(int position, int& step) {
  if (position + step > 99 || position + step < 1) step = -step;
  return position + step;
}

// No marking: a user's move of a limit ends it.
void Unmarked() {
  Form1->ScrollBar4->SetPosition(1);
  HeaviestState();
}

// The heaviest state, the range the two-sided test at 5 % and p1 = 0,6.
void Marked() {
  Unmarked();
  Form1->ScrollBar3->SetPosition(50);
  Form1->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  Form1->MarkiereAlternative({3, 5});
}

// As bench_redraw's drag: each window repaints where its pictures changed, into
// an image that holds the last one.
void Drag(benchmark::State& state) {
  QImage window(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  Form1->PaintGraphics(window);
  Form1->PaintChanged(window);
  TForm9* oc = Form1->OCFenster() && Form1->OCFenster()->Visible() ? Form1->OCFenster() : nullptr;
  QImage picture;
  if (oc) {
    picture = QImage(oc->ClientWidth(), oc->ClientHeight(), QImage::Format_RGB32);
    oc->PaintGraphics(picture);
    oc->PaintChanged(picture);
  }
  int position = 50, step = 1;
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Form1->ScrollBar3->SetPosition(position);
    Form1->PaintChanged(window);
    if (oc) {
      oc->PaintChanged(picture);
      benchmark::DoNotOptimize(picture.constBits());
    }
    benchmark::DoNotOptimize(window.constBits());
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    position = NextDragPosition(position, step);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// Today's heaviest drag step: range 0 .. 200, both overlays, no marking.
void BM_DragReference(benchmark::State& state) {
  if (Form1->OCFenster()) Form1->OCFenster()->Hide();
  Unmarked();
  Drag(state);
}
BENCHMARK(BM_DragReference)->Unit(benchmark::kMicrosecond);

// The same drag with the test alone marked, as before p1.
void BM_DragWithTest(benchmark::State& state) {
  if (Form1->OCFenster()) Form1->OCFenster()->Hide();
  Unmarked();
  Form1->ScrollBar3->SetPosition(50);
  Form1->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  Drag(state);
}
BENCHMARK(BM_DragWithTest)->Unit(benchmark::kMicrosecond);

// The same drag with the test and p1 marked, the OC window closed.
void BM_DragWithAlternative(benchmark::State& state) {
  if (Form1->OCFenster()) Form1->OCFenster()->Hide();
  Marked();
  Drag(state);
}
BENCHMARK(BM_DragWithAlternative)->Unit(benchmark::kMicrosecond);

// And with the OC window open: its curve formed and painted at every step.
void BM_DragWithOCWindow(benchmark::State& state) {
  Marked();
  Form1->ZeigeOC();
  Drag(state);
  Form1->OCFenster()->Hide();
}
BENCHMARK(BM_DragWithOCWindow)->Unit(benchmark::kMicrosecond);

// The curve alone at n = 200, p0 = 0,5 (A = [86; 114]), and with the widest
// region a test at n = 200 has (right-sided at p0 = 0,99: A = [0; 200], all 201 terms).
void BM_OCKurve(benchmark::State& state) {
  const double p0 = state.range(0) / 100.0;
  const Grenzen a =
      Annahmebereich(200, p0, state.range(0) == 50 ? Seite::zweiseitig : Seite::rechts, {5, 100});
  for (auto _ : state) benchmark::DoNotOptimize(OCKurve(200, a, p0, 0.6).data());
  state.counters["region_width"] = a.obere - a.untere + 1;
}
BENCHMARK(BM_OCKurve)->Arg(50)->Arg(99)->Unit(benchmark::kMicrosecond);

// The window's whole answer: the curve formed and drawn on its canvas, and painted.
void BM_OCFenster(benchmark::State& state) {
  Marked();
  Form1->ZeigeOC();
  TForm9& oc = *Form1->OCFenster();
  QImage picture(oc.ClientWidth(), oc.ClientHeight(), QImage::Format_RGB32);
  int position = 50, step = 1;
  for (auto _ : state) {
    Form1->ScrollBar3->SetPosition(position);  // the region and the curve anew
    oc.PaintGraphics(picture);
    benchmark::DoNotOptimize(picture.constBits());
    position = NextDragPosition(position, step);
  }
  oc.Hide();
}
BENCHMARK(BM_OCFenster)->Unit(benchmark::kMicrosecond);

// A step of n with the OC window open: its terms for the new n formed anew.
void BM_OCFensterN(benchmark::State& state) {
  Marked();
  Form1->ZeigeOC();
  TForm9& oc = *Form1->OCFenster();
  QImage picture(oc.ClientWidth(), oc.ClientHeight(), QImage::Format_RGB32);
  int n = 200;
  for (auto _ : state) {
    n = n == 200 ? 199 : 200;
    Form1->ScrollBar1->SetPosition(n);
    oc.PaintGraphics(picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
  oc.Hide();
}
BENCHMARK(BM_OCFensterN)->Unit(benchmark::kMicrosecond);

}  // namespace
