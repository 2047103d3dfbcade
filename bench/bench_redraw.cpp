// The heaviest change of the main window, as a dragged thumb fires it at every
// step: n = 200, y scale 500, limits 0..200, both overlays on, one change of p
// (the bar chart and both overlays drawn anew) and the window's repaint into an
// off-screen image. Beside it the floor: the same probability values in plain
// loops, the three pictures, their bars and segments filled with plain loops,
// and colour-key composed into a window-sized image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Unit1/Unit1.h"
#include "app/Windows.h"
#include "probability/Probability.h"
#include "vcl/Application.h"

namespace {

constexpr int kN = 200, kYScale = 500;

void HeaviestState() {
  Form1->Show();  // a shown window also collects the areas to repaint
  Form1->ScrollBar1->SetPosition(kN);
  Form1->ScrollBar2->SetPosition(kYScale);
  Form1->ScrollBar5->SetPosition(kN);
  Form1->ScrollBar4->SetPosition(0);
  if (Form1->BitBtn3->Visible()) Form1->BitBtn3->Click();
  if (Form1->BitBtn5->Visible()) Form1->BitBtn5->Click();
}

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

// The floor's pictures: plain 32-bit pixel buffers.
struct Picture {
  int w, h;
  std::vector<std::uint32_t> px;
  Picture(int width, int height) : w(width), h(height), px(std::size_t(width) * height) {}
  void Fill(std::uint32_t c) { std::fill(px.begin(), px.end(), c); }
  void Span(int x0, int x1, int y, std::uint32_t c) {  // x0..x1-1
    if (y < 0 || y >= h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w);
    if (x0 < x1) std::fill(&px[std::size_t(y) * w + x0], &px[std::size_t(y) * w + x1], c);
  }
  void Block(int x0, int y0, int x1, int y1, std::uint32_t c) {
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y) Span(x0, x1, y, c);
  }
  // Bresenham without the end pixel, each pixel a 2 x 2 block.
  void Segment(int x0, int y0, int x1, int y1, std::uint32_t c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      Span(x0, x0 + 2, y0, c);
      Span(x0, x0 + 2, y0 + 1, c);
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
};

int Round(long double x) { return static_cast<int>(std::nearbyint(x)); }

// Copies `src` into `dst` at (left, top), leaving out its bottom-left colour.
void KeyInto(Picture& dst, const Picture& src, int left, int top) {
  const std::uint32_t key = src.px[std::size_t(src.h - 1) * src.w];
  for (int y = 0; y < src.h; ++y) {
    const std::uint32_t* s = &src.px[std::size_t(y) * src.w];
    std::uint32_t* d = &dst.px[std::size_t(y + top) * dst.w + left];
    for (int x = 0; x < src.w; ++x)
      if (s[x] != key) d[x] = s[x];
  }
}

void BM_Floor(benchmark::State& state) {
  HeaviestState();
  Picture chart(700, 400), gauss(700, 400), poissonPic(700, 400), window(704, 553);
  Picture panel4(160, 100), panel5(160, 100);
  panel4.Fill(0xFFFFFF);
  panel5.Fill(0xFFFFFF);
  panel4.Block(10, 80, 63, 92, 0x00FF00);
  panel5.Block(5, 33, 102, 62, 0xFF00FF);
  const int pitch = 650 / (kN + 1), h = 1;
  int position = 50;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    const double p = static_cast<double>(static_cast<long double>(position) / 100);

    double sum = 0;
    for (int m = 0; m <= kN; ++m)
      sum = static_cast<double>(sum + static_cast<long double>(binomial(kN, m, p)));
    benchmark::DoNotOptimize(sum);
    chart.Fill(0x000000);
    chart.Span(80 - h, 80 + pitch * kN + h + 1, 380, 0xFFFF00);
    for (int i = 1; i <= 100; ++i)
      chart.Span(80 - h, 80 + pitch * kN + h, 380 - Round(i * 0.1L * kYScale), 0xFFFF00);
    for (int k = 0; k <= kN; ++k) {
      const int x = 80 + pitch * k;
      chart.Block(x - h, 380 - Round(static_cast<long double>(binomial(kN, k, p)) * kYScale * 10),
                  x + h, 380, 0xFF0000);
      if (k % 10 == 0) chart.Block(x, 380, x + 1, 383, 0xFFFF00);
    }

    gauss.Fill(0xFFFFFF);
    // The normal density written out, its factor and sigma formed once per curve.
    const long double mu = kN * static_cast<long double>(p);
    const long double var = mu * (1 - static_cast<long double>(p));
    const long double a = 1 / std::sqrt(6.283185307179586477L * var), sigma = std::sqrt(var);
    const auto density = [&](double x) {
      const long double z = (x - mu) / sigma;
      return static_cast<double>(a * std::exp(-0.5L * z * z));
    };
    int px = 80, py = Round(380 - static_cast<long double>(density(0)) * (10 * kYScale));
    for (int f = 0; f <= 10 * kN; ++f) {
      const int x = 80 + Round(static_cast<long double>(pitch * f) / 10);
      const int y = Round(380 - static_cast<long double>(density(f / 10.0)) * (10 * kYScale));
      gauss.Segment(px, py, x, y, 0x00FF00);
      px = x, py = y;
    }

    poissonPic.Fill(0xFFFFFF);
    px = 80, py = Round(380 - static_cast<long double>(poisson(kN, 0, p)) * (10 * kYScale));
    for (int k = 1; k <= kN; ++k) {
      const int y = Round(380 - static_cast<long double>(poisson(kN, k, p)) * (10 * kYScale));
      poissonPic.Segment(px, py, 80 + pitch * k, y, 0xFF00FF);
      px = 80 + pitch * k, py = y;
    }

    window.Fill(0x008080);
    for (int y = 0; y < 400; ++y)
      std::copy_n(&chart.px[std::size_t(y) * 700], 700, &window.px[std::size_t(y + 104) * 704 + 2]);
    KeyInto(window, gauss, 2, 104);
    KeyInto(window, poissonPic, 2, 104);
    KeyInto(window, panel4, 536, 368);
    KeyInto(window, panel5, 536, 264);
    benchmark::DoNotOptimize(window.px.data());
  }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  app.Initialize();
  CreateProgramWindows(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
