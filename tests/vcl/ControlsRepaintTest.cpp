// What a key leaves on the screen: the scroll bar copies its kept paintings,
// the group frame draws only what lies in the repainted area, a field given
// its own text again is left alone. The window's pixels must still be those
// of a whole new paint after every change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <functional>
#include <string>

#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/KeptPaintings.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"
#include "vcl/gfx/Graphics.h"

namespace {

// The main window's p group in small: a frame with its caption, a bar and a
// field inside it over the window's ground, a field whose text stays, and a
// second bar over a picture whose colour the steps change.
class ControlsRepaintTest : public testing::Test {
 protected:
  ControlsRepaintTest() {
    new TGroupBox(&form_, {.Left = 8,
                           .Top = 0,
                           .Width = 145,
                           .Height = 65,
                           .Caption = "Einzelwahrscheinlichkeit",
                           .TabOrder = 3});
    edit_ = new TEdit(&form_, {.Left = 72, .Top = 16, .Width = 41, .Height = 22, .TabOrder = 1});
    bar_ = new TScrollBar(&form_, {.Left = 24,
                                   .Top = 40,
                                   .Width = 105,
                                   .Height = 17,
                                   .TabOrder = 0,
                                   .Min = 0,
                                   .Max = 100,
                                   .Position = 50});
    steady_ = new TEdit(&form_, {.Left = 160, .Top = 16, .Width = 57, .Height = 24, .TabOrder = 2});
    picture_ = new TImage(&form_, {.Left = 160, .Top = 48, .Width = 120, .Height = 30});
    Paint(clTeal);
    second_ = new TScrollBar(&form_, {.Left = 168,
                                      .Top = 54,
                                      .Width = 97,
                                      .Height = 17,
                                      .TabOrder = 4,
                                      .Min = 0,
                                      .Max = 10,
                                      .Position = 3});
    bar_->OnChange = [this](TObject*) {
      edit_->SetText(std::to_string(bar_->Position()));
      steady_->SetText("1");
    };
    form_.Show();
    bar_->SetFocus();
    QApplication::processEvents();
  }

  void Paint(TColor colour) {
    TCanvas* c = picture_->Canvas();
    c->Pen.Color = c->Brush.Color = colour;
    c->Rectangle(0, 0, 120, 30);
  }

  QImage Shown() {
    QWidget* window = form_.Handle();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(window->backingStore()->paintDevice());
    return store->copy(QRect(QPoint(0, 0), window->size())).convertToFormat(QImage::Format_RGB32);
  }

  // A whole paint, one pixel off the screen's place: no painting kept for the
  // screen is taken for it.
  QImage Whole() {
    QWidget* window = form_.Handle();
    QImage image(window->size() + QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    window->render(&image, QPoint(1, 1));
    return image.copy(QRect(QPoint(1, 1), window->size()));
  }

  // "" if the pictures are the same, else where they first differ.
  static std::string Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "another size";
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y))
          return std::to_string(x) + "," + std::to_string(y) + ": " +
                 QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                 QString::number(b.pixel(x, y), 16).toStdString();
    return "";
  }

  QScrollBar* Bar() const { return static_cast<QScrollBar*>(bar_->Handle()); }

  TForm form_{{.Caption = "Tasten", .Width = 300, .Height = 110, .Color = clTeal}};
  TEdit* edit_;
  TEdit* steady_;
  TScrollBar* bar_;
  TScrollBar* second_;
  TImage* picture_;
};

