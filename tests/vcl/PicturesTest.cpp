// Pictures and frames: the order the window paints them in, transparency,
// indexed pictures, and when a stored picture is decoded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"
#include "vcl/gfx/Graphics.h"
#include "vcl/gfx/QtBridge.h"

namespace {

constexpr TColor kGround = RGB(0, 128, 128);

TColor At(const QImage& image, int x, int y) { return TColor(image.pixel(x, y) & 0xFFFFFF); }

// A 60 x 40 client area: a blue picture, a transparent white picture with one
// red row over it, a frame around both, and a fuchsia label over them all.
class PaintOrderTest : public testing::Test {
 protected:
  PaintOrderTest() : form_({.Caption = "paint", .Width = 68, .Height = 67, .Color = kGround}) {
    below_ = new TImage(&form_, {.Left = 0, .Top = 0, .Width = 30, .Height = 20});
    over_ =
        new TImage(&form_, {.Left = 10, .Top = 5, .Width = 30, .Height = 20, .Transparent = true});
    new TBevel(&form_, {.Left = 0, .Top = 0, .Width = 50, .Height = 30});
    new TLabel(&form_, {.Left = 20, .Top = 13, .Width = 6, .Height = 4, .Color = clFuchsia});

    TCanvas* c = below_->Canvas();
    c->Pen.Color = c->Brush.Color = clBlue;
    c->Rectangle(0, 0, 30, 20);
    TCanvas* o = over_->Canvas();  // white, and white is its bottom-left colour
    o->Pen.Color = clRed;
    o->MoveTo(0, 10);
    o->LineTo(30, 10);
  }

  TForm form_;
  TImage* below_;
  TImage* over_;
};

TEST_F(PaintOrderTest, PicturesInCreationOrderFrameAboveWidgetsAboveAll) {
  const QImage shot = form_.Grab();
  ASSERT_EQ(shot.size(), QSize(60, 40));
  const struct {
    const char* what;
    int x, y;
    TColor colour;
  } table[] = {
      {"lower picture alone", 5, 3, clBlue},
      {"transparent white shows the picture beneath", 15, 10, clBlue},
      {"transparent white shows the window beneath", 35, 22, kGround},
      {"the red row of the upper picture", 12, 15, clRed},
      {"the red row where nothing lies beneath", 38, 15, clRed},
      {"upper picture cut at its own width", 45, 15, kGround},
      {"frame: shadow outline", 0, 12, clBtnShadow},
      {"frame: shadow over the red row", 48, 15, clBtnShadow},
      {"frame: highlight inside the shadow", 1, 12, clBtnHighlight},
      {"frame: highlight bottom row", 20, 29, clBtnHighlight},
      {"frame: highlight over the shadow's right side", 48, 1, clBtnHighlight},
      {"frame: highlight over the shadow's bottom side", 1, 28, clBtnHighlight},
      {"window ground right of everything", 55, 35, kGround},
      {"label above the pictures", 21, 13, clFuchsia},
      {"label above the red row", 22, 15, clFuchsia},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(At(shot, t.x, t.y), t.colour) << std::hex << At(shot, t.x, t.y);
  }
}

TEST_F(PaintOrderTest, TransparentColourIsTakenFromTheCurrentBottomLeftPixel) {
  form_.Grab();  // paints once with white as the key
  TCanvas* o = over_->Canvas();
  o->Pen.Color = clRed;
  o->MoveTo(0, 19);
  o->LineTo(1, 19);  // the bottom-left pixel is red now
  const QImage shot = form_.Grab();
  EXPECT_EQ(At(shot, 12, 15), clBlue) << "the red row became transparent";
  EXPECT_EQ(At(shot, 38, 15), kGround);
  EXPECT_EQ(At(shot, 15, 10), clWhite) << "white is no longer the key";
}

TEST_F(PaintOrderTest, HiddenPictureKeepsItsDrawingForLaterShow) {
  over_->Hide();
  over_->Canvas()->Pen.Color = clLime;
  over_->Canvas()->MoveTo(0, 2);
  over_->Canvas()->LineTo(30, 2);
  QImage shot = form_.Grab();
  EXPECT_EQ(At(shot, 12, 15), clBlue);
  EXPECT_EQ(At(shot, 12, 7), clBlue);
  over_->Show();
  shot = form_.Grab();
  EXPECT_EQ(At(shot, 12, 15), clRed);
  EXPECT_EQ(At(shot, 12, 7), clLime);
}

// A transparent picture is keyed straight into 32-bit images and through Qt's
// blending everywhere else: both must give the same pixels, clipped and moved.
TEST_F(PaintOrderTest, TransparentPictureKeysAlikeIntoImagesAndOtherDevices) {
  TCanvas* o = over_->Canvas();
  o->Pen.Color = clLime;
  o->Pen.Width = 2;
  o->MoveTo(1, 1);
  o->LineTo(29, 18);  // runs through rows of key and non-key pixels alike
  const struct {
    const char* what;
    QRegion clip;
    QPoint shift;
  } table[] = {
      {"whole", QRegion(), QPoint(0, 0)},
      {"clipped to two areas", QRegion(12, 6, 9, 5) + QRegion(25, 14, 30, 30), QPoint(0, 0)},
      {"moved", QRegion(), QPoint(7, -3)},
      {"moved and clipped", QRegion(0, 0, 22, 17), QPoint(-4, 6)},
  };
  const auto paint = [&](QPaintDevice* device, const QRegion& clip, QPoint shift) {
    QPainter painter(device);
    painter.fillRect(QRect(0, 0, 60, 40), Qt::black);
    painter.translate(shift);
    if (!clip.isEmpty()) painter.setClipRegion(clip);
    over_->Paint(painter);
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    QPixmap blended(60, 40);  // not an image: Qt composes the keyed copy
    paint(&blended, t.clip, t.shift);
    const QImage expected = blended.toImage().convertToFormat(QImage::Format_RGB32);
    int lime = 0, black = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        lime += At(expected, x, y) == clLime;
        black += At(expected, x, y) == clBlack;
      }
    ASSERT_GT(lime, 0) << "the case shows some of the curve";
    ASSERT_GT(black, 0) << "and some of what lies beneath";
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage direct(60, 40, f);
      paint(&direct, t.clip, t.shift);
      const QImage got = direct.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
          ASSERT_EQ(At(got, x, y), At(expected, x, y))
              << "format " << f << " at " << x << ", " << y;
    }
  }
}

