// The Info window and the about window as the user meets them: shown from the
// main window, typed into, closed, resized, tabbed through, and what their
// pictures look like on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "TestApp.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "vcl/Application.h"

namespace {

// Stands in for the main window, so that the two windows are secondary ones
// as in the program.
class StandInMain : public TForm {
 public:
  StandInMain()
      : TForm({.Caption = "Binomial", .Left = 0, .Top = 0, .Width = 300, .Height = 200}) {}
};

QWidget* WindowOf(TForm* form) { return form->Handle()->window(); }

TColor ColorAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

QImage GrabOf(TForm* form) { return form->Grab().convertToFormat(QImage::Format_RGB32); }

QImage Resource(const char* path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

int VisibleWindowsTitled(const QString& title) {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    count += w->isVisible() && w->windowTitle() == title;
  return count;
}

class InfoWindows : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(main_);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(main_)));
  }
  void TearDown() override {
    Application->DestroyForms();
    Form3 = nullptr;
    Form4 = nullptr;
  }

  // Shows the window as the main window's button does and waits until it has
  // the keyboard.
  static void ShowActive(TForm* form) {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(form)));
  }

  static void PressTab(Qt::Key key = Qt::Key_Tab) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }

  StandInMain* main_ = nullptr;
};

TEST_F(InfoWindows, StartHiddenAndOpenAtTheirPlaceWithTheirClientArea) {
  const struct {
    TForm* form;
    QString caption;
    QPoint position;
    QSize client;
    TColor color;
    QPoint freeSpot;  // a point of the client area that no control covers
  } cases[] = {
      {Form3, "Info", {233, 175}, {545, 328}, clInfoBk, {300, 325}},
      {Form4, "QUORVANTEL", {192, 107}, {375, 95}, clMoneyGreen, {20, 85}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    EXPECT_FALSE(c.form->Visible());
    EXPECT_FALSE(WindowOf(c.form)->isVisible());
    c.form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(c.form)));
    EXPECT_EQ(WindowOf(c.form)->windowTitle(), c.caption);
    EXPECT_EQ(WindowOf(c.form)->pos(), c.position);
    EXPECT_EQ(WindowOf(c.form)->size(), c.client);
    EXPECT_EQ(QSize(c.form->ClientWidth(), c.form->ClientHeight()), c.client);
    EXPECT_EQ(ColorAt(GrabOf(c.form), c.freeSpot.x(), c.freeSpot.y()), c.color);
  }
}

TEST_F(InfoWindows, FieldsHoldTheirTextsExactly) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* field;
    Lines actual;
    Lines expected;
  } cases[] = {
      {"Form3.Memo1",
       Form3->Memo1->Lines(),
       {"Jakob Bernoulli ", "   (1654-1705)", "schweizer Mathematiker"}},
      {"Form3.Memo2",
       Form3->Memo2->Lines(),
       {"Carl Friedrich Gauß ", "     (1777-1855)", "deutscher Mathematiker"}},
      {"Form3.Memo3",
       Form3->Memo3->Lines(),
       {"Siméon Denis Poisson ", "       (1781-1840)", "französischer Mathematiker"}},
      {"Form4.Memo1",
       Form4->Memo1->Lines(),
       {"QUORVANTEL ist ein Sammlung von über 40 Programmen zum ",
        "Physik- und Mathematikunterricht. Mehr darüber unter:     "}},
      {"Form4.Edit1", {Form4->Edit1->Text()}, {"www.quorvantel.de"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(c.actual, c.expected);
  }
  // The Info text comes back line for line as stored (TextControlsTest holds
  // the rich edit's round trip): here only that it is all there, both
  // paragraphs with the empty line between them.
  const Lines info = Form3->RichEdit1->Lines();
  ASSERT_EQ(info.size(), 22u);
  EXPECT_EQ(info.front(), "Für große n , bzw. für npq > 9 , ");
  EXPECT_EQ(info[13], "");
  EXPECT_EQ(info[14], "Die Poisson-Verteilung ist nur für ");
  EXPECT_EQ(info.back(), "können.");
}

// Every field at its stored place; the windows' sizes must never move them.
void ExpectFieldsInPlace() {
  const struct {
    const char* field;
    TWinControl* control;
    QRect bounds;
  } cases[] = {
      {"Form3.RichEdit1", Form3->RichEdit1, {168, 7, 201, 313}},
      {"Form3.Memo1", Form3->Memo1, {16, 128, 145, 40}},
      {"Form3.Memo2", Form3->Memo2, {16, 279, 145, 49}},
      {"Form3.Memo3", Form3->Memo3, {384, 159, 161, 41}},
      {"Form4.Memo1", Form4->Memo1, {8, 8, 361, 33}},
      {"Form4.Edit1", Form4->Edit1, {88, 48, 161, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(c.control->Handle()->geometry(), c.bounds);
  }
}

TEST_F(InfoWindows, InfoWindowKeepsItsClientAreaWhenItsFrameIsDragged) {
  Form3->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form3)));
  for (QSize attempt : {QSize(800, 600), QSize(300, 200), QSize(545, 400), QSize(600, 328)}) {
    SCOPED_TRACE(testing::Message() << attempt.width() << " x " << attempt.height());
    WindowOf(Form3)->resize(attempt);
    QApplication::processEvents();
    EXPECT_EQ(WindowOf(Form3)->size(), QSize(545, 328));
    EXPECT_EQ(QSize(Form3->ClientWidth(), Form3->ClientHeight()), QSize(545, 328));
  }
  ExpectFieldsInPlace();
}