TEST_F(ControlsRepaintTest, EveryStepLeavesTheWholePaintOnTheScreen) {
  const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(Bar(), k); }; };
  const auto second = [this](int position) {
    return [this, position] { second_->SetPosition(position); };
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"right", key(Qt::Key_Right)},
      {"right again", key(Qt::Key_Right)},
      {"back left", key(Qt::Key_Left)},
      {"back to the start", key(Qt::Key_Left)},
      {"right, seen before", key(Qt::Key_Right)},
      {"to the end", key(Qt::Key_End)},
      {"to the start", key(Qt::Key_Home)},
      {"back from the start", key(Qt::Key_Right)},
      {"the second bar", second(4)},
      {"its ground changes", [this] { Paint(clYellow); }},
      {"the second bar back, on the new ground", second(3)},
      {"the second bar, a place seen on the old ground", second(4)},
      {"the ground back", [this] { Paint(clTeal); }},
      {"the focus to the field", [this] { edit_->SetFocus(); }},
      {"the bar moved without focus", [this] { bar_->SetPosition(51); }},
      {"the focus back", [this] { bar_->SetFocus(); }},
      {"a press on the right arrow",
       [this] { QTest::mousePress(Bar(), Qt::LeftButton, {}, QPoint(Bar()->width() - 4, 8)); }},
      {"its release",
       [this] { QTest::mouseRelease(Bar(), Qt::LeftButton, {}, QPoint(Bar()->width() - 4, 8)); }},
      {"a key after the click", key(Qt::Key_Left)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const QImage shown = Shown();
    ASSERT_EQ(Difference(shown, Whole()), "");
  }
  EXPECT_EQ(edit_->Text(), std::to_string(bar_->Position()));
}

// Setting a field's own text again changes nothing on the screen only where
// Qt's setText would change nothing either: it deselects, puts the cursor at
// the end and forgets what was typed.
TEST_F(ControlsRepaintTest, AFieldGivenItsOwnTextEndsAsSetTextLeavesIt) {
  auto* edit = static_cast<QLineEdit*>(steady_->Handle());
  struct Case {
    const char* what;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"as set", [] {}},
      {"all selected", [edit] { edit->selectAll(); }},
      {"the cursor at the start", [edit] { edit->setCursorPosition(0); }},
      {"typed over",
       [edit] {
         edit->setFocus();
         edit->selectAll();
         QTest::keyClicks(edit, "0,25");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steady_->SetText("0,25");
    c.before();
    steady_->SetText("0,25");
    EXPECT_EQ(edit->text(), "0,25");
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_FALSE(edit->isModified());
    EXPECT_FALSE(edit->isUndoAvailable());
  }
}

}  // namespace

namespace {

// A see-through control: half its colour over what lies under it, drawn through
// kept paintings by the state it is given.
class Glass : public QWidget {
 public:
  explicit Glass(QWidget* parent) : QWidget(parent) { setGeometry(10, 10, 30, 20); }
  QColor colour{255, 0, 0, 128};
  int drawn = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    kept_.Paint(p, rect(), colour.name(QColor::HexArgb).toUtf8(), [&] {
      ++drawn;
      p.fillRect(rect(), colour);
    });
  }

 private:
  KeptPaintings kept_{64 * 1024};
};

class Ground : public QWidget {
 public:
  QColor colour = Qt::white;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

TEST(KeptPaintingsTest, TheSameStateOverTheSameGroundIsCopiedOverAnotherDrawnAnew) {
  Ground ground;
  ground.resize(50, 40);
  auto* glass = new Glass(&ground);
  ground.show();
  const auto shown = [&] {
    QCoreApplication::sendPostedEvents(&ground, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(ground.backingStore()->paintDevice());
    return store->pixel(20, 20);
  };
  const auto blended = [&] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(ground.colour);
    QPainter(&image).fillRect(image.rect(), glass->colour);
    return image.pixel(0, 0);
  };
  QApplication::processEvents();
  struct Step {
    const char* what;
    QColor ground, glass;
    int drawn;  // how often the glass was drawn, in all
  };
  const Step steps[] = {
      {"as shown first", Qt::white, {255, 0, 0, 128}, 1},
      {"the same again", Qt::white, {255, 0, 0, 128}, 1},
      {"another colour", Qt::white, {0, 0, 255, 128}, 2},
      {"the first back", Qt::white, {255, 0, 0, 128}, 2},
      {"on another ground", Qt::black, {255, 0, 0, 128}, 3},
      {"the other colour there", Qt::black, {0, 0, 255, 128}, 4},
      {"the first ground back", Qt::white, {0, 0, 255, 128}, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ground.colour = s.ground;
    glass->colour = s.glass;
    ground.update(glass->geometry());
    EXPECT_EQ(shown(), blended());
    EXPECT_EQ(glass->drawn, s.drawn);
  }
}

// A kept key must follow every change of the font, whichever part changed,
// and a font seen before must give its key again.
TEST(KeptPaintingsTest, FontKeysAreQtsOwnForEachFontInTurn) {
  const QFont base(QStringLiteral("Liberation Sans"), 9);
  const auto with = [&](auto change) {
    QFont f = base;
    change(f);
    return f;
  };
  const struct {
    const char* what;
    QFont font;
  } fonts[] = {
      {"the first", base},
      {"the same again", base},
      {"a copy", QFont(base)},
      {"another size", with([](QFont& f) { f.setPointSizeF(9.5); })},
      {"in pixels", with([](QFont& f) { f.setPixelSize(12); })},
      {"bold", with([](QFont& f) { f.setBold(true); })},
      {"italic", with([](QFont& f) { f.setItalic(true); })},
      {"underlined", with([](QFont& f) { f.setUnderline(true); })},
      {"spaced", with([](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 1); })},
      {"another family", with([](QFont& f) { f.setFamily(QStringLiteral("DejaVu Serif")); })},
      {"the first back", base},
  };
  FontKeys keys;
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(keys.Of(f.font), f.font.key().toUtf8());
  }
}

}  // namespace

