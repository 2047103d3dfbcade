// Windows: their stored size and place, showing, closing, auto-size and the
// first focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"

namespace {

// Builds small forms from stored properties, drives them through Show, Close and key presses, and
// checks the result both on the form and on the Qt widget behind Handle(). Tests that depend on
// the active window wait for it before going on, because the window system activates windows
// asynchronously. The helper here counts visible top-level windows except menus, so a test
// compares counts taken before and after showing rather than relying on an absolute number.
int VisibleTopLevels() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    n += w->isVisible() && w->isWindow() && !w->inherits("QMenu");
  return n;
}

TEST(FormTest, StoredOuterSizeLosesTheFrameAndPositionIsKept) {
  TForm form({.Caption = "Größe", .Left = 124, .Top = 95, .Width = 712, .Height = 580});
  // The frame takes 8 pixels of width and 27 of height: 712 - 8 = 704 and 580 - 27 = 553.
  EXPECT_EQ(form.ClientWidth(), 704);
  EXPECT_EQ(form.ClientHeight(), 553);
  EXPECT_EQ(form.Handle()->pos(), QPoint(124, 95));
  EXPECT_EQ(form.Caption(), "Größe");
  EXPECT_FALSE(form.Visible());
}

TEST(FormTest, ShowingAVisibleWindowOnlyRaisesIt) {
  TForm first({.Caption = "first", .Width = 208, .Height = 127});
  TForm second({.Caption = "second", .Left = 50, .Width = 208, .Height = 127});
  // Taken after both forms are constructed but before either is shown, so the two Show calls must
  // add exactly two.
  const int before = VisibleTopLevels();
  first.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first.Handle()));
  second.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(second.Handle()));
  EXPECT_EQ(VisibleTopLevels(), before + 2);

  // The first form is visible but no longer active here, so this Show must bring activation back
  // without adding a window.
  first.Show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(first.Handle()));
  EXPECT_EQ(VisibleTopLevels(), before + 2);
  EXPECT_TRUE(first.Visible());
  EXPECT_TRUE(second.Visible());
}

TEST(FormTest, ClosingASecondaryWindowHidesItAndKeepsItsContents) {
  TForm form({.Caption = "secondary", .Width = 208, .Height = 127});
  auto* edit = new TEdit(&form, {.Left = 5, .Top = 5, .Width = 80, .Height = 22, .Caption = "0,5"});
  form.Show();
  // Differs from the initial "0,5", so contents rebuilt from the stored caption would be noticed
  // after reopening.
  edit->SetText("0,25");
  form.Close();
  EXPECT_FALSE(form.Visible());
  form.Show();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(edit->Text(), "0,25");
}

TEST(FormTest, AutoSizeEnclosesTheVisibleControlsAndStaysFixed) {
  TForm form({.Caption = "auto", .Width = 400, .Height = 400, .AutoSize = true});
  new TImage(&form, {.Left = 10, .Top = 10, .Width = 50, .Height = 30});
  new TImage(&form, {.Left = 120, .Top = 5, .Width = 0, .Height = 60});  // zero width counts
  new TEdit(&form, {.Left = 0, .Top = 0, .Width = 300, .Height = 300, .Visible = false});
  auto* box = new TGroupBox(&form, {.Left = 20, .Top = 40, .Width = 40, .Height = 20});
  // Its far corner in form coordinates is (20+30+50, 40+15+14) = (100, 69); counting it would
  // raise the expected height from 65 to 69.
  new TLabel(box, {.Left = 30, .Top = 15, .Width = 50, .Height = 14});  // inside the box's own area
  // The empty-width image sets both limits: 120 + 0 across and 5 + 60 down. The hidden edit would
  // have forced 300 by 300.
  EXPECT_EQ(form.ClientWidth(), 120);
  EXPECT_EQ(form.ClientHeight(), 65);
  form.Show();
  form.Handle()->resize(500, 500);
  EXPECT_EQ(form.Handle()->size(), QSize(120, 65));
}

TEST(FormTest, FirstActivationFocusesTheFirstControlInTabOrderThatCanTakeIt) {
  TForm form({.Caption = "tabs", .Width = 308, .Height = 127});
  auto* untabbed = new TEdit(&form, {.Left = 200, .Top = 40, .Width = 40, .Height = 22});
  // Created before the scroll bar but later in tab order, so focus by creation order would fail
  // the test.
  auto* c = new TBitBtn(
      &form, {.Left = 5, .Top = 5, .Width = 40, .Height = 25, .Caption = "c", .TabOrder = 2});
  auto* hidden = new TEdit(
      &form, {.Left = 5, .Top = 40, .Width = 40, .Height = 22, .TabOrder = 0, .Visible = false});
  auto* a = new TScrollBar(&form, {.Left = 50, .Top = 5, .Width = 80, .Height = 17, .TabOrder = 1});
  auto* b = new TEdit(&form, {.Left = 140, .Top = 5, .Width = 40, .Height = 22, .TabOrder = 3});
  new TGroupBox(
      &form, {.Left = 5, .Top = 70, .Width = 100, .Height = 40, .Caption = "box", .TabOrder = 4});
  (void)hidden;
  (void)untabbed;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
  // TabOrder 0 belongs to the hidden edit, so focus falls to 1.
  EXPECT_TRUE(a->Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(c->Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(b->Focused());
  // From 3 the focus wraps round to 1, passing over the group box at 4 and the edit without a
  // TabOrder.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(a->Focused()) << "a control outside the tab order is skipped";
}

}  // namespace
