#include "Startup.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QtBridge.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool X11Reachable() {
  if (Env("DISPLAY").empty()) return false;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  const bool ok = c && !xcb_connection_has_error(c);
  if (c) xcb_disconnect(c);
  return ok;
}

bool WaylandReachable() {
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  std::string path = name;
  if (name.front() != '/') {
    const std::string dir = Env("XDG_RUNTIME_DIR");
    if (dir.empty()) return false;
    path = dir + "/" + name;
  }
  sockaddr_un addr{};
  if (path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

// Where Qt looks for its platform plugins: its own variable first. The names
// are compared by hand: a wildcard filter would compile a regular expression
// and map its library for the whole run.
bool PlatformPluginInstalled(const char* plugin) {
  QStringList dirs;
  const std::string own = Env("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!own.empty()) dirs << QString::fromStdString(own);
  dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  const QString prefix = QStringLiteral("libq") + QLatin1String(plugin);
  for (const QString& d : dirs)
    for (const QString& name : QDir(d).entryList(QDir::Files))
      if (name.startsWith(prefix) && name.endsWith(QLatin1String(".so"))) return true;
  return false;
}

bool WaylandSession(const WindowSystemFacts& f) {
  return f.platform.rfind("wayland", 0) == 0 ||
         (f.platform.empty() &&
          (f.sessionType == "wayland" || (!f.waylandDisplay.empty() && f.display.empty())));
}

}  // namespace

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& f) {
  const bool waylandChosen = f.platform.rfind("wayland", 0) == 0;
  // Any other platform (offscreen, vnc, ...) is the user's own choice.
  if (!f.platform.empty() && f.platform != "xcb" && !waylandChosen) return {};
  if (WaylandSession(f)) {
    if (f.waylandPlugin && f.waylandReachable) return {};
    if (f.x11Reachable) return {"xcb", {}};
    if (!f.waylandPlugin)
      return {{},
              "Für Wayland fehlt Qts Wayland-Plugin (Paket qt6-wayland); unter XWayland startet "
              "das Programm auch mit QT_QPA_PLATFORM=xcb."};
    return {{}, "Kein Bildschirm gefunden: weder Wayland noch X11 ist erreichbar."};
  }
  if (f.x11Reachable) return {};
  if (f.platform.empty() && f.waylandPlugin && f.waylandReachable) return {"wayland", {}};
  if (f.display.empty()) return {{}, "Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt."};
  return {{}, "Kein Bildschirm gefunden: der X-Server " + f.display + " ist nicht erreichbar."};
}

bool PrepareWindowSystem(const char* program) {
  WindowSystemFacts f{Env("QT_QPA_PLATFORM"), Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"),
                      Env("DISPLAY")};
  // Only what the choice can use is probed: a connection costs a round trip.
  const bool own = !f.platform.empty() && f.platform != "xcb" && f.platform.rfind("wayland", 0);
  if (!own) {
    f.x11Reachable = X11Reachable();
    // Outside a Wayland session a reachable X server decides alone.
    if (!f.x11Reachable || WaylandSession(f)) {
      f.waylandPlugin = PlatformPluginInstalled("wayland");
      f.waylandReachable = f.waylandPlugin && WaylandReachable();
    }
  }
  const WindowSystemChoice choice = ChooseWindowSystem(f);
  if (!choice.error.empty()) {
    const char* base = std::strrchr(program, '/');
    std::fprintf(stderr, "%s: %s\n", base ? base + 1 : program, choice.error.c_str());
    return false;
  }
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  return true;
}

const QString& WindowFaceFamily() {
  static const QString wanted = QStringLiteral("Liberation Sans");
  // The font database needs the application object; before it, fonts are only named.
  if (!QGuiApplication::instance()) return wanted;
  static const QString family =
      QFontDatabase::families().contains(wanted) ? wanted : QStringLiteral("sans-serif");
  return family;
}

void CheckWindowFonts() {
  static bool said = false;
  if (said || WindowFaceFamily() != QLatin1String("sans-serif")) return;
  said = true;
  std::fprintf(
      stderr,
      "%s: Die Schrift Liberation Sans ist nicht installiert (Paket fonts-liberation2); die "
      "Texte erscheinen in der serifenlosen Schrift des Systems.\n",
      QCoreApplication::applicationName().toLocal8Bit().constData());
}
