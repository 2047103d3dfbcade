// The value table on the real widgets, opened from a real main window whose
// scroll bars are moved as a user moves them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ExactBinomial.h"
#include "MainWindowFixture.h"
#include "Unit5/Unit5.h"
#include "vcl/Clipboard.h"
#include "vcl/Menus.h"
#include "vcl/core/NumberText.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// z / 10^(2n) as the table writes it: six significant digits.
std::string SechsStellen(const Big& z, int n) {
  const std::string d = z.Digits();
  if (d == "0") return "0";
  const int exponent = int(d.size()) - 1 - 2 * n;
  // Twenty digits make the nearest Extended; the six are formed from that.
  const std::string text = d.substr(0, 1) + "." + d.substr(1, 19) + "e" + std::to_string(exponent);
  return GeneralText(std::strtold(text.c_str(), nullptr), 6);
}

class TableTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (t()) t()->Hide();
    MainWindowTest::TearDown();
  }
  TForm5* t() const { return f->Tabelle(); }
  QTableView* View() const { return static_cast<QTableView*>(t()->StringGrid1->Handle()); }
  std::vector<std::string> Row(int k) const {
    std::vector<std::string> cells;
    for (int c = 0; c < 6; ++c) cells.push_back(t()->StringGrid1->CellText(c, k));
    return cells;
  }
  // What the view itself shows, through its model.
  std::string Shown(int col, int row) const {
    return View()->model()->index(row, col).data().toString().toStdString();
  }
};

TEST_F(TableTest, IsMadeOnlyWhenFirstShown) {
  EXPECT_EQ(t(), nullptr);
  f->ZeigeTabelle();
  ASSERT_NE(t(), nullptr);
  EXPECT_TRUE(t()->Visible());
  EXPECT_EQ(t()->Caption(), "Wertetabelle");
  TForm5* first = t();
  t()->Close();
  EXPECT_FALSE(t()->Visible());
  f->ZeigeTabelle();
  EXPECT_EQ(t(), first);
  EXPECT_TRUE(t()->Visible());
}

TEST_F(TableTest, RowsAndTextsWithSixSignificantDigits) {
  const struct {
    int n, pos, k;
    std::vector<std::string> cells;  // k, P(X = k), P(X <= k), P(X >= k), Gauss, Poisson
  } cases[] = {
      {20, 50, 0, {"0", "9,53674E-7", "9,53674E-7", "1", "8,09991E-6", "4,53999E-5"}},
      {20, 50, 10, {"10", "0,176197", "0,588099", "0,588099", "0,178412", "0,12511"}},
      {20, 50, 20, {"20", "9,53674E-7", "1", "9,53674E-7", "8,09991E-6", "0,00186608"}},
      {200, 1, 0, {"0", "0,13398", "0,13398", "1", "0,103251", "0,135335"}},
      {200, 1, 2, {"2", "0,272033", "0,676679", "0,595354", "0,283516", "0,270671"}},
      {200, 1, 20, {"20", "2,64319E-14", "1", "2,89243E-14", "8,30601E-37", "5,83292E-14"}},
  };
  f->ZeigeTabelle();
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " pos=" + std::to_string(c.pos) +
                 " k=" + std::to_string(c.k));
    Set(c.n, c.pos, 150);
    EXPECT_EQ(t()->StringGrid1->RowCount(), c.n + 1);
    EXPECT_EQ(View()->model()->rowCount(), c.n + 1);
    EXPECT_EQ(Row(c.k), c.cells);
    EXPECT_EQ(Shown(2, c.k), c.cells[2]);
  }
  EXPECT_EQ(
      t()->StringGrid1->Headers(),
      (std::vector<std::string>{"k", "P(X = k)", "P(X ≤ k)", "P(X ≥ k)", "φ (Dichte)", "Poisson"}));
}

