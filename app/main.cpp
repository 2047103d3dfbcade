#include <linux/close_range.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Unit1/Unit1.h"
#include "Unit9/Unit9.h"
#include "app/CommandLine.h"
#include "app/ProgramIdentity.h"
#include "app/Settings.h"
#include "app/Stapel.h"
#include "app/Windows.h"
#include "app/Zoom.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"
#include "vcl/Startup.h"
#include "vcl/Translations.h"
#include "vcl/core/Translate.h"

namespace {

// The largest factor at which the main window, as made at `current`, fits the
// available area of its screen; 0 if not even 1 does. `said` is then the line
// for stderr.
int LargestScale(const TForm& main, int current, std::string& said) {
  const QSize outer = main.OuterSize();
  const QScreen* screen =
      QGuiApplication::screenAt(QRect(QPoint(main.WindowLeft(), main.WindowTop()), outer).center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return current;
  const QSize area = screen->availableGeometry().size() * current;
  said = "binomial: " +
         Fill(Texts::Tr("Das Hauptfenster (%1 × %2 Pixel) passt auch in Originalgröße nicht ganz "
                        "auf den Bildschirm (frei sind %3 × %4)."),
              {std::to_string(outer.width()), std::to_string(outer.height()),
               std::to_string(area.width()), std::to_string(area.height())}) +
         "\n";
  return FittingScale({area.width(), area.height()}, {outer.width(), outer.height()});
}

// This process becomes a new start of the program with `arguments`. Returns
// only when that failed, with the German line for stderr.
std::string StartAnew(const char* program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Nothing of this run's connections lives on in the next: the X server
  // must see this run's windows go.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  execv("/proc/self/exe", argv.data());
  return "binomial: " +
         Fill(Texts::Tr("Das Programm ließ sich nicht neu starten: %1."), {std::strerror(errno)}) +
         "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Two malloc arenas: the main thread's and one for the few others (the font
  // configuration's reader, the chart's first labels, the icon's reader, Qt's X
  // event queue and D-Bus). An arena for each thread keeps resident what its
  // thread freed; one for all makes the threads beside the start wait for it.
  mallopt(M_ARENA_MAX, 2);
  // Read before the application object exists: help and version need no
  // display, the scale and the platform must be in place before it.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The language first, so that the help and the command line's errors speak it.
  const std::string asked = AskedLanguage(arguments);
  LoadProgramCatalogue(asked.empty() ? SystemProgramLanguage() : QString::fromStdString(asked));
  const CommandLine line = ParseCommandLine(arguments);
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
  // An export is what its command line says, whatever a user or a school set.
  const StartState& state = line.state;
  const bool writes = !state.exportFile.empty() || !state.stapel.empty();
  const bool shown = !writes;
  if (writes) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The display's answer takes longest before the application object: it
  // begins now, beside the settings.
  BeginWindowSystemProbe();
  InstallQtMessageFilter(argv[0]);
  // Handed over by a run before that started this one anew at another factor.
  const char* reopen = std::getenv("BINOMIAL_FENSTER");
  const std::string windows = reopen ? reopen : "";
  unsetenv("BINOMIAL_FENSTER");
  // The settings' file is found by the program's names; the factor in it must
  // be in place before the application object.
  AnnounceIdentity(ProgramIdentity());
  TIniFile settings;
  if (state.reset) settings.EraseAll();
  ScaleSetting scale{state.scale, state.scaleAuto};
  if (shown && !scale.factor && !scale.automatic) scale = ReadScale(settings);
  if (!shown) scale.automatic = false;
  if (scale.automatic)
    unsetenv("QT_SCALE_FACTOR");  // measured at 1 first
  else if (scale.factor > 0)
    setenv("QT_SCALE_FACTOR", std::to_string(scale.factor).c_str(), 1);

  if (!PrepareWindowSystem(argv[0])) return 1;
  TApplication app(argc, argv);
  app.Initialize();
  AnnounceIdentity(ProgramIdentity());
  if (shown && !settings.Problem().empty())
    std::fputs(("binomial: " + settings.Problem() + "\n").c_str(), stderr);
  // An export shows no window: nothing would make the hidden ones later.
  CreateProgramWindows(app, shown);
  if (!state.stapel.empty()) return RunStapel(app, state);
  if (shown) {
    const int current = scale.factor > 0 ? scale.factor : 1;
    std::string said;
    const int largest = LargestScale(*Form1, current, said);
    if (scale.automatic && largest > 1) {
      // Before any window shows: the same start at the factor found.
      std::vector<std::string> again(argv + 1, argv + argc);
      for (std::size_t i = 0; i < again.size(); ++i)
        if (again[i] == "--vergroessern")
          again.erase(again.begin() + long(i), again.begin() + long(i) + 2);
      again.insert(again.end(), {"--vergroessern", std::to_string(largest)});
      const std::string failure = StartAnew(argv[0], again);
      std::fputs(failure.c_str(), stderr);
      return 1;
    }
    if (scale.automatic && largest == 0) std::fputs(said.c_str(), stderr);
    Form1->SetzeVergroesserung(current, std::max(largest, 1));
    int restartAt = 0;
    Form1->OnVergroesserung = [&restartAt](int factor) {
      restartAt = factor;
      // Not quit(): that closes the windows, whose state is still to be read.
      QCoreApplication::exit(0);
    };
    ApplySettings(*Form1, settings);
    ApplyStartState(*Form1, state);
    ReopenWindows(*Form1, windows);
    const int status = app.Run();
    StoreSettings(*Form1, settings);
    if (restartAt) {
      StoreScale(settings, restartAt);
      settings.UpdateFile();
      std::vector<std::string> again = StateArguments(*Form1);
      again.insert(again.end(), {"--vergroessern", std::to_string(restartAt)});
      setenv("BINOMIAL_FENSTER", OpenWindows(*Form1).c_str(), 1);
      const std::string failure = StartAnew(argv[0], again);
      std::fputs(failure.c_str(), stderr);
      return 1;
    }
    settings.UpdateFile();
    return status;
  }
  ApplyStartState(*Form1, state);
  const std::string message = state.oc ? Form1->OCFenster()->Speichern(state.exportFile)
                                       : Form1->SaveChart(state.exportFile);
  if (message.empty()) return 0;
  std::fputs(("binomial: " + message + "\n").c_str(), stderr);
  return 1;
}