TEST_F(InfoWindows, AboutWindowCanBeResizedAndItsFieldsStay) {
  Form4->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form4)));
  for (QSize attempt : {QSize(600, 300), QSize(200, 60), QSize(375, 95)}) {
    SCOPED_TRACE(testing::Message() << attempt.width() << " x " << attempt.height());
    WindowOf(Form4)->resize(attempt);
    QApplication::processEvents();
    EXPECT_EQ(WindowOf(Form4)->size(), attempt);
    EXPECT_EQ(QSize(Form4->ClientWidth(), Form4->ClientHeight()), attempt);
    ExpectFieldsInPlace();
  }
}

TEST_F(InfoWindows, ShowingAnOpenWindowAgainOnlyBringsItToTheFront) {
  const struct {
    TForm* form;
    TForm* other;
  } cases[] = {{Form3, Form4}, {Form4, Form3}};
  for (const auto& c : cases) {
    const QString caption = WindowOf(c.form)->windowTitle();
    SCOPED_TRACE(caption.toStdString());
    QPointer<QWidget> window = WindowOf(c.form);
    ShowActive(c.form);
    ShowActive(c.other);
    ASSERT_EQ(QApplication::activeWindow(), WindowOf(c.other));

    ShowActive(c.form);
    EXPECT_EQ(QApplication::activeWindow(), window.data());
    EXPECT_EQ(VisibleWindowsTitled(caption), 1);
    EXPECT_TRUE(WindowOf(c.other)->isVisible());
    EXPECT_TRUE(WindowOf(main_)->isVisible());
  }
}

