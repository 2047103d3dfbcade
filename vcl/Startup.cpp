/*
 * Finds out before Qt starts whether X11 or Wayland can be used, and reports problems on stderr.
 * The environment and the probe results are gathered into one facts structure; a function that
 * does no probing turns it into a platform name or an error text, and the caller writes that name
 * to QT_QPA_PLATFORM or prints the error. The X11 connection may be started early on a detached
 * thread, whose result is collected later through a shared, mutex-guarded record. A message
 * handler drops or rewords two of Qt's own lines, and a separate check warns once about a missing
 * font.
 */
#include "Startup.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "gfx/QtBridge.h"
#include "vcl/core/Translate.h"

namespace {

// An unset variable and an empty one look the same to callers; the null test matters because a
// std::string must not be built from a null pointer.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string& ProgramName() {
  static std::string name = "binomial";
  return name;
}

enum class X11 { Reachable, Unreachable, Silent };

struct X11Probe {
  std::mutex mutex;
  std::condition_variable done;
  // Empty until the thread has finished, so "no answer yet" stays distinct from "not reachable".
  std::optional<bool> reachable;
};

// A server that takes the connection but never answers (a hung one, a dead
// tunnel) would hold xcb_connect for ever: it runs beside, for a limited time.
std::shared_ptr<X11Probe> StartX11Probe() {
  const auto probe = std::make_shared<X11Probe>();
  // The lambda holds its own reference to the probe: the waiter may give up and let go of it while
  // this detached thread still hangs in xcb_connect.
  std::thread([probe] {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and a
    // failed connection still needs the disconnect below.
    const bool ok = c && !xcb_connection_has_error(c);
    if (c) xcb_disconnect(c);
    // Taken only after the connection attempt, so a hanging server never keeps the waiter from the
    // mutex.
    const std::lock_guard lock(probe->mutex);
    probe->reachable = ok;
    probe->done.notify_one();
  }).detach();
  return probe;
}

std::shared_ptr<X11Probe>& BegunX11Probe() {
  static std::shared_ptr<X11Probe> probe;
  return probe;
}

// Whether Qt's platform is left to the choice (the probes are for it).
bool PlatformChosen(const std::string& platform) {
  // With start position 0, rfind yields 0 only for a prefix: "wayland-egl" gives false,
  // "offscreen" gives npos and so true.
  return !platform.empty() && platform != "xcb" && platform.rfind("wayland", 0);
}

X11 ProbeX11() {
  if (Env("DISPLAY").empty()) return X11::Unreachable;
  // Takes over the probe begun earlier, if there is one, and empties the slot, so that a further
  // call would connect afresh.
  std::shared_ptr<X11Probe> probe = std::exchange(BegunX11Probe(), nullptr);
  if (!probe) probe = StartX11Probe();
  std::unique_lock lock(probe->mutex);
  // The predicate also covers a thread that finished before the wait began, whose notification
  // nobody heard. The time counts from here, not from the start of the probe.
  if (!probe->done.wait_for(lock, std::chrono::seconds(kX11AnswerSeconds),
                            [&] { return probe->reachable.has_value(); }))
    return X11::Silent;
  return *probe->reachable ? X11::Reachable : X11::Unreachable;
}

QtMessageHandler qtHandler = nullptr;

void FilterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (text.startsWith(QLatin1String("The X11 connection broke"))) {
    // Qt ends the program with status 1 right after this line.
    std::fprintf(
        stderr, "%s\n",
        Fill(Texts::Tr("%1: Die Verbindung zum X-Server ist abgebrochen; das Programm endet."),
             {ProgramName()})
            .c_str());
    return;
  }
  qtHandler(type, context, text);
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
  // The path must leave room for its terminating zero, which the zeroed structure supplies; a
  // longer one counts as unreachable rather than being cut.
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
  // For "wayland" this matches every file that begins with libqwayland, such as libqwayland-egl.so
  // or libqwayland-generic.so.
  const QString prefix = QStringLiteral("libq") + QLatin1String(plugin);
  for (const QString& d : dirs)
    for (const QString& name : QDir(d).entryList(QDir::Files))
      if (name.startsWith(prefix) && name.endsWith(QLatin1String(".so"))) return true;
  return false;
}

