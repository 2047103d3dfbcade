// The teacher's tools in the chart's context menu: the items in their order,
// each marking item setting the limits the markings compute, the value table
// on Ctrl+T and the level dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "probability/Markings.h"
#include "vcl/Menus.h"

namespace {

// Separators are kept, with the caption "-", so a caption's place in the result equals its index
// in Items(), which the tests below use to pick an item.
std::vector<std::string> Captions(const std::vector<TMenuItem*>& items) {
  std::vector<std::string> captions;
  for (const TMenuItem* item : items) captions.push_back(item->Caption());
  return captions;
}

class ToolsMenuTest : public MainWindowTest {
 protected:
  // Both windows are null until first opened, hence the checks. They are reached through f, so
  // they are hidden before the base class takes the main window down.
  void TearDown() override {
    if (f->Tabelle()) f->Tabelle()->Hide();
    if (f->AnderesAlpha()) f->AnderesAlpha()->Hide();
    MainWindowTest::TearDown();
  }
  // Qt delivers a window's shortcuts only while that window is active, so key tests call this
  // first. ASSERT_TRUE needs a function returning void.
  void Activate() {
    f->Show();
    f->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->Handle()));
  }
  // Read from the scroll bars, which hold the limits; the edits are compared separately.
  Grenzen Limits() const { return {f->ScrollBar4->Position(), f->ScrollBar5->Position()}; }
};

// States where the markings differ in kind: symmetric, skewed, at an end of p,
// the smallest and the largest n.
const struct State {
  // pos is p in hundredths, as the scroll bar has it: {37, 23} is n = 37, p = 0.23.
  int n, pos;
} kStates[] = {{100, 50}, {37, 23}, {200, 3}, {1, 50}, {20, 100}, {200, 71}};

TEST_F(ToolsMenuTest, ItemsInTheirOrderWithSeparatorsAndSubmenus) {
  EXPECT_EQ(
      Captions(f->PopupMenu1->Items()),
      (std::vector<std::string>{
          "Diagramm kopieren", "Diagramm speichern …", "Drucken …", "Farben für Papier und Beamer",
          "-", "Wertetabelle …", "σ-Umgebung markieren", "Annahmebereich markieren",
          "Umkehraufgaben …", "Vertrauensintervall …", "Simulation …", "Fehler 2. Art …",
          "Operationscharakteristik …", "-", "p genau eingeben …", "Kumuliert"}));
  // The item keeps the shortcut in its English form, while the text handed to Qt carries the
  // German one after a tab, which a menu shows in its shortcut column.
  EXPECT_EQ(f->Tabelle1->ShortCut(), "Ctrl+T");
  EXPECT_EQ(f->Versuche1->Handle()->text().toStdString(), "Simulation …\tStrg+M");
  EXPECT_EQ(f->Tabelle1->Handle()->text().toStdString(), "Wertetabelle …\tStrg+T");
  EXPECT_EQ(
      Captions(f->Sigma1->Items()),
      (std::vector<std::string>{"μ ± 1σ (≈ 68,3 %)", "μ ± 2σ (≈ 95,4 %)", "μ ± 3σ (≈ 99,7 %)", "-",
                                "μ ± 1,64σ (≈ 90 %)", "μ ± 1,96σ (≈ 95 %)", "μ ± 2,58σ (≈ 99 %)"}));
  EXPECT_EQ(Captions(f->Annahme1->Items()),
            (std::vector<std::string>{"zweiseitig, α = 10 %", "zweiseitig, α = 5 %",
                                      "zweiseitig, α = 1 %", "-", "linksseitig, α = 5 %",
                                      "rechtsseitig, α = 5 %", "-", "anderes α …"}));
  // The item and its Qt action must name the same menu; otherwise entries added through one would
  // not appear through the other.
  for (TMenuItem* sub : {f->Sigma1, f->Annahme1}) {
    ASSERT_NE(sub->SubMenu(), nullptr);
    EXPECT_EQ(sub->Handle()->menu<QMenu*>(), sub->SubMenu());
  }
}

