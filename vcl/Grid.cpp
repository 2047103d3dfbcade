#include "Grid.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "GlyphPictures.h"
#include "QtBridge.h"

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
// gathered into one glyph run per text colour, without the per-cell style
// options and delegate calls of the item view, which cost more than the cells.
// The pixels are those of the item view with a delegate that fills the cell
// and writes its text right-aligned, 3 pixels in from the left and 4 from the
// right, vertically centred.
class GridView : public QTableView {
 public:
  explicit GridView(TDataGrid* owner) : owner_(owner) {}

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
    // The viewport is opaque: every pixel outside the cells is filled here once,
    // instead of the whole viewport first and the cells over it.
    QPainter painter(viewport());
    const QBrush ground = viewport()->palette().brush(viewport()->backgroundRole());
    const int rows = model()->rowCount(), cols = model()->columnCount();
    QRect area = e->rect();
    const int top = rows && cols ? rowAt(area.top()) : -1;
    if (top < 0) {
      painter.fillRect(area, ground);
      return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QPalette& pal = option.palette;
    const QColor base = pal.color(QPalette::Base), text = pal.color(QPalette::Text);
    const QColor markGround = ToQColor(owner_->MarkColor);
    const QColor markText = ToQColor(owner_->MarkFontColor);
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor highlightText = pal.color(QPalette::HighlightedText);
    const int grid = showGrid() ? 1 : 0;
    const QColor gridColor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));

    int bottom = rowAt(area.bottom());
    if (bottom < 0) bottom = rows - 1;
    int left = columnAt(area.left());
    if (left < 0) left = 0;
    int right = columnAt(area.right());
    if (right < 0) right = cols - 1;
    const QRect whole = area;
    area.setBottom(std::min(area.bottom(), rowViewportPosition(bottom) + rowHeight(bottom) - 1));
    area.setRight(std::min(area.right(), columnViewportPosition(right) + columnWidth(right) - 1));
    if (whole.bottom() > area.bottom())
      painter.fillRect(
          QRect(whole.left(), area.bottom() + 1, whole.width(), whole.bottom() - area.bottom()),
          ground);
    if (whole.right() > area.right())
      painter.fillRect(
          QRect(area.right() + 1, area.top(), whole.right() - area.right(), area.height()), ground);

    glyphs_.Use(option.font);
    const GlyphPictures::Target target = GlyphPictures::Target::Of(painter);
    QItemSelectionModel* selection = selectionModel();
    const QRgb grounds[3] = {base.rgba(), markGround.rgba(), highlight.rgba()};
    const QRgb pens[3] = {text.rgba(), markText.rgba(), highlightText.rgba()};
    cells_.clear();
    for (int row = top; row <= bottom; ++row) {
      const int y = rowViewportPosition(row), h = rowHeight(row) - grid;
      const bool marked = owner_->RowMarked(row);
      // Whole rows are selected, so a row has one ground.
      const bool selected = selection && selection->isSelected(model()->index(row, left));
      const int colour = selected ? 2 : marked ? 1 : 0;
      // The row's cells and the grid's pixels between them as one block: the
      // lines are drawn over it afterwards.
      const int x0 = columnViewportPosition(left);
      const int x1 = columnViewportPosition(right) + columnWidth(right);
      GlyphPictures::Fill(painter, target, QRect(x0, y, x1 - x0, h + grid), grounds[colour]);
      for (int col = left; col <= right; ++col)
        cells_.push_back(
            {col, row, QRect(columnViewportPosition(col), y, columnWidth(col) - grid, h), colour});
    }
    if (grid) {
      const QRgb line = gridColor.rgba();
      for (int row = top; row <= bottom; ++row) {
        const int y = rowViewportPosition(row) + rowHeight(row) - grid;
        GlyphPictures::Fill(painter, target, QRect(area.left(), y, area.width(), 1), line);
      }
      for (int col = left; col <= right; ++col) {
        const int x = columnViewportPosition(col) + columnWidth(col) - grid;
        GlyphPictures::Fill(painter, target, QRect(x, area.top(), 1, area.height()), line);
      }
    }
    // Right-aligned, 3 pixels in from the left and 4 from the right,
    // vertically centred.
    for (const auto& c : cells_) {
      const std::string s = owner_->CellText(c.col, c.row);
      const QRect r = c.room.adjusted(3, 0, -4, 0);
      if (glyphs_.Lay(s, line_)) {
        const int baseline = r.top() + (r.height() - glyphs_.Height()) / 2 + glyphs_.Ascent();
        glyphs_.Draw(painter, target, line_, (r.right() + 1) * 4 - line_.width, baseline,
                     pens[c.colour], grounds[c.colour], c.room);
      } else {
        painter.save();
        painter.setClipRect(c.room);
        painter.setFont(option.font);
        painter.setPen(QColor::fromRgba(pens[c.colour]));
        painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(s));
        painter.restore();
      }
    }
  }

 private:
  struct Cell {
    int col, row;
    QRect room;  // the cell less its grid lines
    int colour;  // plain, marked, selected
  };
  TDataGrid* owner_;
  GlyphPictures glyphs_;
  GlyphPictures::Line line_;
  std::vector<Cell> cells_;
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
  headers_ = headers;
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

void TDataGrid::Refresh() { model_->AllChanged(); }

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

std::string TDataGrid::AsTabText() const {
  std::string out;
  const auto line = [&](auto cell) {
    for (int c = 0; c < ColCount(); ++c) {
      if (c) out += '\t';
      out += cell(c);
    }
    out += '\n';
  };
  line([&](int c) { return headers_[std::size_t(c)]; });
  for (int r = 0; r < rows_; ++r) line([&](int c) { return CellText(c, r); });
  return out;
}

std::string TDataGrid::AsHtml() const {
  QString out = QStringLiteral("<table>\n<tr>");
  for (const auto& h : headers_)
    out += QStringLiteral("<th>") + Escaped(h) + QStringLiteral("</th>");
  out += QStringLiteral("</tr>\n");
  for (int r = 0; r < rows_; ++r) {
    out += QStringLiteral("<tr>");
    for (int c = 0; c < ColCount(); ++c)
      out += QStringLiteral("<td align=\"right\">") + Escaped(CellText(c, r)) +
             QStringLiteral("</td>");
    out += QStringLiteral("</tr>\n");
  }
  out += QStringLiteral("</table>\n");
  return out.toStdString();
}

void TDataGrid::SetCopyCaption(const std::string& caption) {
  auto* action = new QAction(QString::fromStdString(caption), widget_);
  // Shown in the menu only: the view handles the key itself, so that it never
  // copies a single cell instead.
  action->setShortcut(QKeySequence::Copy);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setShortcutVisibleInContextMenu(true);
  QObject::connect(action, &QAction::triggered, widget_, [this] { DispatchEvent(OnCopy, this); });
  widget_->addAction(action);
}