// An explicit platform outweighs the session type: "xcb" gives false even in a Wayland session.
// With no platform and no helpful session type, WAYLAND_DISPLAY counts only while DISPLAY is
// empty.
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
    // For example, platform "wayland" without the plugin but with a reachable X server is replaced
    // by "xcb".
    if (f.x11Reachable) return {"xcb", {}};
    if (!f.waylandPlugin)
      return {
          {},
          Texts::Tr(
              "Für Wayland fehlt Qts Wayland-Plugin (Paket qt6-wayland); unter XWayland startet "
              "das Programm auch mit QT_QPA_PLATFORM=xcb.")};
    return {{}, Texts::Tr("Kein Bildschirm gefunden: weder Wayland noch X11 ist erreichbar.")};
  }
  if (f.x11Reachable) return {};
  // Only with no platform set: an explicit "xcb" is not overridden and goes on to the errors
  // below.
  if (f.platform.empty() && f.waylandPlugin && f.waylandReachable) return {"wayland", {}};
  if (f.display.empty())
    return {{}, Texts::Tr("Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt.")};
  if (f.x11Silent)
    return {{},
            Fill(Texts::Tr("Kein Bildschirm gefunden: der X-Server %1 antwortet nicht (%2 Sekunden "
                           "gewartet)."),
                 {f.display, std::to_string(kX11AnswerSeconds)})};
  return {{},
          Fill(Texts::Tr("Kein Bildschirm gefunden: der X-Server %1 ist nicht erreichbar."),
               {f.display})};
}

void InstallQtMessageFilter(const char* program) {
  const char* base = std::strrchr(program, '/');
  ProgramName() = base ? base + 1 : program;
  // The previous handler is kept because FilterQtMessage passes on to it every line it does not
  // treat itself.
  qtHandler = qInstallMessageHandler(FilterQtMessage);
}

void BeginWindowSystemProbe() {
  // A second call leaves a probe that is already waiting as it is.
  if (!PlatformChosen(Env("QT_QPA_PLATFORM")) && !Env("DISPLAY").empty() && !BegunX11Probe())
    BegunX11Probe() = StartX11Probe();
}

bool PrepareWindowSystem(const char* program) {
  WindowSystemFacts f{Env("QT_QPA_PLATFORM"), Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"),
                      Env("DISPLAY")};
  // Only what the choice can use is probed: a connection costs a round trip.
  if (!PlatformChosen(f.platform)) {
    const X11 x11 = ProbeX11();
    f.x11Reachable = x11 == X11::Reachable;
    f.x11Silent = x11 == X11::Silent;
    // Outside a Wayland session a reachable X server decides alone.
    if (!f.x11Reachable || WaylandSession(f)) {
      f.waylandPlugin = PlatformPluginInstalled("wayland");
      // Without the plugin the socket is not tried, since Qt could not use it; waylandReachable
      // then stays false whatever the compositor does.
      f.waylandReachable = f.waylandPlugin && WaylandReachable();
    }
  }
  const WindowSystemChoice choice = ChooseWindowSystem(f);
  if (!choice.error.empty()) {
    const char* base = std::strrchr(program, '/');
    std::fprintf(stderr, "%s: %s\n", base ? base + 1 : program, choice.error.c_str());
    return false;
  }
  // Overwrites an existing value, and must happen before the application object is made, because
  // Qt reads the variable then.
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  return true;
}

void CheckWindowFonts() {
  static bool said = false;
  // The generic family name is taken as the sign that the wanted face is missing; the flag is set
  // only once a warning is really due.
  if (said || WindowFaceFamily() != QLatin1String("sans-serif")) return;
  said = true;
  // Without any font there is no sans-serif to fall back on either (the
  // database still lists fontconfig's aliases, but they resolve to nothing).
  const std::string instead =
      QFontInfo(QFont(QStringLiteral("sans-serif"))).family().isEmpty()
          ? Texts::Tr("es ist gar keine Schrift installiert, die Texte bleiben leer")
          : Texts::Tr("die Texte erscheinen in der serifenlosen Schrift des Systems");
  const std::string line = Fill(
      Texts::Tr("%1: Die Schrift Liberation Sans ist nicht installiert (Paket fonts-liberation2); "
                "%2."),
      {QCoreApplication::applicationName().toStdString(), instead});
  // Converted from UTF-8 to the locale's encoding, so that umlauts also come out right on a
  // terminal that does not use UTF-8.
  std::fprintf(stderr, "%s\n", QString::fromStdString(line).toLocal8Bit().constData());
}
