#include "Grid.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "gfx/GlyphPictures.h"
#include "gfx/QtBridge.h"
#include "vcl/core/Translate.h"

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(TDataGrid* owner) : owner_(owner) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : owner_->RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : owner_->ColCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    switch (role) {
      case Qt::DisplayRole:
        return QString::fromStdString(owner_->CellText(index.column(), index.row()));
      case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
      case Qt::BackgroundRole:
        if (owner_->RowMarked(index.row())) return QBrush(ToQColor(owner_->MarkColor));
        return {};
      case Qt::ForegroundRole:
        if (owner_->RowMarked(index.row())) return QBrush(ToQColor(owner_->MarkFontColor));
        return {};
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return QString::fromStdString(owner_->Headers().at(std::size_t(section)));
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void RowsChanging(int from, int to, bool more) {
    if (more)
      beginInsertRows({}, from, to - 1);
    else
      beginRemoveRows({}, to, from - 1);
  }
  void RowsChanged(bool more) {
    if (more)
      endInsertRows();
    else
      endRemoveRows();
  }
  void AllChanged() {
    if (owner_->RowCount() > 0 && owner_->ColCount() > 0)
      emit dataChanged(index(0, 0), index(owner_->RowCount() - 1, owner_->ColCount() - 1));
  }

 private:
  TDataGrid* owner_;
};

namespace {

// Paints its viewport itself: the cells in view are filled and their texts
// drawn from glyph pictures, without the per-cell style options and delegate
// calls of the item view, which cost more than the cells. Each cell is filled
// and its text written right-aligned, 3 pixels in from the left and 4 from the
// right, vertically centred.
//
// When only the values change, only what changed is painted anew: for each
// cell in view whose text changed, the pixels of the old and of the new text.
// Everything else on the screen stays as painted, as Qt keeps it.
class GridView : public QTableView {
 public:
  explicit GridView(TDataGrid* owner) : owner_(owner) {}

