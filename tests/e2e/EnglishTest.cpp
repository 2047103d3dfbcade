// The built program under an English locale in a real X server, as a user
// there starts it: the windows, the chart with its marking, the marking's
// caption, the table's headers and lines in English, numbers with a point.
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "XDriver.h"

namespace {

using namespace std::chrono_literals;

constexpr Rgb kYellow{255, 255, 0}, kAqua{0, 255, 255}, kRed{255, 0, 0}, kTeal{0, 128, 128};

TEST(English, AnEnglishLocaleGetsTheWholeProgramInEnglish) {
  XServer server;
  XClient x(server.Name());
  // The locale of the test's environment only: LANG (ctest clears LANGUAGE and LC_*).
  Process program(BINOMIAL_EXE, server.Name(),
                  {"-n", "20", "-p", "0,3", "--annahme", "zweiseitig,5", "--tabelle"});

  const std::string mainTitle = "Binomial distribution" + std::string(40, ' ') + "QUORVANTEL" +
                                std::string(35, ' ') + "R. Tellmar";
  unsigned long main = 0;
  ASSERT_TRUE(WaitFor([&] { return (main = x.FindWindow(mainTitle)) != 0; }, 20s))
      << "no English main window; the windows are:\n"
      << [&] {
           std::string all;
           for (const std::string& t : x.Titles()) all += "  " + t + "\n";
           return all;
         }();
  const int top = ClientTop(x, main, kTeal);
  ASSERT_GT(top, 0);
  // The chart: its axis, aqua bars, the acceptance region's bars red.
  ASSERT_TRUE(WaitFor([&] {
    const Snapshot s = x.Grab(main).RowsFrom(top);
    return s.Contains(2, 104, 700, 400, kYellow) && s.Contains(2, 104, 700, 400, kAqua) &&
           s.Contains(2, 104, 700, 400, kRed);
  })) << "the marked chart was not painted";

  unsigned long table = 0;
  ASSERT_TRUE(WaitFor([&] { return (table = x.FindWindow("Table of values")) != 0; }))
      << "no English table window";
  std::this_thread::sleep_for(300ms);
  x.Focus(table);
  std::this_thread::sleep_for(200ms);
  x.ControlKey("c");
  std::string copied;
  ASSERT_TRUE(WaitFor([&] { return !(copied = x.Clipboard()).empty(); })) << "nothing copied";

  // B(n; p), the marking's caption, the headers, a line, and the lines under the table.
  for (const char* line : {
           "B(20; 0.3)\n",
           "Acceptance region A = [2; 10], rejection region {0; 1} ∪ {11; …; 20}, "
           "α = 5 % two-tailed, actual probability of a type I error P(X ∉ A) = 0.02478\n",
           "k\tP(X = k)\tP(X ≤ k)\tP(X ≥ k)\tφ (density)\tPoisson\tRange\n",
           "\n6\t0.191639\t0.60801\t0.583629\t0.194664\t0.160623\t×\n",
           "\nSum P(2 ≤ X ≤ 10) = 0.97522\n",
           "\nNormal approximation: largest deviation 0.00950644 at k = 4\n",
           "\nRule of thumb n·p·(1−p) > 9: n·p·(1−p) = 4.2, not met\n",
       })
    EXPECT_NE(copied.find(line), std::string::npos) << line << "\nin:\n" << copied;
  // No German decimal comma anywhere.
  std::smatch comma;
  EXPECT_FALSE(std::regex_search(copied, comma, std::regex("[0-9],[0-9]"))) << comma.str();

  x.Close(main);
  const ProcessResult end = program.Wait(10s);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
}

}  // namespace
