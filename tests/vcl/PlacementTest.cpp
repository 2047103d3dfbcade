// Where a window opens: inside the screen's available area, beside the main
// window where there is room, else as near its own place as the area allows.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include "vcl/Form.h"

namespace {

// The main window (712 x 580 outer, a menu bar of 19) at its stored place.
const QRect kMain(124, 95, 712, 599);

TEST(PlacementTest, InsideTheAreaBesideTheMainWindowOrAsNearAsItAllows) {
  const struct Case {
    const char* name;
    QRect own, main, area;
    QPoint expected;
  } cases[] = {
      {"fits: its own place", {840, 95, 560, 580}, kMain, {0, 0, 1920, 1080}, {840, 95}},
      {"fits without a main window", {259, 263, 480, 249}, {}, {0, 0, 1024, 768}, {259, 263}},
      {"the table on 1366 x 768: no room beside, at the right edge",
       {840, 95, 560, 580},
       kMain,
       {0, 0, 1366, 768},
       {806, 95}},
      {"the table on 1024 x 768", {840, 95, 560, 580}, kMain, {0, 0, 1024, 768}, {464, 95}},
      {"room right of the main window",
       {800, 0, 300, 200},
       {0, 0, 400, 400},
       {0, 0, 1000, 600},
       {400, 0}},
      {"room only left of it",
       {900, 0, 300, 200},
       {500, 50, 400, 400},
       {0, 0, 1000, 600},
       {200, 50}},
      {"beside, but lifted to fit the height",
       {900, 0, 300, 500},
       {0, 300, 400, 300},
       {0, 0, 1000, 600},
       {400, 100}},
      {"a taskbar at the bottom", {124, 95, 712, 699}, {}, {0, 0, 1366, 728}, {124, 29}},
      {"a panel at the top left", {0, 0, 300, 200}, {}, {64, 32, 1000, 700}, {64, 32}},
      {"larger than the area: its top left inside",
       {100, 50, 1416, 1133},
       {},
       {0, 0, 1366, 768},
       {0, 0}},
      {"a second screen to the right",
       {1500, 100, 560, 580},
       {},
       {1366, 0, 1920, 1080},
       {1500, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint at = PlaceInside(c.own, c.main, c.area);
    EXPECT_EQ(at, c.expected);
    if (c.own.width() <= c.area.width() && c.own.height() <= c.area.height()) {
      EXPECT_TRUE(c.area.contains(QRect(at, c.own.size())));
    }
  }
}

}  // namespace
