// The value table must not slow a drag: the main window's heaviest change
// (n = 200, y scale 500, limits 0..200, both overlays on, the repaint included)
// without the table window and with it open on rows 90..120, where the change
// also forms the table's columns and repaints the table window: what the change
// marked for repainting (the changed texts of the grid's cells and of the lines
// under it), painted by Qt's own repaint of the window as after every event of
// a drag; beside it the whole table window painted anew at every step.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <QtGlobal>

#include "Unit1/Unit1.h"
#include "Unit5/Unit5.h"
#include "WindowsBench.h"

namespace {

// The window's height that shows exactly rows 90..120.
bool ShowRows90To120(TForm5& t) {
  for (int height = 300; height < 1400; ++height) {
    t.Handle()->resize(560, height);
    QApplication::processEvents();
    t.StringGrid1->SetTopRow(90);
    QApplication::processEvents();
    if (t.StringGrid1->TopRow() == 90 && t.StringGrid1->BottomRow() == 120) return true;
  }
  return false;
}

// Sums the areas one widget repaints, in widget sizes: the rectangles of each
// paint's region, not their bounding box.
class Paints : public QObject {
 public:
  double whole = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const QSize s = static_cast<QWidget*>(o)->size();
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
        whole += double(r.width()) * r.height() / (double(s.width()) * s.height());
    }
    return false;
  }
};

enum class Table { Closed, Changed, Whole };

// One step of the drag; a function of its own, so that callgrind can count the
// steps alone (--toggle-collect=*Step*), without the set-up.
[[gnu::noinline]] void Step(int position, Table mode, QImage& window, TForm5* t, QImage& table) {
  Form1->ScrollBar3->SetPosition(position);
  Form1->PaintGraphics(window);
  benchmark::DoNotOptimize(window.constBits());
  if (mode == Table::Changed) {
    QCoreApplication::sendPostedEvents(t->Handle(), QEvent::UpdateRequest);
  } else if (mode == Table::Whole) {
    t->Handle()->render(&table);
    benchmark::DoNotOptimize(table.constBits());
  }
}

void ChangeOfP(benchmark::State& state, Table mode) {
  const bool withTable = mode != Table::Closed;
  HeaviestState();
  QImage window(Form1->ClientWidth(), Form1->ClientHeight(), QImage::Format_RGB32);
  TForm5* t = nullptr;
  if (withTable) {
    Form1->ZeigeTabelle();
    t = Form1->Tabelle();
    if (!ShowRows90To120(*t)) {
      state.SkipWithError("the table does not show rows 90..120");
      return;
    }
  } else if (Form1->Tabelle()) {
    Form1->Tabelle()->Hide();
  }
  QImage table;
  Paints cells;
  if (t) {
    table = QImage(t->Handle()->size(), QImage::Format_RGB32);
    QCoreApplication::sendPostedEvents(t->Handle(), QEvent::UpdateRequest);
    static_cast<QAbstractScrollArea*>(t->StringGrid1->Handle())
        ->viewport()
        ->installEventFilter(&cells);
  }
  int position = 50;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    Step(position, mode, window, t, table);
  }
  if (t) {
    static_cast<QAbstractScrollArea*>(t->StringGrid1->Handle())
        ->viewport()
        ->removeEventFilter(&cells);
    // The share of the cells in view that a step paints anew: the changed
    // texts' pixels, not the whole grid.
    state.counters["cells repainted"] =
        benchmark::Counter(cells.whole, benchmark::Counter::kAvgIterations);
    state.counters["top"] = t->StringGrid1->TopRow();
    state.counters["bottom"] = t->StringGrid1->BottomRow();
    t->Hide();
  }
}

void BM_ChangeOfP_WithoutTable(benchmark::State& state) { ChangeOfP(state, Table::Closed); }
void BM_ChangeOfP_WithTable(benchmark::State& state) { ChangeOfP(state, Table::Changed); }
void BM_ChangeOfP_WithTablePaintedWhole(benchmark::State& state) { ChangeOfP(state, Table::Whole); }
BENCHMARK(BM_ChangeOfP_WithoutTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeOfP_WithTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeOfP_WithTablePaintedWhole)->Unit(benchmark::kMicrosecond);
// Once more in the other order, so that neither profits from going second.
BENCHMARK(BM_ChangeOfP_WithoutTable)->Unit(benchmark::kMicrosecond);

}  // namespace