  // The values behind the cells changed.
  void ValuesChanged(GridModel* model, int from) {
    const Layout now = CurrentLayout();
    // A screen reader hears of every change through the model; and a view that
    // moved or was never painted this way is painted whole.
    if (QAccessible::isActive() || !isVisible() || !shown_.valid || !(now == shown_.layout)) {
      shown_.valid = false;
      model->AllChanged();
      return;
    }
    // One band a row, as high as any changed text in it needs, so that the
    // rectangles form a region as they are: sorted, one height a band.
    rects_.clear();
    for (int row = now.top; row <= now.bottom; ++row) {
      const std::size_t first = rects_.size();
      int bandTop = std::numeric_limits<int>::max(), bandBottom = std::numeric_limits<int>::min();
      const int colour = Colour(row, now.left);
      for (int col = now.left; col <= now.right; ++col) {
        Cell& c = shown_.At(row, col);
        if (col < from && c.known && colour == c.colour) continue;
        std::string text = owner_->CellText(col, row);
        if (c.known && colour == c.colour && text == c.text) continue;
        const QRect room = Room(now, row, col);
        const bool sameGround = c.known && colour == c.colour;
        old_.line = c.line;
        old_.x4 = c.x4, old_.baseline = c.baseline, old_.laidOk = c.laidOk, old_.ink = c.ink;
        c.colour = colour;
        Lay(c, text, room);
        c.known = true;
        c.text = std::move(text);
        // A new ground: the whole cell. Else the old text's pixels and the new
        // one's, from the first glyph that differs: the ones before it stay.
        QRect r = room;
        if (sameGround) {
          r = Meet(Join(old_.ink, c.ink), room);
          if (old_.laidOk && c.laidOk)
            r.setLeft(std::max(r.left(), glyphs_.FirstChange(old_.line, old_.x4, c.line, c.x4)));
        }
        if (r.isEmpty()) continue;
        // Without grid lines neighbours may touch: a region's rectangles may not.
        if (rects_.size() > first && rects_.back().right() + 1 >= r.left())
          rects_.back().setRight(std::max(rects_.back().right(), r.right()));
        else
          rects_.push_back(r);
        bandTop = std::min(bandTop, r.top());
        bandBottom = std::max(bandBottom, r.bottom());
      }
      for (std::size_t i = first; i < rects_.size(); ++i)
        rects_[i].setCoords(rects_[i].left(), bandTop, rects_[i].right(), bandBottom);
    }
    if (rects_.empty()) return;
    QRegion dirty;
    dirty.setRects(rects_.data(), int(rects_.size()));
    viewport()->update(dirty);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Copy)) {
      e->accept();
      DispatchEvent(owner_->OnCopy, owner_);
      return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      e->accept();
      DispatchEvent(owner_->OnEscape, owner_);
      return;
    }
    QTableView::keyPressEvent(e);
  }

  void paintEvent(QPaintEvent* e) override {
    // The viewport is opaque: every pixel of the region is filled here once.
    QPainter painter(viewport());
    const QBrush ground = viewport()->palette().brush(viewport()->backgroundRole());
    const int rows = model()->rowCount(), cols = model()->columnCount();
    if (!rows || !cols) {
      painter.fillRect(e->rect(), ground);
      shown_.valid = false;
      return;
    }
    const Layout now = CurrentLayout();
    // Only the paints onto the screen tell what it shows; a picture of the view
    // (grab, render) is painted from scratch.
    QBackingStore* store = viewport()->backingStore();
    const bool onScreen = store && painter.paintEngine() &&
                          painter.paintEngine()->paintDevice() == store->paintDevice();
    Shown& shown = onScreen ? shown_ : scratch_;
    if (!onScreen) scratch_.valid = false;
    // What is known of the screen holds only where it was painted with this
    // layout, or is painted whole now.
    bool known = shown.valid && now == shown.layout;
    if (!known) {
      shown.Reset(now);
      known = QRegion(viewport()->rect()).subtracted(e->region()).isEmpty();
    }
    const GlyphPictures::Target target = GlyphPictures::Target::Of(painter);
    const int grid = showGrid() ? 1 : 0;
    // Each row's colour, asked once: the selection model is slow to ask.
    colours_.assign(std::size_t(std::max(0, now.bottom - now.top + 1)), -1);
    const auto colourOf = [&](int row) {
      if (row < now.top || row > now.bottom) return Colour(row, now.left);
      int& c = colours_[std::size_t(row - now.top)];
      if (c < 0) c = Colour(row, now.left);
      return c;
    };
    for (const QRect& r : e->region()) {
      const GlyphPictures::Target part = target.Within(r);
      const int top = RowAt(now, r.top()), left = ColumnAt(now, r.left());
      if (top < 0 || left < 0) {
        painter.fillRect(r, ground);
        continue;
      }
      int bottom = RowAt(now, r.bottom()), right = ColumnAt(now, r.right());
      if (bottom < 0) bottom = rows - 1;
      if (right < 0) right = cols - 1;
      // Below the last row and right of the last column: the view's ground.
      // The layout holds every cell in view, so the rows and columns found lie in it.
      const int cellsBottom = RowY(now, bottom) + now.rowHeight - 1;
      const int cellsRight = ColumnX(now, right) + ColumnWidth(now, right) - 1;
      if (r.bottom() > cellsBottom)
        painter.fillRect(QRect(r.left(), cellsBottom + 1, r.width(), r.bottom() - cellsBottom),
                         ground);
      if (r.right() > cellsRight)
        painter.fillRect(QRect(cellsRight + 1, r.top(), r.right() - cellsRight,
                               std::min(r.bottom(), cellsBottom) - r.top() + 1),
                         ground);
      const QRect cells =
          Meet(r, QRect(QPoint(r.left(), r.top()), QPoint(cellsRight, cellsBottom)));
      // Each row's cells and the grid's pixels between them as one block: the
      // lines are drawn over it afterwards.
      for (int row = top; row <= bottom; ++row) {
        const QRect block(0, RowY(now, row), now.size.width(), now.rowHeight);
        GlyphPictures::Fill(painter, part, Meet(block, cells),
                            now.grounds[std::size_t(colourOf(row))]);
      }
      // A part of one cell, as a change of values paints, holds no grid line.
      const bool inOneCell = top == bottom && left == right && Meet(Room(now, top, left), r) == r;
      if (grid && !inOneCell) {
        for (int row = top; row <= bottom; ++row) {
          const int y = RowY(now, row) + now.rowHeight - grid;
          GlyphPictures::Fill(painter, part, Meet(QRect(cells.left(), y, cells.width(), 1), cells),
                              now.line);
        }
        for (int col = left; col <= right; ++col) {
          const int x = ColumnX(now, col) + ColumnWidth(now, col) - grid;
          GlyphPictures::Fill(painter, part, Meet(QRect(x, cells.top(), 1, cells.height()), cells),
                              now.line);
        }
      }
      for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col) {
          const QRect room = Room(now, row, col);
          const QRect plain = Meet(room, r);
          if (plain.isEmpty()) continue;
          const int colour = colourOf(row);
          Cell* c = shown.Has(row, col) ? &shown.At(row, col) : &spare_;
          if (c == &spare_ || colour != c->colour || !c->known) {
            // Part of a cell whose other pixels are not known: nothing is.
            if (plain != Meet(room, viewport()->rect())) known = false;
            c->text = owner_->CellText(col, row);
            c->colour = colour;
            c->known = true;
            Lay(*c, c->text, room);
          }
          if (!c->laidOk) {
            DrawByQt(painter, *c, room, plain, now.pens[std::size_t(colour)]);
            continue;
          }
          glyphs_.Draw(painter, part, c->line, c->x4, c->baseline, now.pens[std::size_t(colour)],
                       now.grounds[std::size_t(colour)], plain);
        }
    }
    shown.valid = known;
  }

 private:
  // What the cells' places and colours depend on: when any of it changes,
  // the view is painted whole.
  struct Layout {
    QSize size;
    int vertical = 0, horizontal = 0, rowHeight = 0;
    int firstY = 0;  // the top row's place; every row is rowHeight high
    bool grid = true;
    int top = -1, bottom = -1, left = -1, right = -1;
    std::vector<int> columns;  // the columns' places and widths in view
    std::array<QRgb, 3> grounds{}, pens{};
    QRgb line = 0;
    QFont font;
    bool operator==(const Layout&) const = default;
  };
  struct Cell {
    std::string text;
    bool known = false;   // text and colour are the cell's
    int colour = -1;      // plain, marked, selected
    bool laidOk = false;  // laid out from the font's own glyphs
    GlyphPictures::Line line;
    int x4 = 0, baseline = 0;
    QRect ink;  // the pixels its text covers
  };
  struct Shown {
    bool valid = false;  // painted since the layout was last taken
    Layout layout;
    std::vector<Cell> cells;
    bool Has(int row, int col) const {
      return row >= layout.top && row <= layout.bottom && col >= layout.left && col <= layout.right;
    }
    Cell& At(int row, int col) {
      const int cols = layout.right - layout.left + 1;
      return cells[std::size_t((row - layout.top) * cols + col - layout.left)];
    }
    void Reset(const Layout& now) {
      layout = now;
      cells.assign(std::size_t(std::max(0, now.bottom - now.top + 1) *
                               std::max(0, now.right - now.left + 1)),
                   Cell{});
    }
  };

  Layout CurrentLayout() {
    Layout l;
    l.size = viewport()->size();
    l.grid = showGrid();
    l.vertical = verticalOffset();
    l.horizontal = horizontalOffset();
    const int rows = model()->rowCount(), cols = model()->columnCount();
    l.top = rows && cols ? rowAt(0) : -1;
    if (l.top >= 0) {
      l.bottom = rowAt(l.size.height() - 1);
      if (l.bottom < 0) l.bottom = rows - 1;
      l.left = std::max(0, columnAt(0));
      l.right = columnAt(l.size.width() - 1);
      if (l.right < 0) l.right = cols - 1;
      l.rowHeight = rowHeight(l.top);
      l.firstY = rowViewportPosition(l.top);
      for (int col = l.left; col <= l.right; ++col) {
        l.columns.push_back(columnViewportPosition(col));
        l.columns.push_back(columnWidth(col));
      }
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QPalette& pal = option.palette;
    l.grounds = {pal.color(QPalette::Base).rgba(), ToQColor(owner_->MarkColor).rgba(),
                 pal.color(QPalette::Highlight).rgba()};
    l.pens = {pal.color(QPalette::Text).rgba(), ToQColor(owner_->MarkFontColor).rgba(),
              pal.color(QPalette::HighlightedText).rgba()};
    l.line = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor,
                                                                   &option, this)))
                 .rgba();
    l.font = option.font;
    glyphs_.Use(option.font);
    return l;
  }

  // Whole rows are selected, so a row has one ground.
  int Colour(int row, int col) const {
    const QItemSelectionModel* selection = selectionModel();
    if (selection && selection->isSelected(model()->index(row, col))) return 2;
    return owner_->RowMarked(row) ? 1 : 0;
  }

  // The cell less its grid lines.
  QRect Room(const Layout& l, int row, int col) const {
    const int grid = showGrid() ? 1 : 0;
    if (row < l.top || row > l.bottom || col < l.left || col > l.right)
      return QRect(columnViewportPosition(col), rowViewportPosition(row), columnWidth(col) - grid,
                   rowHeight(row) - grid);
    const std::size_t c = std::size_t(2 * (col - l.left));
    return QRect(l.columns[c], RowY(l, row), l.columns[c + 1] - grid, l.rowHeight - grid);
  }
  // The row and the column at a place in view, -1 where there is none.
  static int RowAt(const Layout& l, int y) {
    if (l.top < 0 || y < l.firstY) return -1;
    const int row = l.top + (y - l.firstY) / l.rowHeight;
    return row <= l.bottom ? row : -1;
  }
  static int ColumnAt(const Layout& l, int x) {
    for (std::size_t c = 0; c + 1 < l.columns.size(); c += 2)
      if (x >= l.columns[c] && x < l.columns[c] + l.columns[c + 1]) return l.left + int(c / 2);
    return -1;
  }
  int RowY(const Layout& l, int row) const { return l.firstY + (row - l.top) * l.rowHeight; }
  int ColumnX(const Layout& l, int col) const { return l.columns[std::size_t(2 * (col - l.left))]; }
  int ColumnWidth(const Layout& l, int col) const {
    return l.columns[std::size_t(2 * (col - l.left)) + 1];
  }

  // Lays the text out in its cell, and where it will cover pixels there.
  void Lay(Cell& c, const std::string& text, const QRect& room) {
    c.laidOk = glyphs_.Lay(std::string_view(text), c.line);
    const QRect r = room.adjusted(3, 0, -4, 0);
    c.x4 = (r.right() + 1) * 4 - c.line.width;
    c.baseline = r.top() + (r.height() - glyphs_.Height()) / 2 + glyphs_.Ascent();
    c.ink = InkOf(c, room);
  }

  // Where a text may cover pixels in its cell: the glyphs' outlines bound it
  // without their pictures, which would cost more than the pixels they save.
  QRect InkOf(const Cell& c, const QRect& room) const {
    if (!c.laidOk) return room;
    return Meet(glyphs_.Bound(c.line, c.x4, c.baseline), room);
  }

  void DrawByQt(QPainter& painter, const Cell& c, const QRect& room, const QRect& plain, QRgb pen) {
    painter.save();
    painter.setClipRect(plain);
    painter.setFont(font());
    painter.setPen(QColor::fromRgba(pen));
    painter.drawText(room.adjusted(3, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(c.text));
    painter.restore();
  }

  TDataGrid* owner_;
  GlyphPictures glyphs_;
  Shown shown_;               // what the screen shows
  Shown scratch_;             // for a paint elsewhere
  Cell spare_;                // a cell outside the layout taken
  Cell old_;                  // what a changing cell showed
  std::vector<QRect> rects_;  // what changed, cell by cell
  std::vector<int> colours_;  // each row's in view, during a paint
};

