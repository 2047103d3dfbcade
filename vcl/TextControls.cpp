// Fields and captions: edits, memos, rich edits, labels and group boxes.
#include "TextControls.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>

#include "gfx/GlyphPictures.h"
#include "vcl/core/Translate.h"

namespace {
QString JoinLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& l : lines) list << QString::fromStdString(Texts::Tr(l));
  return list.join(QLatin1Char('\n'));
}

// Qt 6.4's text controls crash when they paste while nothing owns the X
// clipboard: what it hands them then offers no format at all.
bool Pasteable(const QMimeData* source) { return source && !source->formats().isEmpty(); }

template <class Base>
class PasteGuarded : public Base {
 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return Pasteable(source) && Base::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (Pasteable(source)) Base::insertFromMimeData(source);
  }
};

// Display-only texts keep their selection by mouse and keys, and so their copy.
template <class Edit>
void MakeReadOnly(Edit* edit) {
  edit->setReadOnly(true);
  edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::vector<std::string> SplitLines(const QString& text) {
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  for (const QString& l : text.split(QLatin1Char('\n'))) lines.push_back(l.toStdString());
  return lines;
}
}  // namespace

TEdit::TEdit(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* edit = new QLineEdit(QString::fromStdString(props.Caption));
  edit->setFrame(props.Border);
  // Qt would grow a frameless field to its font; the stored height stays.
  edit->setMinimumHeight(0);
  Attach(edit);
  edit->setCursorPosition(0);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { DispatchEvent(OnChange, this); });
}

void TEdit::SelectAll() { static_cast<QLineEdit*>(widget_)->selectAll(); }

std::string TEdit::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  auto* edit = static_cast<QLineEdit*>(widget_);
  const QString value = QString::fromStdString(text);
  // The same text again (a sum that stays 1 while p moves) would be laid out
  // and repainted anew; left as it is when setting it would change nothing:
  // the cursor at its end, nothing selected, no history to clear.
  if (value == edit->text() && edit->cursorPosition() == value.size() && !edit->hasSelectedText() &&
      !edit->isModified() && !edit->isUndoAvailable() && !edit->isRedoAvailable())
    return;
  edit->setText(value);
}

TMemo::TMemo(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* memo = new PasteGuarded<QPlainTextEdit>;
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WordWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves to the next control, as in every field of the program; it types no tab.
  memo->setTabChangesFocus(true);
  if (!props.Border) memo->setFrameShape(QFrame::NoFrame);
  memo->setPlainText(JoinLines(props.Lines));
  if (props.ReadOnly) MakeReadOnly(memo);
  Attach(memo);
}

std::vector<std::string> TMemo::Lines() const {
  return SplitLines(static_cast<QPlainTextEdit*>(widget_)->toPlainText());
}

std::string TMemo::Text() const {
  return static_cast<QPlainTextEdit*>(widget_)->toPlainText().toStdString();
}

TRichEdit::TRichEdit(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* edit = new PasteGuarded<QTextEdit>;
  edit->setAcceptRichText(false);
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  if (!props.Border) edit->setFrameShape(QFrame::NoFrame);
  // One paragraph per stored line.
  edit->setPlainText(JoinLines(props.Lines));
  if (props.ReadOnly) MakeReadOnly(edit);
  Attach(edit);
}

std::vector<std::string> TRichEdit::Lines() const {
  return SplitLines(static_cast<QTextEdit*>(widget_)->toPlainText());
}

std::string TRichEdit::Text() const {
  return static_cast<QTextEdit*>(widget_)->toPlainText().toStdString();
}

namespace {
void PlainLabel(QLabel* label) {
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setTextFormat(Qt::PlainText);
}

// Opaque: it paints its own ground in its window's colour, so that the window
// need not paint under it first at every change.
class ValueLabel : public QLabel {
 public:
  explicit ValueLabel(const QString& text) : QLabel(text) { setAttribute(Qt::WA_OpaquePaintEvent); }

