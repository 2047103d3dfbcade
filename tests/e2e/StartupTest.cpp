// The built program started where it cannot show a window, or without its font:
// one line on stderr that says why, and no abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Calculator.h"
#include "XDriver.h"

namespace {

using namespace std::chrono_literals;

// Starts the program as a child process in a changed environment and checks what it writes to
// stderr and how it ends. RunProgram does the fork, collects stderr through a pipe and returns an
// Outcome, which the tests compare with the expected German text and status. An environment is a
// list applied in order, so entries that remove variables come first and With appends the settings
// of a case behind them. Where the program should keep running, the time limit ends it, and exited
// being false is then the good result. The Wayland test with a reachable X11 uses Process instead
// and looks for the window.
struct Outcome {
  // True also when a signal not sent by RunProgram ended the program; false once RunProgram has
  // sent SIGKILL.
  bool exited = false;
  int status = -1;  // exit status, -1 after a signal
  std::string err;
};

// Runs the program with the environment changed by `env` ("NAME=value", or
// "NAME" to remove it) until it ends or `until` is seen on stderr, then ends it.
Outcome RunProgram(const std::vector<std::string>& env, const std::string& until = {},
                   std::chrono::milliseconds timeout = 10s) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    // Split at the first '=', so a value may hold more of them: "DISPLAY=:4711" sets DISPLAY to
    // ":4711", a bare "DISPLAY" unsets it.
    for (const std::string& e : env) {
      const auto eq = e.find('=');
      if (eq == std::string::npos)
        unsetenv(e.c_str());
      else
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    execl(BINOMIAL_EXE, BINOMIAL_EXE, static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the exit handlers and stdio buffers the child
    // copied from the test process.
    _exit(127);
  }
  close(fds[1]);
  // With an empty pipe read returns -1 at once instead of blocking, so the loop gets on to waitpid
  // and the deadline.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  Outcome run;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool killed = false;
  while (true) {
    char buf[512];
    ssize_t got;
    while ((got = read(fds[0], buf, sizeof buf)) > 0) run.err.append(buf, std::size_t(got));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.exited = !killed;
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    // The empty `until` is tested first because find("") matches at position 0 and would kill the
    // program at once. After the kill the loop goes on until waitpid has reaped the child.
    if (!killed && ((!until.empty() && run.err.find(until) != std::string::npos) ||
                    std::chrono::steady_clock::now() > deadline)) {
      kill(pid, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(20ms);
  }
  close(fds[0]);
  return run;
}

// Bare names, so RunProgram removes all four, whatever session the tests run in.
const std::vector<std::string> kNoWindowSystem = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                                  "XDG_SESSION_TYPE", "DISPLAY"};

// Takes env by value, so the shared list stays as it is. The additions must come last: a "DISPLAY"
// after "DISPLAY=:4711" would unset it again.
std::vector<std::string> With(std::vector<std::string> env,
                              std::initializer_list<const char*> more) {
  env.insert(env.end(), more.begin(), more.end());
  return env;
}

// Counts newlines, so one line means one that is ended; text without a final newline counts as 0.
std::size_t Lines(const std::string& s) {
  return std::size_t(std::count(s.begin(), s.end(), '\n'));
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> env;
  const char* says;
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, OneLineAndStatus1) {
  const Outcome run = RunProgram(GetParam().env);
  ASSERT_TRUE(run.exited) << "it did not end by itself; stderr: " << run.err;
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.err), 1u) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  // The word comes from Qt's own message about a platform plugin that could not start.
  EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Startup, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"noDisplay", kNoWindowSystem, "DISPLAY ist nicht gesetzt"},
                      // A display number no server listens on.
                      NoDisplayCase{"deadXServer", With(kNoWindowSystem, {"DISPLAY=:4711"}),
                                    "X-Server :4711 ist nicht erreichbar"},
                      NoDisplayCase{"waylandSessionNothingReachable",
                                    With(kNoWindowSystem, {"XDG_SESSION_TYPE=wayland",
                                                           "WAYLAND_DISPLAY=binomial-test-none"}),
                                    "Kein Bildschirm gefunden"}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that takes the connection and never answers: a time limit, then the line.