TEST_F(TableTest, HowGoodEachApproximationIs) {
  const struct {
    int n, pos;
    std::string gauss, poisson, rule;
  } cases[] = {
      {20, 50, "Gauß-Näherung: größte Abweichung 0,00221536 bei k = 10",
       "Poisson-Näherung: größte Abweichung 0,051087 bei k = 10",
       "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 5, nicht erfüllt"},
      {200, 1, "Gauß-Näherung: größte Abweichung 0,0504205 bei k = 1",
       "Poisson-Näherung: größte Abweichung 0,00136244 bei k = 2",
       "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 1,98, nicht erfüllt"},
  };
  f->ZeigeTabelle();
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " pos=" + std::to_string(c.pos));
    Set(c.n, c.pos, 150);
    EXPECT_EQ(t()->Label2->Caption(), c.gauss);
    EXPECT_EQ(t()->Label3->Caption(), c.poisson);
    EXPECT_EQ(t()->Label4->Caption(), c.rule);
  }
  Set(100, 50, 150);
  EXPECT_EQ(t()->Label4->Caption(), "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 25, erfüllt");
  // At p = 0 and p = 1 sigma is 0: there is no normal curve to compare with.
  for (int pos : {0, 100}) {
    SCOPED_TRACE(pos);
    Set(30, pos, 150);
    EXPECT_EQ(t()->Label2->Caption(), "Gauß-Näherung: nicht definiert, σ = 0");
    for (int k : {0, 15, 30}) EXPECT_EQ(Row(k)[4], "–") << k;
    Set(30, 1, 150);
    EXPECT_NE(Row(0)[4], "–");
  }
}

// Far below double's range the cells still show their six digits: every row of
// the two binomial columns and the tails against exact integers.
TEST_F(TableTest, TinyValuesAgainstExactArithmetic) {
  f->ZeigeTabelle();
  for (int pos : {99, 1}) {
    SCOPED_TRACE(pos);
    Set(200, pos, 150);
    const std::vector<Big> einzeln = ScaledTerms(200, pos);
    Big bis;
    for (int k = 0; k <= 200; ++k) {
      bis += einzeln[std::size_t(k)];
      Big ab;
      for (int j = k; j <= 200; ++j) ab += einzeln[std::size_t(j)];
      const auto row = Row(k);
      EXPECT_EQ(row[1], SechsStellen(einzeln[std::size_t(k)], 200)) << "P(X = " << k << ")";
      EXPECT_EQ(row[2], SechsStellen(bis, 200)) << "P(X ≤ " << k << ")";
      EXPECT_EQ(row[3], SechsStellen(ab, 200)) << "P(X ≥ " << k << ")";
    }
  }
  // The smallest of them, and a normal density below double's normal range.
  Set(200, 99, 150);
  EXPECT_EQ(Row(0)[1], "1E-400");
  Set(200, 1, 150);
  EXPECT_EQ(Row(56)[4], "4,50727E-321");
}

// n·p·(1−p) > 9 exactly, at every state: at n = 100, p = 0,1 the variance is 9.
TEST_F(TableTest, RuleOfThumbAtEveryState) {
  f->ZeigeTabelle();
  int satisfied = 0;
  for (int n = 1; n <= 200; ++n) {
    Set(n, 0, 150);
    for (int pos = 0; pos <= 100; ++pos) {
      f->ScrollBar3->SetPosition(pos);
      // p = pos/100: n·pos·(100 − pos) / 100² > 9
      const bool exact = n * pos * (100 - pos) > 9 * 100 * 100;
      const std::string rule = t()->Label4->Caption();
      const bool shown = std::string_view(rule).ends_with(", erfüllt");
      if (shown != exact) ADD_FAILURE() << "n=" << n << " pos=" << pos << ": " << rule;
      satisfied += shown;
    }
  }
  EXPECT_GT(satisfied, 0);
  Set(100, 10, 150);
  EXPECT_EQ(t()->Label4->Caption(), "Faustregel n·p·(1−p) > 9: n·p·(1−p) = 9, nicht erfüllt");
}

// The table takes the values the chart drew; a table that forms every column
// itself must show the same, also after changes where a limit is carried along.
TEST_F(TableTest, TakesTheChartsValuesAsItWouldFormThem) {
  f->ZeigeTabelle();
  TForm5 own({f->ScrollBar1, f->ScrollBar3, f->ScrollBar4, f->ScrollBar5});
  own.Show();
  const struct {
    int n, pos, lower, upper;
  } states[] = {{20, 50, 8, 12}, {200, 1, 0, 200}, {200, 99, 150, 200}, {1, 37, 0, 1},
                {30, 0, 0, 5},   {30, 100, 2, 30}, {10, 50, 8, 12},     {137, 63, 60, 90}};
  for (const auto& s : states) {
    SCOPED_TRACE("n=" + std::to_string(s.n) + " pos=" + std::to_string(s.pos));
    Set(s.n, s.pos, 150, s.lower, s.upper);
    own.Aktualisieren();
    EXPECT_EQ(t()->StringGrid1->AsTabText(), own.StringGrid1->AsTabText());
    for (auto [a, b] : {std::pair{t()->Label1, own.Label1},
                        {t()->Label2, own.Label2},
                        {t()->Label3, own.Label3},
                        {t()->Label4, own.Label4}})
      EXPECT_EQ(a->Caption(), b->Caption());
  }
  own.Hide();
}

