// The main window's menu bar: every item reaches what the context menu and the
// buttons reach, found by its captions as a user reads them; Qt's German names
// of keys; the standard dialogs in German; the client area untouched.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "Unit8/Unit8.h"
#include "probability/Markings.h"
#include "vcl/Menus.h"
#include "vcl/ScrollBar.h"

namespace {

// What a caption reads like on the screen: without the mnemonic's & and the keys.
QString Shown(const QAction* a) { return a->text().section('\t', 0, 0).remove('&'); }

// The action at the end of a path of captions through the menu bar; null if
// any caption is missing.
QAction* InBar(const QMenuBar* bar, const std::vector<QString>& path) {
  // Each caption is looked up only among the entries of the menu found before it, so {"Datei",
  // "Beenden"} first matches the bar's own entry and then searches its submenu. With duplicate
  // captions on one level the last one wins, and an empty path gives null.
  QList<QAction*> actions = bar->actions();
  QAction* found = nullptr;
  for (const QString& caption : path) {
    found = nullptr;
    for (QAction* a : actions)
      if (!a->isSeparator() && Shown(a) == caption) found = a;
    if (!found) return nullptr;
    // An entry without a submenu leaves an empty list, so a path that goes on beyond it ends in
    // null at the next caption.
    actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
  }
  return found;
}

// Every action in a menu and its submenus.
void Collect(const QMenu* menu, std::set<const QAction*>& into) {
  // Entries that open a submenu are inserted as well as their contents. The set holds pointers, so
  // two actions with the same caption count as different.
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    into.insert(a);
    if (a->menu()) Collect(a->menu(), into);
  }
}

// The modal dialog that `open` shows, as it is seen, then cancelled.
struct SeenDialog {
  QString title;
  QStringList buttons;  // the dialog buttons' texts, mnemonics removed
};
// A modal dialog keeps open() from returning until it is closed, so the look at it and the
// cancelling happen in a timer that fires inside the dialog's own event loop. If open() returns
// without having shown a dialog, the result has an empty title and no buttons.
SeenDialog CancelNextDialog(const std::function<void()>& open) {
  SeenDialog seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Nothing modal is up yet, or it isn't a QDialog: the next tick tries again.
    if (!dialog) return;
    seen.title = dialog->windowTitle();
    for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
      for (const QAbstractButton* b : box->buttons())
        if (b->isVisible()) seen.buttons << b->text().remove('&');
    // Rejecting lets open() return. It comes last because the title and buttons must be read while
    // the dialog is still showing.
    dialog->reject();
  });
  // The timer has to run before open() is called, as no line after that call is reached while the
  // dialog is up.
  poll.start(20);
  open();
  return seen;
}

class MainMenuTest : public MainWindowTest {
 protected:
  // These windows are reached through the form, so they are hidden before the base class destroys
  // it. Each pointer may be null when the test never opened that window.
  void TearDown() override {
    if (f->Tabelle()) f->Tabelle()->Hide();
    if (f->AnderesAlpha()) f->AnderesAlpha()->Hide();
    if (f->Handbuch()) f->Handbuch()->Hide();
    MainWindowTest::TearDown();
  }
  // Handle() is the client area and the bar lies outside it, so the search starts from the
  // top-level window.
  QMenuBar* Bar() const { return f->Handle()->window()->findChild<QMenuBar*>(); }
  // Lower limit first, then upper, the order in which the expected Grenzen are compared.
  Grenzen Limits() const { return {f->ScrollBar4->Position(), f->ScrollBar5->Position()}; }
};

