// Text drawn from glyph pictures must give exactly the pixels that Qt draws for
// the same glyphs at the same places, and leave to Qt whatever it cannot copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "TestApp.h"
#include "vcl/Controls.h"
#include "vcl/Form.h"
#include "vcl/TextControls.h"
#include "vcl/gfx/GlyphPictures.h"
#include "vcl/gfx/QtBridge.h"
#include "vcl/gfx/ShortArray.h"

namespace {

struct Drawn {
  QImage image;
  bool direct = false;  // whether the pictures were copied, not drawn by Qt
};

// One line on a plain ground, through the pictures where the painter allows it
// (`viaQt` false) or through Qt's glyph run (`viaQt` true).
Drawn DrawLine(GlyphPictures& glyphs, const std::string& text, int x4, QRgb pen, QRgb ground,
               QImage::Format format, bool viaQt, QRect plain = QRect(4, 4, 200, 24)) {
  Drawn d{QImage(220, 32, format)};
  d.image.fill(QColor::fromRgb(0x123456));
  QPainter painter(&d.image);
  painter.fillRect(plain, QColor::fromRgba(ground));
  GlyphPictures::Line line;
  EXPECT_TRUE(glyphs.Lay(std::string_view(text), line)) << text;
  const GlyphPictures::Target target =
      viaQt ? GlyphPictures::Target{} : GlyphPictures::Target::Of(painter);
  d.direct = bool(target);
  glyphs.Draw(painter, target, line, x4, plain.top() + glyphs.Ascent() + 3, pen, ground, plain);
  return d;
}

QFont TableFont() { return ToQWidgetFont(TFont{.Name = "Arial", .Height = 12}); }

TEST(GlyphPicturesTest, CopiesGiveQtsOwnPixels) {
  GlyphPictures glyphs;
  glyphs.Use(TableFont());
  const char* texts[] = {"0,176197",          "9,53674E-7",    "-1,5",
                         "1234567890",        "W/\\j ff",      "AVAWA ,,,;",
                         "größte Abweichung", "n·p·(1−p) > 9", ""};
  const struct {
    QRgb pen, ground;
  } colours[] = {{0xff000000, 0xffffffff},
                 {0xffffffff, 0xffff0000},
                 {0xffffffff, 0xff308cc6},
                 {0xff000000, 0xff008080}};
  int copied = 0;
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const auto& c : colours)
      for (const char* text : texts)
        for (int x4 : {40, 41, 42, 43, 57}) {
          SCOPED_TRACE(std::string(text) + " at " + std::to_string(x4) + " quarters, format " +
                       std::to_string(int(format)) + ", ground " +
                       QColor(c.ground).name().toStdString());
          const Drawn fast = DrawLine(glyphs, text, x4, c.pen, c.ground, format, false);
          const Drawn qt = DrawLine(glyphs, text, x4, c.pen, c.ground, format, true);
          EXPECT_TRUE(fast.direct);
          ASSERT_EQ(fast.image, qt.image);
          copied += fast.direct;
        }
  EXPECT_GT(copied, 0);
  // Something was drawn at all: the ground is not all there is.
  const Drawn d =
      DrawLine(glyphs, "0,176197", 40, 0xff000000, 0xffffffff, QImage::Format_RGB32, false);
  EXPECT_NE(d.image.copy(10, 4, 60, 24), QImage(60, 24, QImage::Format_RGB32));
  EXPECT_NE(d.image.pixel(15, 14), 0xffffffff);
}

TEST(GlyphPicturesTest, TextsThatLeaveTheirRoomAreCutAsQtCutsThem) {
  GlyphPictures glyphs;
  glyphs.Use(TableFont());
  const QRect room(20, 6, 30, 13);  // narrower and lower than the text
  for (int x4 : {0, 50, 77, 150, 180}) {
    SCOPED_TRACE(x4);
    const Drawn fast = DrawLine(glyphs, "0,123456789", x4, 0xff000000, 0xffffffff,
                                QImage::Format_RGB32, false, room);
    const Drawn qt = DrawLine(glyphs, "0,123456789", x4, 0xff000000, 0xffffffff,
                              QImage::Format_RGB32, true, room);
    EXPECT_EQ(fast.image, qt.image);
    // Nothing outside the room.
    for (int y = 0; y < fast.image.height(); ++y)
      for (int x = 0; x < fast.image.width(); ++x) {
        if (room.contains(x, y)) continue;
        ASSERT_EQ(fast.image.pixel(x, y), 0xff123456) << x << "," << y;
      }
  }
}