TEST_F(TableTest, MarksTheRangeAndShowsTheMainWindowsSum) {
  f->ZeigeTabelle();
  Set(20, 50, 150, 8, 12);
  for (int k : {0, 7, 13, 20}) EXPECT_FALSE(t()->StringGrid1->RowMarked(k)) << k;
  for (int k = 8; k <= 12; ++k) {
    EXPECT_TRUE(t()->StringGrid1->RowMarked(k)) << k;
    EXPECT_EQ(View()->model()->index(k, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::red));
  }
  EXPECT_FALSE(View()->model()->index(7, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(f->Edit5->Text(), "0,73682");
  EXPECT_EQ(t()->Label1->Caption(), "Summe P(8 ≤ X ≤ 12) = 0,73682");

  // Lowering n carries the limits down; the table follows the main window.
  Set(10, 50, 150, 8, 12);
  EXPECT_EQ(t()->StringGrid1->RowCount(), 11);
  EXPECT_EQ(t()->Label1->Caption(), "Summe P(8 ≤ X ≤ 10) = " + f->Edit5->Text());
}

TEST_F(TableTest, IsUpToDateWhenShownAgain) {
  f->ZeigeTabelle();
  Set(30, 40, 150, 3, 9);
  t()->Close();
  Set(50, 20, 150, 5, 15);
  EXPECT_EQ(f->ScrollBar1->Position(), 50);
  f->ZeigeTabelle();
  EXPECT_EQ(t()->StringGrid1->RowCount(), 51);
  EXPECT_EQ(Row(10)[1], "0,139819");  // B(50; 0,2; 10)
  EXPECT_EQ(t()->Label1->Caption(), "Summe P(5 ≤ X ≤ 15) = " + f->Edit5->Text());
  EXPECT_TRUE(t()->StringGrid1->RowMarked(15));
  EXPECT_FALSE(t()->StringGrid1->RowMarked(16));
}

TEST_F(TableTest, CopiesTheWholeTableAsTextAndHtml) {
  f->ZeigeTabelle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(t()->Handle()));
  Set(20, 50, 150, 1, 3);
  const auto check = [&](const char* how) {
    SCOPED_TRACE(how);
    const auto lines = Lines(ClipboardText());
    // B(n; p), the header, 21 rows, the four lines under the table.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "B(20; 0,5)");
    EXPECT_EQ(lines[1], "k\tP(X = k)\tP(X ≤ k)\tP(X ≥ k)\tφ (Dichte)\tPoisson\tBereich");
    EXPECT_EQ(lines[2], "0\t9,53674E-7\t9,53674E-7\t1\t8,09991E-6\t4,53999E-5\t");
    EXPECT_EQ(lines[3], "1\t1,90735E-5\t2,00272E-5\t0,999999\t5,41551E-5\t0,000453999\t×");
    EXPECT_EQ(lines[12], "10\t0,176197\t0,588099\t0,588099\t0,178412\t0,12511\t");
    EXPECT_EQ(lines[23], "Summe P(1 ≤ X ≤ 3) = 0,00129");
    EXPECT_EQ(lines[26], t()->Label4->Caption());
    const std::string html = ClipboardHtml();
    EXPECT_NE(html.find("<p>B(20; 0,5)</p>"), std::string::npos) << html.substr(0, 200);
    EXPECT_NE(html.find("<th>P(X ≤ k)</th>"), std::string::npos) << html.substr(0, 200);
    EXPECT_NE(html.find("<td align=\"right\">0,176197</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr style=\"background-color:#ff0000;color:#ffffff\"><td "
                        "align=\"right\">1</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<p>Summe P(1 ≤ X ≤ 3) = 0,00129</p>"), std::string::npos);
  };
  ClipboardSetTextAndHtml("", "");
  QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
  check("Ctrl+C");

  ClipboardSetTextAndHtml("", "");
  const auto actions = View()->actions();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text().toStdString(), "Tabelle kopieren");
  // The key as the chart's menu names it, from Qt's German catalogue.
  EXPECT_EQ(actions[0]->shortcut().toString(QKeySequence::NativeText).toStdString(), "Strg+C");
  actions[0]->trigger();
  check("context menu");
}

