#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Unit1/Unit1.h"
#include "app/CommandLine.h"
#include "app/Identity.h"
#include "app/Settings.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"
#include "vcl/Startup.h"

int main(int argc, char** argv) {
  // Two malloc arenas: the main thread's and one for the few others (the font
  // configuration's reader, the chart's first labels, the icon's reader, Qt's X
  // event queue and D-Bus). An arena for each thread keeps resident what its
  // thread freed; one for all makes the threads beside the start wait for it.
  mallopt(M_ARENA_MAX, 2);
  // Read before the application object exists: help and version need no
  // display, the scale and the platform must be in place before it.
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.kind) {
    case CommandLine::Help:
    case CommandLine::Version:
    case CommandLine::Answer:
      std::fputs(line.text.c_str(), stdout);
      return 0;
    case CommandLine::Error:
      std::fputs(line.text.c_str(), stderr);
      return 2;
    case CommandLine::Start:
      break;
  }
  InstallQtMessageFilter(argv[0]);
  const StartState& state = line.state;
  if (state.scale > 0) setenv("QT_SCALE_FACTOR", std::to_string(state.scale).c_str(), 1);
  if (!state.exportFile.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  if (!PrepareWindowSystem(argv[0])) return 1;
  TApplication app(argc, argv);
  app.Initialize();
  AnnounceIdentity(ProgramIdentity());
  // An export shows no window: nothing would make the hidden ones later.
  TIniFile settings;
  if (state.reset) settings.EraseAll();
  // An export is what its command line says, whatever a user or a school set.
  const bool shown = state.exportFile.empty();
  if (shown && !settings.Problem().empty())
    std::fputs(("binomial: " + settings.Problem() + "\n").c_str(), stderr);
  CreateProgramWindows(app, shown);
  if (shown) ApplySettings(*Form1, settings);
  ApplyStartState(*Form1, state);
  if (shown) {
    const int status = app.Run();
    StoreSettings(*Form1, settings);
    settings.UpdateFile();
    return status;
  }
  const std::string message = Form1->SaveChart(state.exportFile);
  if (message.empty()) return 0;
  std::fputs(("binomial: " + message + "\n").c_str(), stderr);
  return 1;
}