QString Escaped(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }
}  // namespace

TDataGrid::TDataGrid(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props), model_(nullptr) {
  auto* view = new GridView(this);
  model_ = new GridModel(this);
  model_->setParent(view);
  view->setModel(model_);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setWordWrap(false);
  view->setCornerButtonEnabled(false);
  view->verticalHeader()->hide();
  // One height for every row: the view finds the rows in view without asking
  // for any cell outside them.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(true);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  view->viewport()->setAutoFillBackground(false);
  view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  Attach(view);
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
}

TDataGrid::~TDataGrid() = default;

void TDataGrid::SetColumns(const std::vector<std::string>& headers,
                           const std::vector<int>& widths) {
  headers_.clear();
  for (const std::string& header : headers) headers_.push_back(Texts::Tr(header));
  model_->Reset();
  auto* view = static_cast<QTableView*>(widget_);
  for (std::size_t i = 0; i < widths.size() && i < headers.size(); ++i)
    view->setColumnWidth(int(i), widths[i]);
}

void TDataGrid::SetRowCount(int rows) {
  if (rows == rows_) return;
  const bool more = rows > rows_;
  model_->RowsChanging(rows_, rows, more);
  rows_ = rows;
  model_->RowsChanged(more);
}

void TDataGrid::Refresh(int from) { static_cast<GridView*>(widget_)->ValuesChanged(model_, from); }