// A marking made brings its rows into view.
TEST_F(TableTest, AMarkingScrollsItsRowsIntoView) {
  f->ZeigeTabelle();
  Set(200, 50, 150);
  t()->StringGrid1->SetTopRow(0);
  f->MarkiereSigma(200);
  const int lower = f->ScrollBar4->Position();
  ASSERT_EQ(lower, 86);
  EXPECT_LE(t()->StringGrid1->TopRow(), lower);
  EXPECT_GE(t()->StringGrid1->BottomRow(), lower);
  t()->StringGrid1->SetTopRow(0);
  f->MarkiereAnnahme(Seite::links, {5, 100});
  ASSERT_GT(f->ScrollBar4->Position(), 80);
  EXPECT_LE(t()->StringGrid1->TopRow(), f->ScrollBar4->Position());
  EXPECT_GE(t()->StringGrid1->BottomRow(), f->ScrollBar4->Position());
  // Moving p on moves the region, not the view.
  const int top = t()->StringGrid1->TopRow();
  f->ScrollBar3->SetPosition(40);
  EXPECT_EQ(t()->StringGrid1->TopRow(), top);
}

TEST_F(TableTest, KeyboardAlone) {
  f->ZeigeTabelle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(t()->Handle()));
  EXPECT_TRUE(t()->StringGrid1->Focused());
  EXPECT_EQ(View()->accessibleName().toStdString(), "Wertetabelle");
  QTest::keyClick(View(), Qt::Key_Down);
  QTest::keyClick(View(), Qt::Key_Down);
  const int row = t()->StringGrid1->CurrentRow();
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(t()->StringGrid1->CurrentRow(), row + 1);
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(t()->StringGrid1->CurrentRow(), row);
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_FALSE(t()->Visible());
  EXPECT_TRUE(f->ScrollBar1->Position() == 20 && f->ScrollBar5->Position() == 0);
}

TEST_F(TableTest, ResizingGivesTheTableTheRoom) {
  f->ZeigeTabelle();
  t()->Handle()->resize(700, 800);
  QApplication::processEvents();
  const TDataGrid* g = t()->StringGrid1;
  EXPECT_EQ(g->Width(), 700 - 16);
  EXPECT_EQ(g->Handle()->width(), 700 - 16);
  EXPECT_GT(g->Height(), 600);
  // The four lines keep their order under the table and stay inside the window.
  EXPECT_GT(t()->Label1->Top(), g->Top() + g->Height());
  EXPECT_GT(t()->Label4->Top(), t()->Label3->Top());
  EXPECT_LE(t()->Label4->Top() + t()->Label4->Height(), 800);
  EXPECT_EQ(t()->Label4->Handle()->y(), t()->Label4->Top());
}