// The marking cases set no scroll bars, so their expected limits rest on the values a new form
// starts with: 20 for n and 50 hundredths for p. The 200 is 2σ in hundredths, and {5, 100} is α =
// 5/100.
TEST_F(MainMenuTest, EveryItemReachesWhatTheContextMenuAndTheButtonsReach) {
  const struct Case {
    std::vector<QString> path;
    std::function<void()> before;
    std::function<void(TForm1&)> expect;
  } cases[] = {
      {{"Datei", "Diagramm kopieren"},
       [] { QApplication::clipboard()->clear(); },
       [this](TForm1&) {
         EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                   ShownChart());
       }},
      {{"Ansicht", "Farben für Papier und Beamer"},
       nullptr,
       [](TForm1& f) {
         EXPECT_TRUE(f.Farben1->Checked());
         EXPECT_EQ(f.Palette.Ground, kLightPalette.Ground);
       }},
      {{"Ansicht", "Wertetabelle …"},
       nullptr,
       [](TForm1& f) { EXPECT_TRUE(f.Tabelle() && f.Tabelle()->Visible()); }},
      {{"Markieren", "σ-Umgebung markieren", "μ ± 2σ (≈ 95,4 %)"},
       nullptr,
       [this](TForm1&) { EXPECT_EQ(Limits(), SigmaUmgebung(20, 50, 200)); }},
      {{"Markieren", "Annahmebereich markieren", "linksseitig, α = 5 %"},
       nullptr,
       [this](TForm1&) {
         EXPECT_EQ(Limits(), Annahmebereich(20, 50, Seite::links, {5, 100}));
       }},
      {{"Markieren", "Annahmebereich markieren", "anderes α …"},
       nullptr,
       [](TForm1& f) { EXPECT_TRUE(f.AnderesAlpha() && f.AnderesAlpha()->Visible()); }},
      {{"Fenster", "Einzelberechnung …"}, nullptr, [](TForm1&) { EXPECT_TRUE(Form2->Visible()); }},
      {{"Fenster", "Info …"}, nullptr, [](TForm1&) { EXPECT_TRUE(Form3->Visible()); }},
      {{"Hilfe", "Handbuch"},
       nullptr,
       [](TForm1& f) { EXPECT_TRUE(f.Handbuch() && f.Handbuch()->Visible()); }},
      {{"Hilfe", "Über Binomialverteilung …"},
       nullptr,
       [](TForm1&) { EXPECT_TRUE(Form4->Visible()); }},
      {{"Datei", "Beenden"},
       [this] { f->Show(); },
       [](TForm1& f) { EXPECT_FALSE(f.Visible()) << "a main window of its own would end"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.back().toStdString());
    // A new form for each case keeps a palette or marking chosen earlier from satisfying a later
    // check. The action must be looked up afterwards, since the old form and its menu are gone.
    Restart();
    QAction* action = InBar(Bar(), c.path);
    // A missing caption fails this case only; the remaining ones still run.
    if (!action) {
      ADD_FAILURE() << "not in the menu bar";
      continue;
    }
    // Most cases need no preparation and hold an empty function, which would throw if called.
    if (c.before) c.before();
    action->trigger();  // as Qt reports the user's choice
    c.expect(*f);
    // These three windows are global and outlive Restart(), so one left open would make a later
    // visibility check pass without its menu item doing anything.
    for (TForm* w :
         {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4)})
      w->Hide();
  }
}

TEST_F(MainMenuTest, SaveAndPrintOpenTheirDialogsInGerman) {
  const SeenDialog save = CancelNextDialog([&] {
    InBar(Bar(), {"Datei", "Diagramm speichern …"})->trigger();
  });
  EXPECT_EQ(save.title, "Diagramm speichern");
  EXPECT_TRUE(save.buttons.contains("Speichern")) << save.buttons.join(", ").toStdString();
  EXPECT_TRUE(save.buttons.contains("Abbrechen")) << save.buttons.join(", ").toStdString();

  const SeenDialog print = CancelNextDialog([&] {
    InBar(Bar(), {"Datei", "Drucken …"})->trigger();
  });
  // The recorded message must be cleared here because the fixture's TearDown fails on any that
  // remain. Any other count goes to the dialog check, which fails if no dialog was seen.
  if (MessageCount() == 1) {
    ClearMessages();  // no printing here: the program says so instead
  } else {
    EXPECT_TRUE(print.buttons.contains("Abbrechen")) << print.buttons.join(", ").toStdString();
  }
}

// Membership is tested by pointer: the bar must hold the very same action objects as the context
// menu, not copies with equal captions.
TEST_F(MainMenuTest, EveryContextMenuItemIsInTheBarWithQtsGermanKeys) {
  std::set<const QAction*> context, bar;
  Collect(f->PopupMenu1->Handle(), context);
  for (const QAction* menu : Bar()->actions()) Collect(menu->menu(), bar);
  for (const QAction* a : context)
    EXPECT_TRUE(bar.count(a)) << Shown(a).toStdString() << " is only in the context menu";

  // Qt shows what follows the tab as the key. The path is matched without that part, but the text
  // is compared whole, so a mnemonic's & in one of these captions would fail too.
  const struct {
    std::vector<QString> path;
    const char* text;
  } keys[] = {{{"Datei", "Beenden"}, "Beenden\tStrg+Q"},
              {{"Datei", "Diagramm kopieren"}, "Diagramm kopieren\tStrg+C"},
              {{"Ansicht", "Wertetabelle …"}, "Wertetabelle …\tStrg+T"}};
  for (const auto& k : keys) {
    const QAction* a = InBar(Bar(), k.path);
    ASSERT_NE(a, nullptr) << k.text;
    EXPECT_EQ(a->text().toStdString(), k.text);
  }
}

