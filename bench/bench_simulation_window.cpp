// A continuous simulation beside the main window at its heaviest state: one
// frame of the run (its runs, the chart with their squares, the plot, both
// windows painted) must stay well inside a frame of 33 ms, and a step of the p
// scroll bar with the simulation shown inside the same.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>

#include "Unit1/Unit1.h"
#include "Unit7/Unit7.h"
#include "WindowsBench.h"
#include "vcl/Timer.h"

namespace {

TForm7& ShownSimulation() {
  HeaviestState();
  Form1->ZeigeSimulation();
  TForm7& s = *Form1->SimulationsFenster();
  s.Edit1->SetText("1000000");
  return s;
}

// Frames late in a run, where each adds its most trials and the plot walks the
// most runs: from 500 000 runs on, begun again before 10^6.
void BM_Frame(benchmark::State& state) {
  TForm7& s = ShownSimulation();
  QImage main(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  QImage sim(s.ClientWidth(), s.ClientHeight(), QImage::Format_RGB32);
  s.BitBtn7->Click();
  s.Schritt(500000);
  s.BitBtn5->Click();
  double trials = 0;
  for (auto _ : state) {
    if (s.Lauf().Durchgaenge() > 900000) {
      state.PauseTiming();
      s.BitBtn7->Click();
      s.Schritt(500000);
      if (!s.Laeuft()) s.BitBtn5->Click();
      state.ResumeTiming();
    }
    const std::uint64_t before = s.Lauf().Versuche();
    s.Timer1->Tick();
    trials += static_cast<double>(s.Lauf().Versuche() - before);
    Form1->PaintGraphics(main);
    s.PaintGraphics(sim);
    benchmark::DoNotOptimize(main.constBits());
    benchmark::DoNotOptimize(sim.constBits());
  }
  s.BitBtn6->Click();
  state.counters["trials/frame"] = trials / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The p scroll bar with the simulation shown: each step begins its runs anew.
void BM_ChangeOfP_WithSimulation(benchmark::State& state) {
  TForm7& s = ShownSimulation();
  QImage main(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  int position = 50;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    Form1->ScrollBar3->SetPosition(position);
    s.Schritt(1000);
    Form1->PaintGraphics(main);
    benchmark::DoNotOptimize(main.constBits());
  }
}
BENCHMARK(BM_ChangeOfP_WithSimulation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