// An opaque indexed picture is copied through its colour table straight into
// 32-bit images (sixteen pixels of one colour at a time) and by Qt into other
// formats: each pixel the picture's own where the clip lets it through, also
// where a clip cuts a run of one colour.
TEST_F(PaintOrderTest, IndexedPictureCopiesItsPixelsIntoEveryFormat) {
  TCanvas* c = below_->Canvas();
  ASSERT_EQ(below_->Picture()->format(), QImage::Format_Indexed8);
  c->Pen.Color = clLime;
  c->MoveTo(0, 2);
  c->LineTo(30, 19);  // rows of one colour beside rows of two
  c->Pen.Color = clYellow;
  c->MoveTo(0, 0);
  c->LineTo(30, 0);
  const struct {
    const char* what;
    QRegion clip;
    QPoint shift;
  } table[] = {
      {"whole", QRegion(), QPoint(0, 0)},
      {"clipped inside a run", QRegion(3, 1, 19, 7) + QRegion(21, 12, 5, 30), QPoint(0, 0)},
      {"moved and clipped", QRegion(0, 0, 23, 15), QPoint(5, 9)},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    for (QImage::Format f :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
      QImage target(60, 40, f);
      {
        QPainter painter(&target);
        painter.fillRect(QRect(0, 0, 60, 40), Qt::black);
        painter.translate(t.shift);
        if (!t.clip.isEmpty()) painter.setClipRegion(t.clip);
        below_->Paint(painter);
      }
      const QImage got = target.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
          const QPoint p = QPoint(x, y) - t.shift;  // in the window, as the clip is
          const bool shown =
              QRect(0, 0, 30, 20).contains(p) && (t.clip.isEmpty() || t.clip.contains(p));
          ASSERT_EQ(At(got, x, y), shown ? c->Pixel(p.x(), p.y()) : clBlack)
              << "format " << f << " at " << x << ", " << y;
        }
    }
  }
}

// Between two input events a window paints its changed pictures at once when
// its last paint is long past, without waiting for the event loop; unchanged
// or hidden windows are left alone.
TEST_F(PaintOrderTest, OverdueWindowPaintsItsChangedPicturesAtOnce) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      paints += e->type() == QEvent::Paint;
      return false;
    }
  } counter;
  form_.Handle()->installEventFilter(&counter);
  form_.PaintIfOverdue();
  EXPECT_EQ(counter.paints, 0) << "hidden";
  form_.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.Handle()));
  QTest::qWait(40);  // the first paint is well past
  const int shown = counter.paints;
  form_.PaintIfOverdue();
  EXPECT_EQ(counter.paints, shown) << "nothing changed";
  over_->Canvas()->Pen.Color = clLime;
  over_->Canvas()->MoveTo(0, 3);
  over_->Canvas()->LineTo(30, 3);
  form_.PaintIfOverdue();
  EXPECT_EQ(counter.paints, shown + 1) << "the change is painted now";
  form_.Handle()->removeEventFilter(&counter);
}