TEST_F(MainMenuTest, F1OpensTheHandbookAtItsOverviewAlsoFromATextField) {
  for (TWinControl* from :
       {static_cast<TWinControl*>(f->ScrollBar1), static_cast<TWinControl*>(f->Edit1)}) {
    SCOPED_TRACE(from->AccessibleName());
    // On the second pass the handbook is still open from the first. Hiding it makes the visibility
    // check prove that this key press showed it.
    if (f->Handbuch()) f->Handbuch()->Hide();
    f->Show();
    f->Handle()->window()->activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for activation
    // before setting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->Handle()->window()));
    from->SetFocus();
    QTest::keyClick(from->Handle(), Qt::Key_F1);
    // The checks below dereference the handbook, so a null pointer must end the test here.
    ASSERT_NE(f->Handbuch(), nullptr);
    EXPECT_TRUE(f->Handbuch()->Visible());
    EXPECT_EQ(f->Handbuch()->HtmlView1->Source(), "qrc:/handbuch/index.html");
    EXPECT_NE(f->Handbuch()->HtmlView1->Text().find("Die Fenster und Menüs"), std::string::npos);
  }
  EXPECT_EQ(InBar(Bar(), {"Hilfe", "Handbuch"})->text().toStdString(), "Handbuch\tF1");
}

// Every control a user can reach says in one sentence what it does; the
// scroll bars name their range. Shown by Qt on a rest of the pointer.
TEST_F(MainMenuTest, EveryControlHasATooltipAndTheScrollBarsNameTheirRange) {
  f->Show();
  for (QWidget* w : f->Handle()->findChildren<QWidget*>()) {
    // Tab focus is one bit of the policy: StrongFocus contains it and is checked, while ClickFocus
    // and NoFocus are skipped.
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    SCOPED_TRACE(w->accessibleName().toStdString() + " " + w->metaObject()->className());
    // An empty tooltip has no full stop either, so this also catches a control without one.
    EXPECT_TRUE(w->toolTip().endsWith('.')) << "'" << w->toolTip().toStdString() << "'";
  }
  const struct {
    TScrollBar* bar;
    const char* range;
  } bars[] = {{f->ScrollBar1, "von 1 bis 200"},
              {f->ScrollBar3, "von 0 bis 1"},
              {f->ScrollBar2, "35 bis 500"},
              {f->ScrollBar5, "von 0 bis n"},
              {f->ScrollBar4, "von 0 bis zur oberen Grenze"}};
  for (const auto& b : bars)
    EXPECT_TRUE(b.bar->Handle()->toolTip().contains(QString::fromUtf8(b.range)))
        << b.bar->Handle()->toolTip().toStdString();

  QWidget* bar = f->ScrollBar1->Handle();
  // The event is sent directly instead of waiting for the pointer to rest. Both positions name the
  // same point, once in the bar's coordinates and once on the screen.
  QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(bar, &rest);
  EXPECT_EQ(QToolTip::text(), bar->toolTip());
  // The tip is global to the application and would otherwise stay up into later tests.
  QToolTip::hideText();
}

// The bar sits above the client area: the window grows by its height, the
// controls keep their places, and activation still focuses the first control.
TEST_F(MainMenuTest, ClientAreaKeepsItsSizeAndFirstFocusUnderTheBar) {
  f->Show();
  QWidget* window = f->Handle()->window();
  // Were the form its own top-level window, the position and size checks below would not compare
  // two different widgets.
  ASSERT_NE(window, f->Handle());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The differences come to 704 x 553, the same numbers the window has below once the bar's height
  // is added to 553.
  EXPECT_EQ(f->Handle()->size(), QSize(712 - 8, 580 - 27));
  EXPECT_EQ(f->Handle()->pos(), QPoint(0, Bar()->height()));
  EXPECT_EQ(window->size(), QSize(704, 553 + Bar()->height()));
  EXPECT_EQ(f->BitBtn1->Handle()->geometry(), QRect(304, 72, 113, 25));
  // No SetFocus call precedes this, so the focus must come from showing and activating the window.
  EXPECT_TRUE(f->BitBtn1->Focused());
}

}  // namespace