TEST(GlyphPicturesTest, WritesDirectlyOnlyWhereThePainterAllowsIt) {
  QImage plain(40, 20, QImage::Format_RGB32);
  {
    QPainter p(&plain);
    EXPECT_TRUE(GlyphPictures::Target::Of(p));
    p.translate(3, 2);
    EXPECT_TRUE(GlyphPictures::Target::Of(p));
    EXPECT_EQ(GlyphPictures::Target::Of(p).offset, QPoint(3, 2));
    p.translate(0.5, 0);
    EXPECT_FALSE(GlyphPictures::Target::Of(p));  // between pixels
    p.resetTransform();
    p.scale(2, 2);
    EXPECT_FALSE(GlyphPictures::Target::Of(p));
    p.resetTransform();
    p.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(GlyphPictures::Target::Of(p));
  }
  QImage scaled(40, 20, QImage::Format_RGB32);
  scaled.setDevicePixelRatio(2);
  QImage eightBit(40, 20, QImage::Format_Indexed8);
  QImage rgb16(40, 20, QImage::Format_RGB16);
  for (QImage* image : {&scaled, &rgb16}) {
    QPainter p(image);
    EXPECT_FALSE(GlyphPictures::Target::Of(p));
  }
}

TEST(GlyphPicturesTest, FillsAsQtFills) {
  for (const QRect r : {QRect(0, 0, 40, 20), QRect(3, 4, 1, 12), QRect(5, 5, 3, 3),
                        QRect(-5, 10, 30, 30), QRect(2, 1, 17, 2)}) {
    QImage fast(40, 20, QImage::Format_RGB32), qt(40, 20, QImage::Format_RGB32);
    fast.fill(Qt::white);
    qt.fill(Qt::white);
    {
      QPainter p(&fast);
      p.translate(1, 1);
      GlyphPictures::Fill(p, GlyphPictures::Target::Of(p), r, 0xffff0000);
    }
    {
      QPainter p(&qt);
      p.translate(1, 1);
      p.fillRect(r, QColor(Qt::red));
    }
    EXPECT_EQ(fast, qt) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
}

// Rows are filled in blocks of four pixels that may overlap: every width must
// come out exact, with nothing written beside it.
TEST(GlyphPicturesTest, FillsEveryWidthAsQtFills) {
  for (int width = 1; width <= 70; ++width) {
    SCOPED_TRACE(width);
    QImage fast(80, 6, QImage::Format_RGB32), qt(80, 6, QImage::Format_RGB32);
    fast.fill(Qt::white);
    qt.fill(Qt::white);
    const QRect r(width % 5, 1, width, 3);
    {
      QPainter p(&fast);
      GlyphPictures::Fill(p, GlyphPictures::Target::Of(p), r, 0xff0000ff);
    }
    QPainter(&qt).fillRect(r, QColor(Qt::blue));
    ASSERT_EQ(fast, qt);
  }
}

// The views meet and join rectangles without QRect's calls: the same results
// for every pair, empty, touching, nested and apart.
TEST(GlyphPicturesTest, RectanglesMeetAndJoinAsQtsDo) {
  const QRect rects[] = {
      QRect(),           QRect(0, 0, 10, 10),  QRect(5, 5, 10, 10), QRect(10, 0, 4, 4),
      QRect(2, 3, 1, 1), QRect(-4, -2, 3, 30), QRect(3, 3, 0, 5),   QRect(20, 20, 5, 1),
      QRect(0, 9, 10, 1)};
  for (const QRect& a : rects)
    for (const QRect& b : rects) {
      SCOPED_TRACE(std::to_string(a.x()) + "," + std::to_string(a.y()) + " " +
                   std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
                   std::to_string(b.x()) + "," + std::to_string(b.y()) + " " +
                   std::to_string(b.width()) + "x" + std::to_string(b.height()));
      // Where Qt's intersection is empty it may keep some coordinates; an
      // empty one is all the views ask for.
      const QRect meet = Meet(a, b), qt = a & b;
      EXPECT_EQ(meet.isEmpty(), qt.isEmpty());
      if (!qt.isEmpty()) {
        EXPECT_EQ(meet, qt);
      }
      EXPECT_EQ(Join(a, b), a | b);
    }
}

TEST(GlyphPicturesTest, TextsTheFontCannotShowAreLeftToQt) {
  GlyphPictures glyphs;
  glyphs.Use(TableFont());
  GlyphPictures::Line line;
  EXPECT_TRUE(glyphs.Lay(std::string_view("P(X ≤ k) = 0,5"), line));
  EXPECT_EQ(line.glyphs.size(), 14u);
  EXPECT_EQ(line.quarters.front(), 0);
  EXPECT_GT(line.width, line.quarters.back());
  EXPECT_FALSE(glyphs.Lay(std::string_view("漢字"), line));  // not in the face
  EXPECT_TRUE(line.glyphs.empty());
  EXPECT_FALSE(glyphs.Lay(std::string_view("0,5\xff"), line));   // not UTF-8
  EXPECT_FALSE(glyphs.Lay(std::string_view("\xe2\x89"), line));  // cut short
  EXPECT_TRUE(glyphs.Lay(QStringView(u"Gauß-Näherung"), line));
  EXPECT_EQ(line.glyphs.size(), 13u);
}

// A caption (UTF-16) is laid out at the places its UTF-8 text gets, where
// any character beyond ASCII takes the general path with the pen in qreal.
TEST(GlyphPicturesTest, ACaptionIsLaidOutAsItsUtf8Text) {
  GlyphPictures glyphs;
  glyphs.Use(ToQWidgetFont(TFont{.Name = "Arial", .Height = 11, .Bold = true}));
  for (const char* text :
       {"Gauß-Näherung: größte Abweichung 0,00221536 bei k = 10",
        "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 1,98, nicht erfüllt",
        "Summe P(8 ≤ X ≤ 12) = 0,73682, mit Φ genähert 0,7364",
        "Gauß-Näherung: nicht definiert, σ = 0", "0,5", "", "x 漢字", "Wert 1e\u0301 \U0001D4AB"}) {
    SCOPED_TRACE(text);
    GlyphPictures::Line utf8, utf16;
    const bool laid8 = glyphs.Lay(std::string_view(text), utf8);
    const QString caption = QString::fromUtf8(text);
    EXPECT_EQ(glyphs.Lay(QStringView(caption), utf16), laid8);
    EXPECT_EQ(std::vector<quint32>(utf16.glyphs.begin(), utf16.glyphs.end()),
              std::vector<quint32>(utf8.glyphs.begin(), utf8.glyphs.end()));
    EXPECT_EQ(std::vector<int>(utf16.quarters.begin(), utf16.quarters.end()),
              std::vector<int>(utf8.quarters.begin(), utf8.quarters.end()));
    EXPECT_EQ(utf16.width, utf8.width);
  }
}

// A line holds its first glyphs in itself and the rest on the heap; laid out
// anew, longer or shorter, it must hold what a fresh line holds.
TEST(GlyphPicturesTest, LinesKeepTheirGlyphsAcrossTheirInlineRoom) {
  std::vector<int> want;
  ShortArray<int, 4> a;
  const auto same = [&](const ShortArray<int, 4>& x, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(x.size(), want.size());
    EXPECT_EQ(std::vector<int>(x.begin(), x.end()), want);
  };
  for (int i = 0; i < 7; ++i) a.push_back(i * 7), want.push_back(i * 7);
  same(a, "grown past its room");
  a[1] = want[1] = -5;  // changed while on the heap
  a.resize(3), want.resize(3);
  same(a, "shrunk into it");
  ShortArray<int, 4> copied(a);
  same(copied, "copied within its room");
  a.resize(6), want.resize(6);
  for (std::size_t i = 3; i < 6; ++i) a[i] = want[i] = int(i) + 100;
  same(a, "grown again");
  copied = a;
  same(copied, "copied from the heap");
  ShortArray<int, 4> moved(std::move(a));
  EXPECT_TRUE(a.empty());
  std::swap(a, moved);
  same(a, "moved and swapped back");
  a.resize(2), want.resize(2);
  copied = a;
  same(copied, "copied back into its room");

  GlyphPictures glyphs;
  glyphs.Use(TableFont());
  GlyphPictures::Line reused;
  for (const char* text : {"0,5", "Faustregel n·p·(1−p) > 9: erfüllt", "0,176197", "", "-1,5"}) {
    SCOPED_TRACE(text);
    GlyphPictures::Line fresh;
    ASSERT_TRUE(glyphs.Lay(std::string_view(text), reused));
    ASSERT_TRUE(glyphs.Lay(std::string_view(text), fresh));
    EXPECT_EQ(std::vector<quint32>(reused.glyphs.begin(), reused.glyphs.end()),
              std::vector<quint32>(fresh.glyphs.begin(), fresh.glyphs.end()));
    EXPECT_EQ(std::vector<int>(reused.quarters.begin(), reused.quarters.end()),
              std::vector<int>(fresh.quarters.begin(), fresh.quarters.end()));
    EXPECT_EQ(reused.width, fresh.width);
  }
}

// A label of changing values paints anew only from the first glyph that
// changed; the screen must then show what a whole new paint shows.
TEST(GlyphPicturesTest, AValueLabelShowsEachNewCaptionWhole) {
  TForm form({.Caption = "label", .Width = 420, .Height = 60, .Color = clTeal});
  auto* label =
      new TValueLabel(&form, {.Left = 8,
                              .Top = 8,
                              .Width = 400,
                              .Height = 16,
                              .Font = TFont{.Name = "Arial", .Height = 11, .Bold = true}});
  form.Show();
  QApplication::processEvents();
  QWidget* window = form.Handle();
  // In device pixels, also on a scaled screen.
  const int scale = int(window->devicePixelRatio());
  const auto shown = [&] {
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(window->backingStore()->paintDevice());
    const QPoint at = label->Handle()->mapTo(window, QPoint(0, 0));
    return store->copy(QRect(at * scale, label->Handle()->size() * scale))
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto whole = [&] {
    QImage image(label->Handle()->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    label->Handle()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
  };
  const char* captions[] = {"Gauß-Näherung: größte Abweichung 0,00221536 bei k = 10",
                            "Gauß-Näherung: größte Abweichung 0,0504205 bei k = 1",
                            "Gauß-Näherung: größte Abweichung 1 bei k = 0",
                            "Gauß-Näherung: größte Abweichung 0,0504205 bei k = 100",
                            "Summe P(8 ≤ X ≤ 12) = 0,73682", "Summe P(8 ≤ X ≤ 12) = 0,73682", "",
                            "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 25, erfüllt",
                            "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 1,98, nicht erfüllt",
                            "x 漢字",  // a character the face lacks
                            "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 5, nicht erfüllt",
                            // Glyphs that reach left of their pen, first to change:
                            // a combining accent is drawn over the letter before it.
                            "Wert 1e", "Wert 1e\u0301", "Wert 1e", "Wert 1ƒ", "Wert 1j"};
  shown();
  TLabel* asLabel = label;  // the partial repaint also through the base class
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    asLabel->SetCaption(caption);
    EXPECT_EQ(label->Caption(), caption);
    ASSERT_EQ(shown(), whole());
  }
  // Some text at all: more than a few pixels differ from the ground.
  const QImage last = whole();
  int ink = 0;
  for (int y = 0; y < last.height(); ++y)
    for (int x = 0; x < last.width(); ++x) ink += last.pixel(x, y) != last.pixel(0, 0);
  EXPECT_GT(ink, 100);
}

}  // namespace