// What reaches the window's buffer on screen is what the window composes
// off screen: the transparent picture is keyed straight into that buffer.
TEST_F(PaintOrderTest, ScreenShowsWhatTheWindowComposes) {
  form_.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.Handle()));
  over_->Canvas()->Pen.Color = clLime;
  over_->Canvas()->MoveTo(0, 2);
  over_->Canvas()->LineTo(30, 17);
  QTest::qWait(20);
  const QImage screen = QGuiApplication::primaryScreen()
                            ->grabWindow(form_.Handle()->winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.size(), QSize(60, 40));
  QImage composed(60, 40, QImage::Format_RGB32);
  form_.PaintGraphics(composed);
  int lime = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      if (x >= 20 && x < 26 && y >= 13 && y < 17) continue;  // the label, a widget
      lime += At(screen, x, y) == clLime;
      ASSERT_EQ(At(screen, x, y), At(composed, x, y)) << x << ", " << y;
    }
  EXPECT_GT(lime, 0) << "the change reached the screen";
}

TEST_F(PaintOrderTest, PaintGraphicsLeavesTheWidgetsOut) {
  QImage target(60, 40, QImage::Format_RGB32);
  target.fill(Qt::black);
  form_.PaintGraphics(target);
  EXPECT_EQ(At(target, 21, 15), clRed);
  EXPECT_EQ(At(target, 21, 13), clBlue);
  EXPECT_EQ(At(target, 12, 15), clRed);
  EXPECT_EQ(At(target, 0, 12), clBtnShadow);
}

TEST(PictureTest, CanvasOfAnEmptyPictureIsAWhiteBitmapOfTheControlsSize) {
  TForm form({.Width = 108, .Height = 127});
  auto* image = new TImage(&form, {.Left = 3, .Top = 4, .Width = 17, .Height = 9});
  EXPECT_FALSE(image->HasPicture());
  TCanvas* canvas = image->Canvas();
  ASSERT_TRUE(image->HasPicture());
  EXPECT_EQ(image->Picture()->size(), QSize(17, 9));
  EXPECT_EQ(canvas->Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas->Pixel(16, 8), clWhite);
  EXPECT_EQ(canvas->Pen.Color, clBlack);
  EXPECT_EQ(canvas->Pen.Width, 1);
  EXPECT_EQ(canvas->Brush.Color, clWhite);
  EXPECT_EQ(canvas->Font.Height, 11);
}

// A picture loaded in place of the stored one before anything asked for the
// stored one: the stored picture, decoded late, must not come back over it.
TEST(PictureTest, LoadedPictureStaysWhenTheStoredOneWasNeverDecoded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, QColor colour) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(picture.save(path));
    return path.toStdString();
  };
  const std::string stored = write("stored.png", Qt::red), other = write("other.png", Qt::blue);
  TForm form({.Width = 108, .Height = 127});
  auto* image = new TImage(&form, {.Width = 4, .Height = 3, .Picture = stored});
  image->LoadPicture(other);
  ASSERT_TRUE(image->HasPicture());
  EXPECT_EQ(image->Picture()->pixel(0, 0), QColor(Qt::blue).rgb());
  EXPECT_EQ(image->Canvas()->Pixel(3, 2), RGB(0, 0, 255));
}