std::string TDataGrid::CellText(int col, int row) const {
  return OnGetText ? OnGetText(col, row) : std::string();
}

int TDataGrid::TopRow() const {
  auto* view = static_cast<QTableView*>(widget_);
  return view->rowAt(0);
}

int TDataGrid::BottomRow() const {
  auto* view = static_cast<QTableView*>(widget_);
  const int r = view->rowAt(view->viewport()->height() - 1);
  return r < 0 ? rows_ - 1 : r;
}

void TDataGrid::SetTopRow(int row) {
  auto* view = static_cast<QTableView*>(widget_);
  view->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

int TDataGrid::CurrentRow() const {
  return static_cast<QTableView*>(widget_)->currentIndex().row();
}

std::string TDataGrid::AsTabText(const std::string& markHeader, const std::string& mark) const {
  std::string out;
  const auto line = [&](auto cell, const std::string& last) {
    for (int c = 0; c < ColCount(); ++c) {
      if (c) out += '\t';
      out += cell(c);
    }
    if (!markHeader.empty()) out += '\t' + last;
    out += '\n';
  };
  line([&](int c) { return headers_[std::size_t(c)]; }, markHeader);
  for (int r = 0; r < rows_; ++r)
    line([&](int c) { return CellText(c, r); }, RowMarked(r) ? mark : std::string());
  return out;
}

std::string TDataGrid::AsHtml(const std::vector<std::string>& before,
                              const std::vector<std::string>& after) const {
  QString out;
  const auto paragraphs = [&](const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      out += QStringLiteral("<p>") + Escaped(l) + QStringLiteral("</p>\n");
  };
  paragraphs(before);
  out += QStringLiteral("<table>\n<tr>");
  for (const auto& h : headers_)
    out += QStringLiteral("<th>") + Escaped(h) + QStringLiteral("</th>");
  out += QStringLiteral("</tr>\n");
  const QString marked = QStringLiteral("<tr style=\"background-color:%1;color:%2\">")
                             .arg(ToQColor(MarkColor).name(), ToQColor(MarkFontColor).name());
  for (int r = 0; r < rows_; ++r) {
    out += RowMarked(r) ? marked : QStringLiteral("<tr>");
    for (int c = 0; c < ColCount(); ++c)
      out += QStringLiteral("<td align=\"right\">") + Escaped(CellText(c, r)) +
             QStringLiteral("</td>");
    out += QStringLiteral("</tr>\n");
  }
  out += QStringLiteral("</table>\n");
  paragraphs(after);
  return out.toStdString();
}

void TDataGrid::SetCopyCaption(const std::string& caption) {
  auto* action = new QAction(QString::fromStdString(Texts::Tr(caption)), widget_);
  // Shown in the menu only: the view handles the key itself, so that it never
  // copies a single cell instead.
  action->setShortcut(QKeySequence::Copy);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setShortcutVisibleInContextMenu(true);
  QObject::connect(action, &QAction::triggered, widget_, [this] { DispatchEvent(OnCopy, this); });
  widget_->addAction(action);
}