TEST_F(InfoWindows, ClosingHidesTheWindowAndKeepsIt) {
  const struct {
    const char* how;
    TForm* form;
    bool byCloseBox;
  } cases[] = {
      {"Info, close box", Form3, true},
      {"Info, Close()", Form3, false},
      {"about, close box", Form4, true},
      {"about, Close()", Form4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ShowActive(c.form);
    QPointer<QWidget> window = WindowOf(c.form);
    if (c.byCloseBox)
      window->close();  // the same close event the window system sends
    else
      c.form->Close();
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(c.form->Visible());
    EXPECT_TRUE(main_->Visible());

    c.form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(WindowOf(c.form), window.data());
  }
}

TEST_F(InfoWindows, TypedTextSurvivesClosingAndShowingAgain) {
  ShowActive(Form4);
  Form4->Edit1->SetFocus();
  QTest::keyClick(Form4->Edit1->Handle(), Qt::Key_End);
  QTest::keyClicks(Form4->Edit1->Handle(), "xyz");
  ASSERT_EQ(Form4->Edit1->Text(), "www.quorvantel.dexyz");
  WindowOf(Form4)->close();
  QApplication::processEvents();
  ASSERT_FALSE(Form4->Visible());
  ShowActive(Form4);
  EXPECT_EQ(Form4->Edit1->Text(), "www.quorvantel.dexyz");
}

// The explanations and captions are for reading: typing, pasting and deleting
// leave them as they are, while they stay focusable, selectable and copyable.
TEST_F(InfoWindows, DisplayedTextsTakeNoInputButCanBeCopied) {
  const struct {
    const char* field;
    TForm* form;
    TWinControl* control;
    std::function<std::string()> text;
  } cases[] = {
      {"RichEdit1", Form3, Form3->RichEdit1, [] { return Form3->RichEdit1->Text(); }},
      {"Memo1", Form3, Form3->Memo1, [] { return Form3->Memo1->Text(); }},
      {"Memo3", Form3, Form3->Memo3, [] { return Form3->Memo3->Text(); }},
      {"about's Memo1", Form4, Form4->Memo1, [] { return Form4->Memo1->Text(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    ShowActive(c.form);
    c.control->SetFocus();
    ASSERT_TRUE(c.control->Focused());
    const std::string before = c.text();
    QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    QWidget* w = c.control->Handle();
    QTest::keyClicks(w, "xyz");
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                      Qt::MiddleButton, {}, QPoint(20, 10));
    EXPECT_EQ(c.text(), before);

    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), before);
  }
}

// What the Info window's picture controls show on the screen: each picture
// unscaled from the control's top-left corner, cut at the control's edges,
// with the window colour wherever the picture does not reach.
TEST_F(InfoWindows, PicturesShowUnscaledAndCutAtTheControlsEdges) {
  Form3->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form3)));
  const QImage grab = GrabOf(Form3);
  ASSERT_EQ(grab.size(), QSize(545, 328));

  const struct {
    const char* picture;
    const char* path;
    QSize size;     // of the stored picture
    QRect control;  // in the client area
    int shownRows;  // rows of the picture that the control shows
    int shownColumns;
  } cases[] = {
      {"stamp", ":/images/stamp.png", {160, 115}, {0, 7, 161, 113}, 113, 160},
      {"banknote", ":/images/banknote.png", {161, 104}, {0, 175, 161, 103}, 103, 161},
      {"portrait in Image4", ":/images/portrait.png", {160, 194}, {384, 7, 160, 145}, 145, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const QImage picture = Resource(c.path);
    ASSERT_EQ(picture.size(), c.size);

    int differing = 0;
    for (int y = 0; y < c.shownRows; ++y)
      for (int x = 0; x < c.shownColumns; ++x)
        differing +=
            ColorAt(grab, c.control.left() + x, c.control.top() + y) != ColorAt(picture, x, y);
    EXPECT_EQ(differing, 0)
        << "pixels of the control that are not the picture's pixel at the same place";

    // The first cut-off row would lie just below the control: there the window shows.
    for (int x = c.control.left(); x <= c.control.right(); ++x)
      ASSERT_EQ(ColorAt(grab, x, c.control.bottom() + 1), clInfoBk) << "x = " << x;

    // The control wider than its picture: the window colour shows through.
    for (int x = c.control.left() + c.shownColumns; x <= c.control.right(); ++x)
      for (int y = c.control.top(); y <= c.control.bottom(); ++y)
        ASSERT_EQ(ColorAt(grab, x, y), clInfoBk) << "x = " << x << ", y = " << y;
  }
}

// The photos of more than 256 colours are let go once painted: every later
// paint decodes them anew, the same pixels, and a paint elsewhere needs none.
TEST_F(InfoWindows, PhotosLetGoAfterPaintingShowTheSameWhenPaintedAgain) {
  Form3->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form3)));
  const QImage first = GrabOf(Form3);
  const struct {
    const char* picture;
    TImage* image;
    const char* path;
  } photos[] = {{"stamp", Form3->Image1, ":/images/stamp.png"},
                {"banknote", Form3->Image2, ":/images/banknote.png"}};
  for (const auto& p : photos) {
    SCOPED_TRACE(p.picture);
    EXPECT_TRUE(p.image->HasPicture());
    EXPECT_EQ(p.image->PictureSize(), Resource(p.path).size());
  }
  EXPECT_EQ(GrabOf(Form3), first) << "painted again after they were let go";
  EXPECT_EQ(GrabOf(Form3), first) << "and once more";
  for (const auto& p : photos) {
    SCOPED_TRACE(p.picture);
    ASSERT_TRUE(p.image->Picture());
    EXPECT_EQ(p.image->Picture()->convertToFormat(QImage::Format_RGB32), Resource(p.path));
  }
}

TEST_F(InfoWindows, Image3HoldsThePortraitButShowsNothing) {
  ASSERT_TRUE(Form3->Image3->HasPicture());
  EXPECT_EQ(Form3->Image3->Picture()->convertToFormat(QImage::Format_RGB32),
            Resource(":/images/portrait.png"));

  Form3->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form3)));
  const QImage grab = GrabOf(Form3);
  // Image3 stands at (408, 0); above and below Image4 the portrait would show
  // if the control were as wide as its picture.
  for (int y : {0, 3, 6, 152, 155, 158})
    for (int x = 369; x < 545; ++x)
      ASSERT_EQ(ColorAt(grab, x, y), clInfoBk) << "x = " << x << ", y = " << y;
}