// A picture of at most 256 colours is held a byte a pixel with exactly its
// colours (a palette PNG with a translucent entry made opaque first, as in 32
// bits), and the canvas draws on in it; one of more colours becomes 32 bits.
TEST(PictureTest, StoredPictureOfFewColoursIsHeldIndexedWithItsOwnColours) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QRgb translucent = qRgba(0, 0, 255, 128);
  const struct {
    const char* what;
    QImage::Format stored;
    QRgb second;
    bool manyColours;
    QImage::Format held;
  } table[] = {
      {"opaque palette", QImage::Format_Indexed8, qRgb(0, 0, 255), false, QImage::Format_Indexed8},
      {"translucent entry", QImage::Format_Indexed8, translucent, false, QImage::Format_Indexed8},
      {"true colour, two colours", QImage::Format_RGB32, qRgb(0, 0, 255), false,
       QImage::Format_Indexed8},
      {"true colour, 257 colours", QImage::Format_RGB32, qRgb(0, 0, 255), true,
       QImage::Format_RGB32},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    QImage picture(7, 5, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 0, 0), t.second});
    picture.fill(0);
    picture.setPixel(3, 2, 1);
    QImage stored = picture.convertToFormat(t.stored);
    if (t.manyColours) {
      // Row 3 of a wider picture in 256 shades of grey beside the red and the blue.
      stored = QImage(256, 5, QImage::Format_RGB32);
      stored.fill(qRgb(255, 0, 0));
      stored.setPixel(3, 2, qRgb(0, 0, 255));
      for (int x = 0; x < 256; ++x) stored.setPixel(x, 3, qRgb(x, x, x));
    }
    const QString path = dir.filePath(QString::fromLatin1(t.what) + ".png");
    ASSERT_TRUE(stored.save(path));
    TForm form({.Width = 308, .Height = 127});
    auto* image =
        new TImage(&form, {.Width = stored.width(), .Height = 5, .Picture = path.toStdString()});
    ASSERT_TRUE(image->HasPicture());
    EXPECT_EQ(image->Picture()->format(), t.held);
    for (int y = 0; y < stored.height(); ++y)
      for (int x = 0; x < stored.width(); ++x)
        ASSERT_EQ(image->Picture()->pixel(x, y), stored.pixel(x, y) | 0xFF000000u)
            << "at " << x << ", " << y;
    TCanvas* c = image->Canvas();
    EXPECT_EQ(c->Pixel(0, 0), clRed);
    EXPECT_EQ(c->Pixel(3, 2), clBlue);
    c->Pen.Color = clLime;
    c->MoveTo(0, 4);
    c->LineTo(7, 4);
    EXPECT_EQ(c->Pixel(6, 4), clLime);
    EXPECT_EQ(c->Pixel(6, 2), clRed);
    EXPECT_EQ(image->Picture()->format(), t.held);
  }
}

// A photo of few colours paints the same pixels held a byte a pixel as in 32
// bits: into a window's image and through Qt's own path (a pixmap).
TEST(PictureTest, PictureOfFewColoursPaintsAsInThirtyTwoBits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage grey(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) grey.setPixel(x, y, qRgb(x * 6, x * 6, x * 6 + y % 2));
  const QString path = dir.filePath(QStringLiteral("grey.png"));
  ASSERT_TRUE(grey.save(path));
  TForm form({.Width = 108, .Height = 127, .Color = kGround});
  // Narrower and lower than the picture: its top left part shows.
  auto* image = new TImage(
      &form, {.Left = 5, .Top = 7, .Width = 30, .Height = 20, .Picture = path.toStdString()});
  ASSERT_EQ(image->Picture()->format(), QImage::Format_Indexed8);
  QImage target(100, 100, QImage::Format_RGB32);
  form.PaintGraphics(target);
  QPixmap pixmap(100, 100);
  {
    QPainter painter(&pixmap);
    image->Paint(painter);
  }
  const QImage viaQt = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(target.pixel(5 + x, 7 + y), grey.pixel(x, y)) << "at " << x << ", " << y;
      ASSERT_EQ(viaQt.pixel(5 + x, 7 + y), grey.pixel(x, y)) << "at " << x << ", " << y;
    }
  EXPECT_EQ(At(target, 35, 7), kGround);
  EXPECT_EQ(At(target, 5, 27), kGround);
}

// A control of no width shows nothing, so painting its window leaves its
// stored picture undecoded until someone asks for it.
TEST(PictureTest, PaintingLeavesThePictureOfAControlWithoutAreaUndecoded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("late.png"));
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path));
  TForm form({.Width = 108, .Height = 127, .Color = kGround});
  auto* none = new TImage(
      &form, {.Left = 2, .Top = 2, .Width = 0, .Height = 3, .Picture = path.toStdString()});
  auto* shown = new TImage(
      &form, {.Left = 20, .Top = 2, .Width = 4, .Height = 3, .Picture = path.toStdString()});
  QImage target(100, 100, QImage::Format_RGB32);
  form.PaintGraphics(target);
  EXPECT_EQ(At(target, 2, 2), kGround);
  EXPECT_EQ(At(target, 20, 2), clRed);
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_TRUE(shown->HasPicture());
  EXPECT_FALSE(none->HasPicture()) << "decoded only now, from a file that is gone";
}

}  // namespace
