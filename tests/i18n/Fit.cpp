/*
 * Finds texts that are cut off in a window by comparing the pixels a text needs with the pixels
 * the style and the enclosing widgets leave it. Misfits walks the window's descendants and hands
 * each to the Walker method for its class; those methods measure and pass need and room to Check,
 * which keeps the cases that do not fit. Describe turns the collected list into readable lines.
 * The widths come from font metrics, style rectangles and finished text layouts, so the widgets
 * must have their final font, size and state before the walk.
 */
#include "Fit.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Drops the ampersands that mark shortcut letters, since they take no width: "&Datei" becomes
// "Datei". In "A && B" the first one is followed by another and stays, the second goes, which
// leaves the "A & B" that is drawn.
QString Plain(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Font metrics do not break at a newline, so each line is measured alone. Empty text gives 0.
int Widest(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// How much of the widget's width from `left` (its own coordinates) its
// ancestors show.
int ShownWidth(const QWidget* w, int left, int width) {
  int right = left + width;
  QPoint offset;
  // The right edge stays in the widget's own coordinates while offset grows by one position per
  // level. A label 150 wide at x = 20 in a box 50 wide gets min(150, 50 - 20) = 30. The loop ends
  // at a window, because a window's parent does not clip it. The result is negative when the
  // widget starts beyond the edge, and then no text fits.
  for (const QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
    offset += p->pos();
    right = std::min(right, p->parentWidget()->width() - offset.x());
  }
  return right - left;
}

class Walker {
 public:
  explicit Walker(QWidget* window) : title_(window->windowTitle()) {}
  std::vector<Misfit> found;

  void Check(const QWidget* w, const QString& text, int need, int room) {
    // Need equal to room still fits.
    if (need <= room) return;
    // Callers use this text as the key of a misfit, so the same widget text reported for width and
    // for height gives the same key.
    found.push_back({title_ + QStringLiteral(": ") +
                         QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" „") +
                         text + QStringLiteral("“"),
                     need, room});
  }

  void Label(const QLabel* l) {
    // A wrapped label breaks its text to its own width, so the widest line of the raw text would
    // say nothing.
    if (l->text().isEmpty() || l->wordWrap()) return;
    const QFontMetrics fm(l->font());
    const QRect r = l->contentsRect();
    Check(l, l->text(), Widest(fm, l->text()), ShownWidth(l, r.left(), r.width()));
    // Cut below where a line's letters (its ascent) are not wholly inside.
    const int lines = int(l->text().count(QLatin1Char('\n'))) + 1;
    // Full line spacing for the lines above, only the ascent for the last: three lines at spacing
    // 15 and ascent 12 need 2 * 15 + 12 = 42 pixels.
    Check(l, l->text(), (lines - 1) * fm.lineSpacing() + fm.ascent(), r.height());
  }

  void Button(const QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    // The widgets' own functions that fill a style option are protected, so the fields the style
    // needs are set by hand here and in the methods below.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // For radio buttons and check boxes the contents rectangle leaves out the indicator, so the
    // kind of button decides how much room the caption has.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    const QRect r = b->style()->subElementRect(contents, &opt, b);
    int need = QFontMetrics(b->font()).horizontalAdvance(Plain(b->text()));
    if (!b->icon().isNull()) need += b->iconSize().width() + 4;
    Check(b, b->text(), need, ShownWidth(b, r.left(), r.width()));
  }

  void Group(const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g->alignment();
    // The rectangle's right edge tells where the title ends. QRect::right() is the last pixel
    // inside, hence the + 1 in the check.
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title ends before the frame's right edge.
    Check(g, g->title(), label.right() + 1, ShownWidth(g, 0, g->width() - 2));
  }

  void Field(const QLineEdit* e) {
    if (e->text().isEmpty()) return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    // Without a frame the width must be 0, or the style would take a border off the room that is
    // not there.
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    r = r.marginsRemoved(m);
    const int horizontalMargin = 2;  // QLineEdit's own, on either side
    Check(e, e->text(), QFontMetrics(e->font()).horizontalAdvance(e->text()),
          ShownWidth(e, r.left() + horizontalMargin, r.width() - 2 * horizontalMargin));
  }

  // Wrapped at the widget's width: cut where the last line's letters pass the
  // bottom, or a word wider than a line.
  void Document(const QWidget* w, const QTextDocument* doc, const QWidget* viewport, bool plain) {
    if (doc->isEmpty()) return;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // A plain text layout gives each block's rectangle without its place in the document, so the
    // heights are added up here, starting below the margin. Other layouts give the place in
    // box.top().
    qreal top = doc->documentMargin();
    qreal bottom = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      const QRectF box = layout->blockBoundingRect(block);
      const QTextLayout* lines = block.layout();
      const qreal blockTop = plain ? top : box.top();
      for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        // Overwritten for each line, so after the loops it holds the baseline of the last one.
        bottom = blockTop + line.y() + line.ascent();
        Check(w, block.text(), int(std::ceil(line.naturalTextWidth())), int(line.width()) + 1);
      }
      top += box.height();
    }
    Check(w, doc->lastBlock().text(), int(std::ceil(bottom)), viewport->height());
  }

  void Grid(const QTableView* t) {
    const QHeaderView* h = t->horizontalHeader();
    // The model is tested first, as a table without one has no columns to ask for.
    if (!t->model() || h->isHidden()) return;
    const int margin = t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const QFontMetrics fm(h->font());
    for (int c = 0; c < t->model()->columnCount(); ++c) {
      const QString text = t->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      Check(t, text, fm.horizontalAdvance(text) + 2 * margin, h->sectionSize(c));
    }
  }

  void MenuBar(const QMenuBar* bar) {
    for (QAction* a : bar->actions()) {
      // An empty rectangle means the bar does not show the item; it then gets a need one pixel
      // above the bar's width, which Check must report.
      const QRect r = bar->actionGeometry(a);
      // An item that does not fit is moved into the bar's extension menu.
      Check(bar, a->text(), r.isEmpty() ? bar->width() + 1 : r.right() + 1, bar->width());
    }
  }

 private:
  QString title_;
};

}  // namespace

// findChildren goes down through all levels and returns hidden widgets too. The window itself is
// not among them.
std::vector<Misfit> Misfits(QWidget* window) {
  Walker walker(window);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;  // a popup menu or another window
    if (auto* l = qobject_cast<QLabel*>(w)) walker.Label(l);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) walker.Button(b);
    if (auto* g = qobject_cast<QGroupBox*>(w)) walker.Group(g);
    if (auto* e = qobject_cast<QLineEdit*>(w)) walker.Field(e);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
      walker.Document(m, m->document(), m->viewport(), true);
    // A page to read scrolls; its length is no misfit.
    if (auto* t = qobject_cast<QTextEdit*>(w); t && !qobject_cast<QTextBrowser*>(w))
      walker.Document(t, t->document(), t->viewport(), false);
    if (auto* t = qobject_cast<QTableView*>(w)) walker.Grid(t);
    if (auto* bar = qobject_cast<QMenuBar*>(w)) walker.MenuBar(bar);
  }
  return walker.found;
}

// An empty list gives an empty string, which callers can test for. The numbers are filled in
// before the place is joined on, so a "%1" inside a widget's text is not taken for a placeholder.
QString Describe(const std::vector<Misfit>& misfits) {
  QString text;
  for (const Misfit& m : misfits)
    text += m.where + QStringLiteral(": needs %1 px, has %2\n").arg(m.need).arg(m.room);
  return text;
}
