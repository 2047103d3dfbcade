// Context menus with submenus and separators: what Qt is handed, and that a
// submenu's item runs its handler when chosen by the user, by its key or by Click.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"

namespace {

// One plain item, a separator, and a submenu of two items around a separator,
// the second with a key of its own.
class MenuTest : public testing::Test {
 protected:
  MenuTest() : form_({.Caption = "menu", .Width = 208, .Height = 127}) {
    menu_ = new TPopupMenu(&form_);
    plain_ = new TMenuItem(menu_, {.Caption = "Eins", .ShortCut = "Ctrl+E"});
    new TMenuItem(menu_, {.Caption = "-"});
    sub_ = new TMenuItem(menu_, {.Caption = "Mehr"});
    first_ = new TMenuItem(sub_, {.Caption = "Erstes"});
    new TMenuItem(sub_, {.Caption = "-"});
    second_ = new TMenuItem(sub_, {.Caption = "Zweites", .ShortCut = "Ctrl+T"});
    for (TMenuItem* item : {plain_, sub_, first_, second_})
      item->OnClick = [this, item](TObject* sender) {
        EXPECT_EQ(sender, item);
        clicked_.push_back(item->Caption());
      };
    form_.PopupMenu = menu_;
  }
  void Activate() {
    form_.Show();
    form_.Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Handle()));
  }
  static std::vector<std::string> Texts(const QMenu* menu) {
    std::vector<std::string> texts;
    for (const QAction* a : menu->actions())
      texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
  }

  TForm form_;
  TPopupMenu* menu_;
  TMenuItem *plain_, *sub_, *first_, *second_;
  std::vector<std::string> clicked_;
};

TEST_F(MenuTest, ItemsSeparatorsAndSubmenuAsQtShowsThem) {
  ASSERT_EQ(menu_->Items().size(), 3u);
  EXPECT_TRUE(menu_->Items()[1]->IsLine());
  EXPECT_EQ(menu_->Items()[1]->Caption(), "-");
  EXPECT_EQ(Texts(menu_->Handle()), (std::vector<std::string>{"Eins\tStrg+E", "-", "Mehr"}));

  EXPECT_EQ(plain_->SubMenu(), nullptr);
  EXPECT_TRUE(plain_->Items().empty());
  ASSERT_NE(sub_->SubMenu(), nullptr);
  EXPECT_EQ(sub_->Handle()->menu<QMenu*>(), sub_->SubMenu()) << "the item opens the submenu";
  EXPECT_EQ(Texts(sub_->SubMenu()), (std::vector<std::string>{"Erstes", "-", "Zweites\tStrg+T"}));
  ASSERT_EQ(sub_->Items().size(), 3u);
  EXPECT_EQ(sub_->Items()[0], first_);
  EXPECT_EQ(sub_->Items()[2], second_);
  EXPECT_EQ(second_->Parent(), sub_);
  EXPECT_EQ(plain_->Parent(), nullptr);
  EXPECT_EQ(second_->Caption(), "Zweites");
  EXPECT_EQ(second_->ShortCut(), "Ctrl+T");
}

TEST_F(MenuTest, SubmenuItemChosenByKeyboardInTheOpenMenu) {
  Activate();
  form_.PopupByKeyboard();
  ASSERT_TRUE(menu_->IsOpen());
  QMenu* top = menu_->Handle();
  // Down twice: the separator is skipped, so the submenu's item is active.
  QTest::keyClick(top, Qt::Key_Down);
  QTest::keyClick(top, Qt::Key_Down);
  ASSERT_EQ(top->activeAction(), sub_->Handle());
  QTest::keyClick(top, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sub_->SubMenu()->isVisible(); }));
  QMenu* sub = sub_->SubMenu();
  QTest::keyClick(sub, Qt::Key_Down);  // the first item is active on opening
  QTest::keyClick(sub, Qt::Key_Return);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Zweites"}));
  EXPECT_FALSE(menu_->IsOpen()) << "a choice closes the whole menu";
}

TEST_F(MenuTest, SubmenuItemByItsKeyWithTheMenuClosedAndByClick) {
  Activate();
  QTest::keyClick(form_.Handle(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Zweites"}));
  EXPECT_FALSE(menu_->IsOpen());
  first_->Click();
  QTest::keyClick(form_.Handle(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Zweites", "Erstes", "Eins"}));
}

// A menu bar too narrow for its menus shows Qt's overflow button, with the
// icon Fusion gives it, at every size it is drawn.
TEST(MainMenuTest, AnOverflowingMenuBarShowsFusionsOwnIcon) {
  TForm form({.Caption = "schmal", .Width = 60, .Height = 40});
  auto* bar = new TMainMenu(&form);
  for (const char* caption : {"&Datei", "&Bearbeiten", "&Ansicht", "&Fenster", "&Hilfe"})
    new TMenuItem(bar, {.Caption = caption});
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  auto* button = bar->Handle()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); })) << "no overflow";
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QIcon own = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(button->icon().isNull());
  for (const int size : {8, 16, 20, 32}) {
    SCOPED_TRACE(size);
    const QImage shown = button->icon().pixmap(QSize(size, size)).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, own.pixmap(QSize(size, size)).toImage());
  }
  EXPECT_EQ(button->icon().actualSize(QSize(20, 20)), own.actualSize(QSize(20, 20)));
}

}  // namespace