TEST_F(ToolsMenuTest, EachSigmaItemSetsTheNeighbourhoodOfTheState) {
  // Index 3 is the separator, so the list goes from 2 to 4. c100 is the factor of sigma in
  // hundredths: 200 at n = 100, p = 0.5 means 50 ± 2 * 5, the limits 40..60.
  const struct {
    std::size_t item;
    int c100;
  } items[] = {{0, 100}, {1, 200}, {2, 300}, {4, 164}, {5, 196}, {6, 258}};
  for (const State& s : kStates)
    for (const auto& i : items) {
      SCOPED_TRACE("n = " + std::to_string(s.n) + ", p = " + std::to_string(s.pos) +
                   "/100, c = " + std::to_string(i.c100) + "/100");
      // Limits far from the result, so that both of them have to move.
      Set(s.n, s.pos, 150, s.n, s.n);
      f->Sigma1->Items()[i.item]->Handle()->trigger();  // as Qt reports the user's choice
      // The expected range comes from the same function the markings use, so this tests which item
      // passes which factor, not the arithmetic.
      EXPECT_EQ(Limits(), SigmaUmgebung(std::uint32_t(s.n), s.pos, i.c100));
      EXPECT_EQ(f->Edit2->Text(), std::to_string(Limits().untere));
      EXPECT_EQ(f->Edit4->Text(), std::to_string(Limits().obere));
    }
}

TEST_F(ToolsMenuTest, EachAcceptanceItemSetsTheRegionOfTheState) {
  // Index 3 is again the separator. The level is a fraction, {5, 100} for 5 %.
  const struct {
    std::size_t item;
    Seite seite;
    Alpha alpha;
  } items[] = {{0, Seite::zweiseitig, {10, 100}},
               {1, Seite::zweiseitig, {5, 100}},
               {2, Seite::zweiseitig, {1, 100}},
               {4, Seite::links, {5, 100}},
               {5, Seite::rechts, {5, 100}}};
  for (const State& s : kStates)
    for (const auto& i : items) {
      SCOPED_TRACE("n = " + std::to_string(s.n) + ", p = " + std::to_string(s.pos) + "/100, item " +
                   std::to_string(i.item));
      // From 0..0 the upper limit has to rise first, as it bounds the lower one. Item 4 at n =
      // 100, p = 0.5 must reach 42..100, which a lower limit moved first could not.
      Set(s.n, s.pos, 150, 0, 0);
      f->Annahme1->Items()[i.item]->Handle()->trigger();
      EXPECT_EQ(Limits(), Annahmebereich(std::uint32_t(s.n), s.pos, i.seite, i.alpha));
    }
}

TEST_F(ToolsMenuTest, CtrlTOpensTheTableAlsoFromATextFieldAndAgainAfterClosing) {
  Activate();
  // The table does not exist until it is first asked for.
  ASSERT_EQ(f->Tabelle(), nullptr);
  f->ScrollBar3->SetFocus();
  QTest::keyClick(f->ScrollBar3->Handle(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(f->Tabelle(), nullptr);
  EXPECT_TRUE(f->Tabelle()->Visible());
  EXPECT_EQ(f->ScrollBar3->Position(), 50) << "the key moves no scroll bar";

  f->Tabelle()->Close();
  // The table had been opened over the main window, which must be active again before the second
  // shortcut can reach it.
  Activate();
  f->Edit1->SetFocus();
  QTest::keyClick(f->Edit1->Handle(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(f->Tabelle()->Visible());
  EXPECT_EQ(f->Edit1->Text(), "20") << "the field takes no letter";
}

TEST_F(ToolsMenuTest, OtherLevelItemOpensTheDialog) {
  ASSERT_EQ(f->AnderesAlpha(), nullptr);
  // trigger() returns only after the item's handler has, so the visibility check below also
  // requires a dialog that does not block its caller.
  f->Alpha1->Handle()->trigger();
  ASSERT_NE(f->AnderesAlpha(), nullptr);
  EXPECT_TRUE(f->AnderesAlpha()->Visible());
}

}  // namespace
