// The program's whole factor under a real X server: --vergroessern auto takes
// the largest that fits the screen (and says when not even 1 does); Ctrl++,
// Ctrl+- and Ctrl+0 start the program anew at another factor in the state it
// showed, and the next start takes the factor again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "XDriver.h"

namespace {

using namespace std::chrono_literals;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";
constexpr Rgb kTeal{0, 128, 128};

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Size& s) {
  return out << s.width << " x " << s.height;
}

// The main window once it is mapped and painted (a window larger than the
// screen cannot be read back: once it is mapped); its size.
Size MainWindowSize(XClient& x, unsigned long* found = nullptr, bool painted = true) {
  unsigned long main = 0;
  Size s;
  const bool there = WaitFor(
      [&] {
        main = x.FindWindow(kMainTitle);
        return main && x.SizeOf(main, s.width, s.height) &&
               (!painted ? x.IsMapped(main) : ClientTop(x, main, kTeal) > 0);
      },
      20s);
  if (found) *found = there ? main : 0;
  return there ? s : Size{};
}

// Waits until the main window has this size (a new start of the program).
bool Becomes(XClient& x, Size wanted, unsigned long& main) {
  return WaitFor(
      [&] {
        Size s;
        main = x.FindWindow(kMainTitle);
        return main && x.SizeOf(main, s.width, s.height) && s == wanted &&
               ClientTop(x, main, kTeal) > 0;
      },
      20s);
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of the test's own for the settings of several starts.
struct Folder {
  Folder() {
    std::string name = (std::filesystem::temp_directory_path() / "zoom-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp");
    path = name;
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string SettingsText() const {
    for (const auto& e : std::filesystem::recursive_directory_iterator(path))
      if (e.path().filename() == "binomial.conf") return Read(e.path());
    return {};
  }
  std::filesystem::path path;
};

TEST(Zoom, AutoTakesTheLargestFactorThatFitsTheScreen) {
  Size plain, fullHd, wqhd;
  {
    XServer server(1920, 1080);
    XClient x(server.Name());
    Process program(BINOMIAL_EXE, server.Name());
    plain = MainWindowSize(x);
  }
  {
    XServer server(1920, 1080);
    XClient x(server.Name());
    Process program(BINOMIAL_EXE, server.Name(), {"--vergroessern", "auto"});
    fullHd = MainWindowSize(x);
  }
  {
    XServer server(2560, 1440);
    XClient x(server.Name());
    Process program(BINOMIAL_EXE, server.Name(), {"--vergroessern", "auto"});
    wqhd = MainWindowSize(x);
  }
  ASSERT_GT(plain.width, 0);
  EXPECT_EQ(fullHd, plain) << "factor 1 on 1920 x 1080";
  EXPECT_EQ(wqhd, (Size{2 * plain.width, 2 * plain.height})) << "factor 2 on 2560 x 1440";

  // Where not even factor 1 fits, the program says so and starts all the same.
  Folder folder;
  const std::filesystem::path said = folder.path / "stderr";
  XServer server(640, 480);
  XClient x(server.Name());
  Process program(
      "/bin/sh", server.Name(),
      {"-c", std::string("exec ") + BINOMIAL_EXE + " --vergroessern auto 2>" + said.string()});
  EXPECT_EQ(MainWindowSize(x, nullptr, false), plain);
  EXPECT_NE(Read(said).find("passt auch in Originalgröße nicht ganz auf den Bildschirm"),
            std::string::npos)
      << Read(said);
}

TEST(Zoom, KeysStartTheProgramAnewAtAnotherFactorInTheStateItShowed) {
  Folder folder;
  const std::string config = "XDG_CONFIG_HOME=" + folder.path.string();
  const std::vector<std::string> state = {"-n",        "50",    "-p",     "0,3",      "--gauss",
                                          "--bereich", "10-20", "--hell", "--tabelle"};
  XServer server(2560, 1440);
  XClient x(server.Name());
  Process program(BINOMIAL_EXE, server.Name(), state, {config});
  unsigned long main = 0;
  const Size one = MainWindowSize(x, &main);
  ASSERT_GT(one.width, 0);
  const Size two{2 * one.width, 2 * one.height};

  // The calculator, open before, opens again.
  x.Click(main, 360, ClientTop(x, main, kTeal) + 84);
  const std::string calculator = "Binomialverteilung - Berechnungen";
  ASSERT_TRUE(WaitFor([&] { return x.FindWindow(calculator) != 0; }));
  x.Focus(main);
  std::this_thread::sleep_for(300ms);
  x.ControlKey("KP_Add");
  ASSERT_TRUE(Becomes(x, two, main)) << "Ctrl++ made no window of twice the size";
  EXPECT_TRUE(WaitFor([&] {
    int w = 0, h = 0;
    for (const unsigned long c : x.FindWindows(calculator))
      if (x.SizeOf(c, w, h) && w > 800) return true;
    return false;
  })) << "no calculator at twice its size";
  EXPECT_FALSE(program.Wait(0ms).exited) << "the same process goes on";
  EXPECT_TRUE(WaitFor([&] { return x.FindWindow("Wertetabelle") != 0; })) << "no value table";
  EXPECT_NE(folder.SettingsText().find("Vergroesserung=2"), std::string::npos)
      << folder.SettingsText();
  // The chart as a start at factor 2 in that state shows it.
  const int top = ClientTop(x, main, kTeal);
  const std::vector<std::uint32_t> zoomed = x.Grab(main).Area(4, top + 208, 1400, 800);
  {
    XServer other(2560, 1440);
    XClient y(other.Name());
    std::vector<std::string> direct = state;
    direct.insert(direct.end(), {"--vergroessern", "2"});
    Process reference(BINOMIAL_EXE, other.Name(), direct);
    unsigned long w = 0;
    ASSERT_EQ(MainWindowSize(y, &w), two);
    const int t = ClientTop(y, w, kTeal);
    ASSERT_EQ(t, top);
    EXPECT_TRUE(zoomed == y.Grab(w).Area(4, t + 208, 1400, 800)) << "another chart after Ctrl++";
  }

  // The factor stays for the next start; Ctrl+0 brings back factor 1.
  x.Close(main);
  ASSERT_TRUE(program.Wait(10s).exited);
  Process next(BINOMIAL_EXE, server.Name(), {}, {config});
  EXPECT_EQ(MainWindowSize(x, &main), two) << "the factor was not taken again";
  x.Focus(main);
  std::this_thread::sleep_for(300ms);
  x.ControlKey("0");
  ASSERT_TRUE(Becomes(x, one, main)) << "Ctrl+0 gave no window of factor 1";
  EXPECT_NE(folder.SettingsText().find("Vergroesserung=1"), std::string::npos)
      << folder.SettingsText();
  x.Focus(main);
  std::this_thread::sleep_for(300ms);
  x.ControlKey("minus");
  std::this_thread::sleep_for(1s);
  Size now;
  ASSERT_TRUE(x.SizeOf(x.FindWindow(kMainTitle), now.width, now.height));
  EXPECT_EQ(now, one) << "Ctrl+- below factor 1";
  x.Close(x.FindWindow(kMainTitle));
  const ProcessResult end = next.Wait(10s);
  EXPECT_TRUE(end.exited && end.status == 0);
}

}  // namespace
