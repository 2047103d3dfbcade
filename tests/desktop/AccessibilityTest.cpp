// What a screen reader and a keyboard user get: every scroll bar, text field
// and picture of the four windows has a name that says what it is, and Tab
// walks the main window's controls in the stored order, wrapping round.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "app/Windows.h"
#include "vcl/Application.h"

namespace {

std::string NameOf(QAccessibleInterface* iface) {
  return iface->text(QAccessible::Name).toStdString();
}

// How a failure names a focused widget: its class and what a screen reader
// says.
std::string Describe(QWidget* w) {
  if (!w) return "no widget";
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return std::string(w->metaObject()->className()) + " \"" +
         (iface ? NameOf(iface) : std::string()) + "\"";
}

// The visible scroll bars, text fields and graphics in a window's accessible
// tree.
void CollectInputsAndPictures(QAccessibleInterface* iface,
                              std::vector<QAccessibleInterface*>& out) {
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (!child || child->state().invisible) continue;
    const QAccessible::Role role = child->role();
    if (role == QAccessible::ScrollBar || role == QAccessible::EditableText ||
        role == QAccessible::Graphic)
      out.push_back(child);
    else
      CollectInputsAndPictures(child, out);
  }
}

class Accessibility : public testing::Test {
 protected:
  void SetUp() override { CreateProgramWindows(*Application); }
  void TearDown() override { DestroyProgramWindows(*Application); }
  static void ShowActive(TForm* form) {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()->window()));
  }
  // The picture of that name among the window's accessible children.
  static QAccessibleInterface* GraphicNamed(TForm* form, const std::string& name) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Handle());
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      if (child && child->role() == QAccessible::Graphic && NameOf(child) == name) return child;
    }
    return nullptr;
  }
};

TEST_F(Accessibility, MainWindowControlsSayWhatTheyAre) {
  const struct {
    TWinControl* control;
    QAccessible::Role role;
    const char* name;
  } widgets[] = {
      {Form1->ScrollBar1, QAccessible::ScrollBar, "n"},
      {Form1->ScrollBar3, QAccessible::ScrollBar, "p"},
      {Form1->ScrollBar2, QAccessible::ScrollBar, "y-Achse"},
      {Form1->ScrollBar4, QAccessible::ScrollBar, "untere Grenze"},
      {Form1->ScrollBar5, QAccessible::ScrollBar, "obere Grenze"},
      {Form1->Edit1, QAccessible::EditableText, "n"},
      {Form1->Edit5, QAccessible::EditableText, "Summe"},
  };
  for (const auto& w : widgets) {
    SCOPED_TRACE(w.name);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.control->Handle());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), w.role);
    EXPECT_EQ(NameOf(iface), w.name);
  }

  ShowActive(Form1);
  QAccessibleInterface* chart = GraphicNamed(Form1, "Balkendiagramm");
  ASSERT_NE(chart, nullptr) << "the chart picture is not in the window's accessible tree";
  EXPECT_EQ(chart->rect(), QRect(Form1->Handle()->mapToGlobal(QPoint(2, 104)), QSize(700, 400)));
  EXPECT_FALSE(chart->state().invisible);
  EXPECT_EQ(chart->parent()->object(), Form1->Handle());
  // The overlays are hidden at start; once switched on, the normal curve lies
  // over the chart where a screen reader's pointer review asks.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Handle());
  const QPoint inside = Form1->Handle()->mapToGlobal(QPoint(300, 300));
  EXPECT_EQ(window->childAt(inside.x(), inside.y()), chart);
  QAccessibleInterface* gauss = GraphicNamed(Form1, Form1->Image2->AccessibleName());
  ASSERT_NE(gauss, nullptr);
  EXPECT_TRUE(gauss->state().invisible);
  Form1->BitBtn3->Click();
  EXPECT_FALSE(gauss->state().invisible);
  EXPECT_EQ(window->childAt(inside.x(), inside.y()), gauss);
}

// In every window each visible scroll bar, text field and picture has a name,
// and no two of one kind share it.
TEST_F(Accessibility, EveryInputAndPictureIsNamedOnceInItsWindow) {
  for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4}) {
    SCOPED_TRACE(form->Caption());
    ShowActive(form);
    std::vector<QAccessibleInterface*> found;
    CollectInputsAndPictures(QAccessible::queryAccessibleInterface(form->Handle()), found);
    ASSERT_FALSE(found.empty());
    std::map<QAccessible::Role, std::set<std::string>> seen;
    for (QAccessibleInterface* iface : found) {
      const std::string name = NameOf(iface);
      SCOPED_TRACE(testing::Message() << "role " << iface->role() << " at " << iface->rect().x()
                                      << ", " << iface->rect().y());
      EXPECT_FALSE(name.empty());
      EXPECT_TRUE(seen[iface->role()].insert(name).second) << "\"" << name << "\" twice";
    }
  }
}

// Tab from the button that has the focus at start visits the controls in the
// stored tab order, skips the hidden "aus" buttons and wraps round.
TEST_F(Accessibility, TabWalksTheMainWindowInStoredOrder) {
  ShowActive(Form1);
  const std::vector<std::pair<TWinControl*, const char*>> order = {
      {Form1->BitBtn1, "Einzelberechnung"},
      {Form1->ScrollBar1, "n"},
      {Form1->ScrollBar3, "p"},
      {Form1->Edit1, "Edit1"},
      {Form1->Edit3, "Edit3"},
      {Form1->ScrollBar2, "y-Achse"},
      {Form1->ScrollBar4, "untere Grenze"},
      {Form1->ScrollBar5, "obere Grenze"},
      {Form1->Edit2, "Edit2"},
      {Form1->Edit4, "Edit4"},
      {Form1->Edit5, "Summe"},
      {Form1->BitBtn3, "Gauss-Verteilung ein"},
      {Form1->BitBtn5, "Poisson-Verteilung ein"},
      {Form1->BitBtn2, "Info"},
      {Form1->BitBtn7, "QUORVANTEL"},
      {Form1->BitBtn1, "Einzelberechnung, again"},
  };
  ASSERT_EQ(QApplication::focusWidget(), order.front().first->Handle());
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i].first->Handle())
        << "Tab number " << i << " went to " << Describe(QApplication::focusWidget()) << ", not to "
        << order[i].second;
  }
}

// A keyboard-only session: Tab to n, End; Tab to the Gauss button, Space.
TEST_F(Accessibility, MainWindowWorksWithKeysAlone) {
  ShowActive(Form1);
  auto press = [](Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key);
  };
  press(Qt::Key_Tab);
  ASSERT_TRUE(Form1->ScrollBar1->Focused());
  press(Qt::Key_End);
  EXPECT_EQ(Form1->ScrollBar1->Position(), 200);
  EXPECT_EQ(Form1->Edit1->Text(), "200");
  press(Qt::Key_Home);
  press(Qt::Key_Right, 2);
  EXPECT_EQ(Form1->Edit1->Text(), "3");

  press(Qt::Key_Tab, 10);
  ASSERT_TRUE(Form1->BitBtn3->Focused());
  press(Qt::Key_Space);
  EXPECT_TRUE(Form1->Image2->Visible());
  EXPECT_TRUE(Form1->BitBtn4->Visible());
}

}  // namespace
