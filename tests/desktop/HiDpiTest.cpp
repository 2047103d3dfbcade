// The main window on a screen scaled by QT_SCALE_FACTOR. The same program runs
// twice: at factor 1 it keeps its grab of the chart area as the reference; at
// factor 2 every pixel of that reference must come back as a sharp 2 x 2 block,
// and the pictures themselves keep their own pixel sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Pictures.h"

namespace {

// The chart pictures (Image2 starts at left 0) and the frame around them; no
// widget lies over this area.
const QRect kChartArea(0, 104, 704, 400);

struct State {
  const char* name;
  void (*enter)(TForm1&);
};

const State kStates[] = {
    {"start", [](TForm1&) {}},
    // Two transparent pictures and two formula panels over the chart.
    {"overlays",
     [](TForm1& f) {
       f.BitBtn3->Click();
       f.BitBtn5->Click();
     }},
};

QString ReferencePath(const char* state) {
  const char* dir = std::getenv("BINOMIAL_HIDPI_REFERENCE");
  return QDir(dir ? dir : ".").filePath(QStringLiteral("chart-%1.png").arg(state));
}

class HiDpi : public testing::TestWithParam<State> {
 protected:
  void SetUp() override {
    CreateProgramWindows(*Application);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Handle()));
    GetParam().enter(*Form1);
    QCoreApplication::processEvents();
    scale_ = Form1->Handle()->devicePixelRatioF();
    ASSERT_TRUE(scale_ == 1.0 || scale_ == 2.0) << "device pixel ratio " << scale_;
  }
  void TearDown() override { DestroyProgramWindows(*Application); }
  qreal scale_ = 1;
};

TEST_P(HiDpi, ChartAreaIsTheScaleOnePictureInSharpBlocks) {
  const QImage screen = Form1->Grab().convertToFormat(QImage::Format_RGB32);
  const int s = int(scale_);
  ASSERT_EQ(screen.size(), QSize(Form1->ClientWidth(), Form1->ClientHeight()) * s);

  if (s == 1) {
    // At 96 dpi the screen shows exactly what the window paints under its widgets.
    QImage painted(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
    Form1->PaintGraphics(painted);
    ASSERT_EQ(screen.copy(kChartArea), painted.copy(kChartArea));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ReferencePath(GetParam().name)).path()));
    ASSERT_TRUE(screen.copy(kChartArea).save(ReferencePath(GetParam().name)));
    return;
  }

  const QImage reference =
      QImage(ReferencePath(GetParam().name)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(reference.size(), kChartArea.size()) << "no reference from the run at scale 1";
  int wrong = 0;
  QString first;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x)
      for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx) {
          const QPoint device((kChartArea.left() + x) * s + dx, (kChartArea.top() + y) * s + dy);
          if (screen.pixel(device) == reference.pixel(x, y)) continue;
          if (wrong++ == 0)
            first = QStringLiteral(
                        "chart pixel (%1, %2) is #%3 at scale 1 but #%4 at device pixel (%5, %6)")
                        .arg(x)
                        .arg(y)
                        .arg(reference.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                        .arg(screen.pixel(device) & 0xFFFFFF, 6, 16, QChar('0'))
                        .arg(device.x())
                        .arg(device.y());
        }
  EXPECT_EQ(wrong, 0) << first.toStdString();
}

TEST_P(HiDpi, PicturesKeepTheirPixelSize) {
  for (TImage* image :
       {Form1->Image1, Form1->Image2, Form1->Image3, Form1->Image4, Form1->Image5}) {
    if (!image->HasPicture()) continue;  // the overlays get theirs at the first drawing
    SCOPED_TRACE(testing::Message() << "picture at " << image->Left() << ", " << image->Top());
    EXPECT_EQ(image->Picture()->size(), QSize(image->Width(), image->Height()));
    EXPECT_EQ(image->Picture()->devicePixelRatio(), 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, HiDpi, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<State>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