namespace {

// A control that paints `colours` opaque colours, none of them white, pixel by
// pixel through kept paintings, over the white ground.
class Pattern : public QWidget {
 public:
  Pattern(QWidget* parent, int colours) : QWidget(parent), colours_(colours) {
    setGeometry(5, 5, 40, 30);
  }
  QRgb Colour(int x, int y) const {
    // Scattered by a bijection of 24 bits, so that colours meet in the table's hash.
    std::uint32_t v = std::uint32_t((y * width() + x) % colours_) * 0x2F0B35u & 0xFFFFFFu;
    v ^= v >> 11;
    v = v * 0x7FEB35u & 0xFFFFFFu;
    v ^= v >> 9;
    return 0xFF000000u | v;
  }
  KeptPaintings kept{256 * 1024};
  int drawn = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    kept.Paint(p, rect(), QByteArray::number(colours_), [&] {
      ++drawn;
      for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
          p.setPen(QColor(Colour(x, y)));
          p.drawPoint(x, y);
        }
    });
  }

 private:
  int colours_;
};

// Ground and painting share one table of colours: with the white ground, 255
// colours fill it, 256 are one too many and stay at 32 bits. Either way the
// copy is the painting.
TEST(KeptPaintingsTest, FewColoursAreKeptAtAByteAPixelManyAtThirtyTwoBitsBothCopiedExactly) {
  struct Case {
    int colours;
    bool byteAPixel;
  };
  for (const Case c : {Case{3, true}, Case{255, true}, Case{256, false}, Case{1200, false}}) {
    SCOPED_TRACE(c.colours);
    Ground ground;
    ground.resize(50, 40);
    auto* pattern = new Pattern(&ground, c.colours);
    ground.show();
    QApplication::processEvents();
    ground.update(pattern->geometry());
    QCoreApplication::sendPostedEvents(&ground, QEvent::UpdateRequest);
    ASSERT_EQ(pattern->drawn, 1) << "the second paint is a copy";
    const auto* store = static_cast<QImage*>(ground.backingStore()->paintDevice());
    int wrong = 0;
    for (int y = 0; y < pattern->height(); ++y)
      for (int x = 0; x < pattern->width(); ++x)
        wrong += store->pixel(pattern->x() + x, pattern->y() + y) != pattern->Colour(x, y);
    EXPECT_EQ(wrong, 0);
    const std::size_t pixels = std::size_t(pattern->width() * pattern->height());
    if (c.byteAPixel)
      EXPECT_LT(pattern->kept.Bytes(), 2 * pixels * 2) << "ground and painting, a byte a pixel";
    else
      EXPECT_GE(pattern->kept.Bytes(), 2 * pixels * 4);
  }
}

}  // namespace
