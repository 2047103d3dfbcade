// The main of the benchmarks that drive the real windows: the program's four
// windows offscreen (unless a platform is chosen), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "app/Windows.h"
#include "vcl/Application.h"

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
