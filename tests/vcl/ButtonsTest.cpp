// Buttons: a user's click and the program's run the handler alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"

namespace {

TEST(ButtonTest, UserClickAndProgramClickEachRunTheHandlerOnce) {
  TForm form({.Caption = "button", .Width = 208, .Height = 127});
  auto* button = new TBitBtn(
      &form, {.Left = 5, .Top = 5, .Width = 80, .Height = 25, .Caption = "Info", .TabOrder = 0});
  int clicks = 0;
  // The sender must be the control itself, not the Qt widget behind it.
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  form.Show();
  // Sends a press and a release to the Qt widget, as a user would. Checking for 1 before the
  // second click exposes a handler run twice.
  QTest::mouseClick(button->Handle(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->Caption(), "Info");
}

}  // namespace