TEST(Startup, SilentXServerIsNamedAfterATimeLimit) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  // The port stays 0, so bind picks a free one and getsockname reads it back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), size), 0);
  ASSERT_EQ(listen(listener, 4), 0);  // the kernel takes the connection; nobody reads it
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &size), 0);
  const int port = ntohs(addr.sin_port);
  ASSERT_GT(port, 6000) << "X's display n listens on port 6000 + n";
  // Port 45000, for example, gives display 39000.
  const std::string display = "127.0.0.1:" + std::to_string(port - 6000);
  std::vector<std::string> env = kNoWindowSystem;
  env.push_back("DISPLAY=" + display);
  const auto start = std::chrono::steady_clock::now();
  const Outcome run = RunProgram(env, "", 30s);
  const auto took = std::chrono::steady_clock::now() - start;
  // Open until the run is over; closed earlier, the connection would be refused rather than left
  // unanswered.
  close(listener);
  ASSERT_TRUE(run.exited) << "it waited for ever; stderr: " << run.err;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "binomial: Kein Bildschirm gefunden: der X-Server " + display +
                         " antwortet nicht (5 Sekunden gewartet).\n");
  EXPECT_LT(took, 15s);
}

// The X server dies under the running program: one German line, status 1.
TEST(Startup, XServerThatDiesIsNamedInGerman) {
  auto server = std::make_unique<XServer>();
  const std::string name = server->Name();
  // RunProgram blocks until the program ends, so a second thread has to end the server meanwhile.
  std::thread killer([&] {
    {
      XClient x(name);  // gone before its server is
      WaitFor([&] { return x.FindWindow(kMainTitle) != 0; }, 20s);
    }
    std::this_thread::sleep_for(300ms);
    server.reset();
  });
  std::vector<std::string> env = kNoWindowSystem;
  env.push_back("DISPLAY=" + name);
  env.push_back("XDG_RUNTIME_DIR");
  const Outcome run = RunProgram(env, "", 40s);
  // Joined before the first ASSERT, which may return: destroying a joinable thread terminates the
  // test process.
  killer.join();
  ASSERT_TRUE(run.exited) << run.err;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "binomial: Die Verbindung zum X-Server ist abgebrochen; das Programm endet.\n");
}

// A Wayland session without a compositor, X11 reachable (XWayland): the windows open on X11.
TEST(Startup, WaylandSessionWithX11OpensOnX11) {
  XServer server;
  XClient x(server.Name());
  Process program(BINOMIAL_EXE, server.Name(), {},
                  {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=binomial-test-none"});
  EXPECT_TRUE(WaitFor([&] { return x.FindWindow(kMainTitle) != 0; }, 20s))
      << "the main window did not appear on X11";
}

// Without Liberation Sans: one line naming the package, and the program goes on.
TEST(Startup, MissingFontIsNamedOnce) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("binomial-fonts-" + std::to_string(getpid()));
  // Stays empty, so fontconfig finds no font at all through this configuration.
  std::filesystem::create_directories(dir / "fonts");
  {
    std::ofstream conf(dir / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
            "<fontconfig><dir>"
         << (dir / "fonts").string() << "</dir><cachedir>" << (dir / "cache").string()
         << "</cachedir></fontconfig>\n";
  }
  const std::string marker = "fonts-liberation2";
  // The program is expected to outlast the 4 seconds and be killed.
  const Outcome run = RunProgram(
      {"QT_QPA_PLATFORM=offscreen", "FONTCONFIG_FILE=" + (dir / "fonts.conf").string()}, "", 4s);
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(run.exited) << "the program ended: " << run.err;
  std::size_t count = 0;
  for (std::size_t at = run.err.find(marker); at != std::string::npos;
       at = run.err.find(marker, at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << run.err;
  EXPECT_NE(run.err.find("es ist gar keine Schrift installiert, die Texte bleiben leer."),
            std::string::npos)
      << "no sans-serif to fall back on: " << run.err;

  // The counter-check with the machine's own fonts: the package must not be named, which needs
  // Liberation Sans installed here.
  const Outcome installed = RunProgram({"QT_QPA_PLATFORM=offscreen"}, "", 3s);
  EXPECT_FALSE(installed.exited) << installed.err;
  EXPECT_EQ(installed.err.find(marker), std::string::npos) << installed.err;
}

}  // namespace
