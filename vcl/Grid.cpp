#include "Grid.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QGlyphRun>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>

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

 private:
  TDataGrid* owner_;
};

// Fills the cell and writes its one line of text. The style's delegate and
// even drawText shape every string anew, several microseconds a cell; number
// texts need no shaping, so their glyphs are looked up once per character and
// placed side by side.
class CellPainter : public QStyledItemDelegate {
 public:
  CellPainter(TDataGrid* owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const bool marked = owner_->RowMarked(index.row());
    const QPalette& pal = option.palette;
    QColor ground = pal.color(QPalette::Base), text = pal.color(QPalette::Text);
    if (marked) ground = ToQColor(owner_->MarkColor), text = ToQColor(owner_->MarkFontColor);
    if (selected)
      ground = pal.color(QPalette::Highlight), text = pal.color(QPalette::HighlightedText);
    painter->fillRect(option.rect, ground);
    painter->setPen(text);
    const std::string cell = owner_->CellText(index.column(), index.row());
    const QRect r = option.rect.adjusted(3, 0, -4, 0);
    if (!Place(option.font, cell)) {
      painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(cell));
      return;
    }
    const qreal width = positions_.empty() ? 0 : positions_.back().x() + lastAdvance_;
    const qreal x = r.right() + 1 - width;
    const qreal y = r.top() + (r.height() - (raw_.ascent() + raw_.descent())) / 2 + raw_.ascent();
    for (auto& pt : positions_) pt += QPointF(x, y);
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter->drawGlyphRun(QPointF(0, 0), run);
  }

 private:
  // Glyphs and pen positions of a plain ASCII text; false for anything else.
  bool Place(const QFont& font, const std::string& text) const {
    if (font != font_) {
      font_ = font;
      raw_ = QRawFont::fromFont(font);
      known_.fill(false);
    }
    if (!raw_.isValid()) return false;
    glyphs_.clear();
    positions_.clear();
    qreal pen = 0;
    for (unsigned char ch : text) {
      if (ch < 32 || ch > 126) return false;
      if (!known_[ch]) {
        const auto g = raw_.glyphIndexesForString(QString(QChar(ch)));
        if (g.size() != 1) return false;
        glyph_[ch] = g[0];
        advance_[ch] = raw_.advancesForGlyphIndexes(g).value(0).x();
        known_[ch] = true;
      }
      glyphs_.append(glyph_[ch]);
      positions_.append(QPointF(pen, 0));
      pen += advance_[ch];
      lastAdvance_ = advance_[ch];
    }
    return true;
  }
  TDataGrid* owner_;
  mutable QFont font_;
  mutable QRawFont raw_;
  mutable std::array<bool, 128> known_{};
  mutable std::array<quint32, 128> glyph_{};
  mutable std::array<qreal, 128> advance_{};
  mutable QList<quint32> glyphs_;
  mutable QList<QPointF> positions_;
  mutable qreal lastAdvance_ = 0;
};

QString Escaped(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }
}  // namespace

TDataGrid::TDataGrid(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props), model_(nullptr) {
  auto* view = new GridView(this);
  model_ = new GridModel(this);
  model_->setParent(view);
  view->setModel(model_);
  view->setItemDelegate(new CellPainter(this, view));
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
