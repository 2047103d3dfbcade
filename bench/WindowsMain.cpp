// The main of the benchmarks that drive the real windows: the program's four
// windows offscreen (unless a platform is chosen), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "Unit1/Unit1.h"
#include "WindowsBench.h"
#include "app/Windows.h"
#include "vcl/Application.h"

void HeaviestState(int n) {
  Form1->Show();
  Form1->ScrollBar1->SetPosition(n);
  Form1->ScrollBar2->SetPosition(kHeaviestYScale);
  Form1->ScrollBar5->SetPosition(n);
  Form1->ScrollBar4->SetPosition(0);
  if (Form1->BitBtn3->Visible()) Form1->BitBtn3->Click();
  if (Form1->BitBtn5->Visible()) Form1->BitBtn5->Click();
}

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
