#pragma once
// What the program checks before and at its start, so that a missing display,
// platform plugin or font is named in one line instead of an abort or empty boxes.
#include <string>

// Before the application object exists: finds a window system Qt can load. Where
// the session is Wayland but only X11 can be reached, it chooses X11. When none
// can be used it writes one German line to stderr and returns false; the
// program then ends with status 1.
bool PrepareWindowSystem(const char* program);
// Starts PrepareWindowSystem's connection to the X server ahead, beside
// what comes before it (the settings); the platform must be set already.
void BeginWindowSystemProbe();

// Before anything of Qt runs: Qt's own lines that would only confuse the user
// are not shown (a runtime folder Qt makes itself), and the one that ends the
// program when the X server goes away is said in German. Every other line of
// Qt's goes on as before.
void InstallQtMessageFilter(const char* program);

// How long the X server may take to answer the connection.
constexpr int kX11AnswerSeconds = 5;

// What the choice depends on: the environment and what could be reached.
struct WindowSystemFacts {
  std::string platform;        // QT_QPA_PLATFORM
  std::string sessionType;     // XDG_SESSION_TYPE
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string display;         // DISPLAY
  bool waylandPlugin = false, waylandReachable = false, x11Reachable = false;
  bool x11Silent = false;  // it took the connection, but gave no answer in time
};
struct WindowSystemChoice {
  std::string platform;  // to set as QT_QPA_PLATFORM; empty: as it is
  std::string error;     // the line for stderr; empty: the program goes on
};
WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts);

// With the application object: says once on stderr when the windows' face is not
// installed, and what the texts use instead: the system's sans-serif, or
// nothing where there is no font at all.
void CheckWindowFonts();
