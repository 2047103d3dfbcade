// The built program in a real X server, operated with real input events.
#include <gtest/gtest.h>

#include <thread>

#include "XDriver.h"

namespace {

using namespace std::chrono_literals;

const std::string kMainTitle = "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                               std::string(35, ' ') + "R. Tellmar";
const std::string kCalculatorTitle = "Binomialverteilung - Berechnungen";

constexpr Rgb kBlack{0, 0, 0}, kYellow{255, 255, 0}, kAqua{0, 255, 255}, kRed{255, 0, 0},
    kLime{0, 255, 0}, kTeal{0, 128, 128};

// The chart picture lies at (2, 104) of the main window's client area, which
// lies under the menu bar.
Rgb Chart(const Snapshot& s, int x, int y) { return s.At(2 + x, 104 + y); }
bool ChartContains(const Snapshot& s, Rgb colour) { return s.Contains(2, 104, 700, 400, colour); }

TEST(EndToEnd, StartOperateAndClose) {
  XServer server;
  XClient x(server.Name());
  Process program(BINOMIAL_EXE, server.Name());

  unsigned long main = 0;
  ASSERT_TRUE(WaitFor([&] { return (main = x.FindWindow(kMainTitle)) != 0; }, 20s))
      << "the main window did not appear";
  const int top = ClientTop(x, main, kTeal);
  ASSERT_GT(top, 0) << "no menu bar above the client area";

  // The start chart of B(20; 0.5): black ground, yellow axis, aqua bar 10, bar 0 red but empty.
  ASSERT_TRUE(WaitFor([&] { return Chart(x.Grab(main).RowsFrom(top), 300, 380) == kYellow; }))
      << "the start chart was not painted";
  Snapshot start = x.Grab(main).RowsFrom(top);
  EXPECT_EQ(Chart(start, 300, 300), kBlack);
  EXPECT_EQ(Chart(start, 380, 300), kAqua);
  EXPECT_EQ(Chart(start, 370, 300), kBlack);  // bar 10 starts at column 374
  EXPECT_FALSE(ChartContains(start, kRed));
  EXPECT_FALSE(ChartContains(start, kLime));

  // Activation focuses "Einzelberechnung"; Tab goes on to the n scroll bar, Right raises n to 21.
  x.Focus(main);
  std::this_thread::sleep_for(200ms);
  x.Key("Tab");
  x.Key("Right");
  // n = 21: pitch 29, bar 10 now covers columns 364..375 and bar 11 393..404.
  EXPECT_TRUE(WaitFor([&] {
    Snapshot s = x.Grab(main).RowsFrom(top);
    return Chart(s, 380, 300) == kBlack && Chart(s, 370, 300) == kAqua &&
           Chart(s, 400, 300) == kAqua;
  })) << "the chart did not follow n";
  EXPECT_NE(x.Grab(main).RowsFrom(top).Area(80, 16, 41, 22), start.Area(80, 16, 41, 22))
      << "Edit1 did not change";

  // "Gauss-Verteilung ein" lays the lime curve over the chart, "Gauss-Verteilung aus" takes it
  // away.
  x.Click(main, 8 + 68, top + 72 + 12);
  EXPECT_TRUE(WaitFor([&] { return ChartContains(x.Grab(main).RowsFrom(top), kLime); }))
      << "no normal curve";
  x.Click(main, 8 + 68, top + 72 + 12);
  EXPECT_TRUE(WaitFor([&] { return !ChartContains(x.Grab(main).RowsFrom(top), kLime); }))
      << "curve not removed";

  // "Einzelberechnung" maps the calculator; a key press on its n scroll bar changes n and n!.
  x.Click(main, 304 + 56, top + 72 + 12);
  unsigned long calculator = 0;
  ASSERT_TRUE(WaitFor([&] { return (calculator = x.FindWindow(kCalculatorTitle)) != 0; }))
      << "the calculator window did not appear";
  std::this_thread::sleep_for(300ms);
  Snapshot before = x.Grab(calculator);
  x.Focus(calculator);
  std::this_thread::sleep_for(200ms);
  x.Key("Right");
  EXPECT_TRUE(WaitFor([&] {
    Snapshot s = x.Grab(calculator);
    return s.Area(48, 0, 49, 24) != before.Area(48, 0, 49, 24) &&
           s.Area(264, 0, 185, 24) != before.Area(264, 0, 185, 24);
  })) << "the calculator's n and n! fields did not change";

  // "Info" and "QUORVANTEL" open their windows too.
  x.Click(main, 424 + 16, top + 72 + 12);
  EXPECT_TRUE(WaitFor([&] { return x.FindWindow("Info") != 0; }))
      << "the Info window did not appear";
  x.Click(main, 8 + 52, top + 512 + 12);
  EXPECT_TRUE(WaitFor([&] { return x.FindWindow("QUORVANTEL") != 0; }))
      << "the about window did not appear";

  // Closing the main window ends the program, with the other three windows open.
  x.Close(main);
  ProcessResult result = program.Wait(10s);
  ASSERT_TRUE(result.exited) << "the program did not end when its main window was closed";
  EXPECT_EQ(result.status, 0);
}

// The projector start: the whole window twice as large, every pixel of the
// chart a 2 x 2 block, in the state the command line gave.
TEST(EndToEnd, ProjectorStartScalesEverythingAsBlocks) {
  XServer server(1920, 1440);  // the window is 1408 x 1106, placed at twice its stored position
  XClient x(server.Name());
  Process program(BINOMIAL_EXE, server.Name(), {"--vergroessern", "2", "--hell", "-n", "10"});

  unsigned long main = 0;
  ASSERT_TRUE(WaitFor([&] { return (main = x.FindWindow(kMainTitle)) != 0; }, 20s))
      << "the main window did not appear";
  const int top = ClientTop(x, main, kTeal);
  ASSERT_GT(top, 0) << "no menu bar above the client area";
  constexpr Rgb kWhite{255, 255, 255};
  // The axis of B(10; 0,5) lies on chart row 380 from column 68 on, black on white.
  const auto scaled = [](const Snapshot& s, int x, int y) {
    return s.At(2 * (2 + x), 2 * (104 + y));
  };
  // A window not yet painted is black too: the white ground below shows the chart.
  ASSERT_TRUE(WaitFor([&] {
    const Snapshot s = x.Grab(main).RowsFrom(top);
    return scaled(s, 300, 380) == kBlack && scaled(s, 300, 381) == kWhite;
  })) << "the light chart was not painted";
  const Snapshot s = x.Grab(main).RowsFrom(top);
  EXPECT_EQ(s.Width(), 2 * 704);
  EXPECT_EQ(s.Height(), 2 * 553);
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      EXPECT_EQ(s.At(2 * (2 + 300) + dx, 2 * (104 + 380) + dy), kBlack) << "the axis as a block";
      EXPECT_EQ(s.At(2 * (2 + 300) + dx, 2 * (104 + 381) + dy), kWhite) << "the ground below it";
    }
  EXPECT_TRUE(s.Contains(2 * 2, 2 * 104, 2 * 700, 2 * 400, Rgb{0, 0, 160})) << "light bars";

  x.Close(main);
  const ProcessResult result = program.Wait(10s);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