// The normal approximation with the continuity correction, chosen in the
// menu bar: its column against the C library's erfc (a reference of its own,
// not the program's), the range's sum by it and the Poisson rule of thumb.
TEST_F(TableTest, NormalApproximationWithContinuityCorrectionOnChoice) {
  f->ZeigeTabelle();
  const std::vector<std::string> standard = {"k",        "P(X = k)",   "P(X ≤ k)",
                                             "P(X ≥ k)", "φ (Dichte)", "Poisson"};
  const auto phi = [](long double z) { return 0.5L * std::erfc(-z / std::sqrt(2.0L)); };
  Set(20, 50, 150, 8, 12);
  std::vector<std::vector<std::string>> vorher;
  for (int k = 0; k <= 20; ++k) vorher.push_back(Row(k));
  f->Stetigkeit1->Click();
  EXPECT_TRUE(f->Stetigkeit1->Checked());
  EXPECT_EQ(t()->StringGrid1->Headers(),
            (std::vector<std::string>{"k", "P(X = k)", "P(X ≤ k)", "Φ mit Stetigkeitskorrektur",
                                      "P(X ≥ k)", "φ (Dichte)", "Poisson"}));
  const struct {
    int n, pos, lower, upper;
  } states[] = {{20, 50, 8, 12}, {200, 1, 0, 3}, {37, 23, 5, 11}};
  for (const auto& s : states) {
    SCOPED_TRACE("n=" + std::to_string(s.n) + " pos=" + std::to_string(s.pos));
    Set(s.n, s.pos, 150, s.lower, s.upper);
    const long double p = s.pos / 100.0L, mu = s.n * p, sigma = std::sqrt(s.n * p * (1 - p));
    for (int k = 0; k <= s.n; ++k) {
      const std::string want = GeneralText(phi((k + 0.5L - mu) / sigma), 6);
      EXPECT_EQ(t()->StringGrid1->CellText(3, k), want) << "k=" << k;
    }
    const long double naeherung =
        phi((s.upper + 0.5L - mu) / sigma) - phi((s.lower - 0.5L - mu) / sigma);
    EXPECT_EQ(t()->Label1->Caption(), "Summe P(" + std::to_string(s.lower) + " ≤ X ≤ " +
                                          std::to_string(s.upper) + ") = " + f->Edit5->Text() +
                                          ", mit Φ genähert " + FixedText(naeherung, 7, 5));
  }
  // The other columns moved one to the right, with what they showed.
  Set(20, 50, 150, 8, 12);
  for (int k = 0; k <= 20; ++k)
    for (int c = 0; c < 6; ++c)
      EXPECT_EQ(t()->StringGrid1->CellText(c < 3 ? c : c + 1, k),
                vorher[std::size_t(k)][std::size_t(c)])
          << "k=" << k << " column " << c;
  // n >= 50 and p <= 0,1, at its edges.
  const struct {
    int n, pos;
    const char* said;
  } rules[] = {{50, 10, "n = 50, p = 0,1, erfüllt"},
               {49, 10, "n = 49, p = 0,1, nicht erfüllt"},
               {200, 11, "n = 200, p = 0,11, nicht erfüllt"},
               {200, 1, "n = 200, p = 0,01, erfüllt"}};
  for (const auto& r : rules) {
    Set(r.n, r.pos, 150);
    EXPECT_TRUE(t()->Label6->Visible());
    EXPECT_EQ(t()->Label6->Caption(),
              std::string("Faustregel Poisson n ≥ 50 und p ≤ 0,1: ") + r.said);
  }
  EXPECT_GT(t()->Label6->Top(), t()->Label4->Top());
  EXPECT_LE(t()->Label6->Top() + t()->Label6->Height(), t()->ClientHeight());
  // σ = 0: nothing to approximate with.
  Set(30, 0, 150, 0, 3);
  EXPECT_EQ(t()->StringGrid1->CellText(3, 2), "–");
  EXPECT_EQ(t()->Label1->Caption().find("Φ"), std::string::npos);

  // Off again: the table as before.
  f->Stetigkeit1->Click();
  EXPECT_FALSE(t()->Label6->Visible());
  EXPECT_EQ(t()->StringGrid1->Headers(), standard);
  Set(20, 50, 150, 8, 12);
  EXPECT_EQ(t()->Label1->Caption(), "Summe P(8 ≤ X ≤ 12) = 0,73682");
}

// Chosen before the table exists, the choice opens it with the column; taken
// back, the table stays open as it was by default.
TEST_F(TableTest, TheChoiceOpensTheTableWithTheColumn) {
  ASSERT_EQ(t(), nullptr);
  Set(20, 30, 150, 4, 8);
  f->Stetigkeit1->Click();
  ASSERT_NE(t(), nullptr);
  EXPECT_TRUE(t()->Visible());
  EXPECT_EQ(t()->StringGrid1->Headers()[3], "Φ mit Stetigkeitskorrektur");
  EXPECT_NE(t()->Label1->Caption().find(", mit Φ genähert "), std::string::npos);
  f->Stetigkeit1->Click();
  EXPECT_TRUE(t()->Visible());
  EXPECT_EQ(t()->StringGrid1->Headers()[3], "P(X ≥ k)");
  t()->Close();
  f->Tabelle1->Click();  // opened again by its own item: as the choice stands, off
  EXPECT_EQ(t()->StringGrid1->ColCount(), 6);
}

}  // namespace