TEST_F(InfoWindows, TextFieldsHaveNoBorderAndTheWindowsColour) {
  Form3->Show();
  Form4->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form3)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(Form4)));
  // Away from the focus, so that no caret is drawn.
  main_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(main_)));

  const struct {
    const char* field;
    TForm* form;
    TWinControl* control;
    TColor color;
  } cases[] = {
      {"Form3.RichEdit1", Form3, Form3->RichEdit1, clInfoBk},
      {"Form3.Memo1", Form3, Form3->Memo1, clInfoBk},
      {"Form3.Memo2", Form3, Form3->Memo2, clInfoBk},
      {"Form3.Memo3", Form3, Form3->Memo3, clInfoBk},
      {"Form4.Memo1", Form4, Form4->Memo1, clMoneyGreen},
      {"Form4.Edit1", Form4, Form4->Edit1, clMoneyGreen},
  };
  const QImage grab3 = GrabOf(Form3);
  const QImage grab4 = GrabOf(Form4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const QImage& grab = c.form == Form3 ? grab3 : grab4;
    const QRect r = c.control->Handle()->geometry();
    // A border would show on every edge; the text may reach the left and the
    // bottom edge of a full field, never the top row or the right column.
    int off = 0;
    for (int x = r.left(); x <= r.right(); ++x) off += ColorAt(grab, x, r.top()) != c.color;
    for (int y = r.top(); y <= r.bottom(); ++y) off += ColorAt(grab, r.right(), y) != c.color;
    EXPECT_EQ(off, 0) << "pixels of the field's edges that are not the field's colour";
  }
}

// The keyboard focus as the user meets it: the first field at the first
// activation, the last one at later activations, Tab through the tab order.
TEST_F(InfoWindows, FirstActivationFocusesTheFieldWithTabOrderZero) {
  ShowActive(Form3);
  EXPECT_TRUE(Form3->RichEdit1->Focused());
  ShowActive(Form4);
  EXPECT_TRUE(Form4->Memo1->Focused());
}

TEST_F(InfoWindows, LaterActivationsGiveTheFocusBackToTheLastField) {
  const struct {
    const char* field;
    TForm* form;
    TForm* other;
    TWinControl* control;
  } cases[] = {{"Form3.Memo2", Form3, Form4, Form3->Memo2},
               {"Form4.Edit1", Form4, Form3, Form4->Edit1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    ShowActive(c.form);
    c.control->SetFocus();
    ShowActive(c.other);
    ShowActive(main_);
    ShowActive(c.form);
    EXPECT_TRUE(c.control->Focused());
  }
}

TEST_F(InfoWindows, TabWalksTheFieldsInTabOrderWithoutTypingATab) {
  const struct {
    const char* window;
    TForm* form;
    std::vector<TWinControl*> cycle;  // from the field with tab order 0 back to it
  } cases[] = {
      {"Info",
       Form3,
       {Form3->RichEdit1, Form3->Memo1, Form3->Memo2, Form3->Memo3, Form3->RichEdit1}},
      {"about", Form4, {Form4->Memo1, Form4->Edit1, Form4->Memo1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ShowActive(c.form);
    ASSERT_TRUE(c.cycle.front()->Focused());
    for (std::size_t i = 1; i < c.cycle.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "Tab " << i);
      PressTab();
      EXPECT_TRUE(c.cycle[i]->Focused());
    }
  }
  EXPECT_EQ(Form3->RichEdit1->Lines().front(), "Für große n , bzw. für npq > 9 , ");
  EXPECT_EQ(Form3->Memo1->Lines().front(), "Jakob Bernoulli ");
  EXPECT_EQ(Form4->Memo1->Lines().front(),
            "QUORVANTEL ist ein Sammlung von über 40 Programmen zum ");
}

TEST_F(InfoWindows, AddressIsSelectedWhenTabbedIntoButNotWhenClicked) {
  const struct {
    const char* how;
    std::function<void()> focus;
    QString selected;
  } cases[] = {
      {"Tab", [] { PressTab(Qt::Key_Tab); }, "www.quorvantel.de"},
      {"Shift+Tab", [] { PressTab(Qt::Key_Backtab); }, "www.quorvantel.de"},
      {"click",
       [] { QTest::mouseClick(Form4->Edit1->Handle(), Qt::LeftButton, {}, QPoint(40, 10)); }, ""},
  };
  auto* edit = qobject_cast<QLineEdit*>(Form4->Edit1->Handle());
  ASSERT_NE(edit, nullptr);
  ShowActive(Form4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Form4->Memo1->SetFocus();
    ASSERT_TRUE(Form4->Memo1->Focused());
    c.focus();
    ASSERT_TRUE(Form4->Edit1->Focused());
    EXPECT_EQ(edit->selectedText(), c.selected);
  }
}

}  // namespace