  // Only the glyphs from the first that differs on are painted anew.
  void SetValue(const QString& value) {
    if (value == text()) return;
    glyphs_.Use(font());
    const bool wasLaid = laid_ && laidText_ == text();
    GlyphPictures::Line& next = next_;
    const bool laid = glyphs_.Lay(QStringView(value), next);
    int from = 0, to = width() - 1;
    if (wasLaid && laid) {
      from = std::max(0, glyphs_.FirstChange(line_, 0, next, 0));
      // Right of both texts the ground stays.
      to = std::min(to, std::max(glyphs_.Bound(line_, 0, glyphs_.Ascent()).right(),
                                 glyphs_.Bound(next, 0, glyphs_.Ascent()).right()));
    }
    // QLabel repaints itself whole on a new text; the part that changed is enough.
    const bool disabled = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(value);
    setAttribute(Qt::WA_UpdatesDisabled, disabled);
    std::swap(line_, next_);  // both keep their room for the next change
    laid_ = laid;
    laidText_ = value;
    if (to >= from) update(QRect(from, 0, to - from + 1, height()));
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter painter(this);
    const GlyphPictures::Target target = GlyphPictures::Target::Of(painter);
    const QRgb ground = palette().color(QPalette::Window).rgba();
    GlyphPictures::Fill(painter, target, rect(), ground);
    glyphs_.Use(font());
    if (!laid_ || laidText_ != text()) {
      laid_ = glyphs_.Lay(QStringView(text()), line_);
      laidText_ = text();
    }
    if (!laid_) {
      painter.end();
      QLabel::paintEvent(e);  // a character that needs another font
      return;
    }
    const QRgb pen = palette().color(foregroundRole()).rgba();
    glyphs_.Draw(painter, target, line_, 0, glyphs_.Ascent(), pen, ground, rect());
  }

 private:
  GlyphPictures glyphs_;
  GlyphPictures::Line line_;  // laid out from laidText_
  GlyphPictures::Line next_;
  QString laidText_;
  bool laid_ = false;
};
}  // namespace

TLabel::TLabel(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* label = new QLabel(QString::fromStdString(Texts::Tr(props.Caption)));
  PlainLabel(label);
  Attach(label);
}

TLabel::TLabel(TWinControl* parent, const TControlProps& props, Own)
    : TWinControl(parent, parent->Form(), props) {}

TValueLabel::TValueLabel(TWinControl* parent, const TControlProps& props)
    : TLabel(parent, props, Own{}) {
  auto* label = new ValueLabel(QString::fromStdString(Texts::Tr(props.Caption)));
  PlainLabel(label);
  Attach(label);
}

void TValueLabel::SetCaption(const std::string& caption) {
  static_cast<ValueLabel*>(widget_)->SetValue(QString::fromStdString(caption));
}

std::string TLabel::Caption() const { return static_cast<QLabel*>(widget_)->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  static_cast<QLabel*>(widget_)->setText(QString::fromStdString(caption));
}

TGroupBox::TGroupBox(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  Attach(new QGroupBox(QString::fromStdString(Texts::Tr(props.Caption))));
}

std::string TGroupBox::Caption() const {
  return static_cast<QGroupBox*>(widget_)->title().toStdString();
}

THtmlView::THtmlView(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* browser = new QTextBrowser;
  browser->setOpenExternalLinks(false);
  browser->setOpenLinks(true);
  if (!props.Border) browser->setFrameShape(QFrame::NoFrame);
  Attach(browser);
}

void THtmlView::SetSource(const std::string& url) {
  // A name without a scheme is taken as a link on the page shown would be.
  auto* browser = static_cast<QTextBrowser*>(widget_);
  browser->setSource(browser->source().resolved(QUrl(QString::fromStdString(url))));
}
std::string THtmlView::Source() const {
  return static_cast<QTextBrowser*>(widget_)->source().toString().toStdString();
}
std::string THtmlView::Text() const {
  return static_cast<QTextBrowser*>(widget_)->toPlainText().toStdString();
}
