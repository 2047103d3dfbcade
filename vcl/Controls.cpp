#include "Controls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWheelEvent>
#include <cfenv>

#include "Forms.h"
#include "Messages.h"
#include "QtBridge.h"

// ---------------------------------------------------------------- events

namespace {
int dispatchDepth = 0;

struct DepthGuard {
  DepthGuard() { ++dispatchDepth; }
  ~DepthGuard() { --dispatchDepth; }
};

const char* FloatFaultText() {
  if (std::fetestexcept(FE_INVALID)) return "Invalid floating point operation";
  if (std::fetestexcept(FE_DIVBYZERO)) return "Floating point division by zero";
  if (std::fetestexcept(FE_OVERFLOW)) return "Floating point overflow";
  return nullptr;
}
}  // namespace

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  if (dispatchDepth > 0) {
    // Nested: a fault belongs to the outermost handler, which ends with it.
    DepthGuard guard;
    handler(sender);
    return;
  }
  DepthGuard guard;
  std::feclearexcept(FE_ALL_EXCEPT);
  bool faulted = false;
  try {
    handler(sender);
  } catch (const std::exception& e) {
    faulted = true;
    ShowErrorBox(e.what());
  } catch (...) {
    faulted = true;
    ShowErrorBox("Unknown fault");
  }
  // Our arithmetic does not trap; a sticky flag stands for the fault that would
  // have ended the handler. One box per handler: an exception already ended it.
  if (const char* text = FloatFaultText(); text && !faulted) ShowErrorBox(text);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// ---------------------------------------------------------------- base classes

TControl::TControl(TForm* form, const TControlProps& props)
    : left_(props.Left),
      top_(props.Top),
      width_(props.Width),
      height_(props.Height),
      visible_(props.Visible),
      form_(form),
      accessibleName_(props.AccessibleName) {
  if (form && static_cast<TControl*>(form) != this) form->Own(this);
}

void TControl::SetVisible(bool visible) { visible_ = visible; }

TWinControl::TWinControl(TWinControl* parent, TForm* form, const TControlProps& props)
    : TControl(form, props),
      parent_(parent),
      tabOrder_(props.TabOrder),
      font_(props.Font ? *props.Font : (parent ? parent->Font() : TFont{})),
      color_(props.Color) {}

bool TWinControl::Focused() const { return widget_ && widget_->hasFocus(); }

void TWinControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
  if (form_ && form_ != this) form_->ControlChanged();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (widget_) widget_->setGeometry(left, top, width, height);
}

void TWinControl::Attach(QWidget* widget) {
  widget_ = widget;
  if (parent_) widget->setParent(parent_->Handle());
  widget->setGeometry(left_, top_, width_, height_);
  widget->setFont(ToQWidgetFont(font_));
  QPalette pal = widget->palette();
  const QColor text = ToQColor(font_.Color);
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::ButtonText, text);
  const bool textField =
      qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
  if (color_) {
    if (textField) {
      pal.setColor(QPalette::Base, ToQColor(*color_));
    } else {
      pal.setColor(QPalette::Window, ToQColor(*color_));
      widget->setAutoFillBackground(true);
    }
  }
  widget->setPalette(pal);
  if (!accessibleName_.empty()) widget->setAccessibleName(QString::fromStdString(accessibleName_));
  // A group box has a tab order but no focus of its own.
  if (tabOrder_ >= 0 && (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QScrollBar*>(widget)))
    widget->setFocusPolicy(Qt::StrongFocus);
  else if (widget->focusPolicy() & Qt::TabFocus)
    widget->setFocusPolicy(Qt::ClickFocus);  // outside the tab order: reached by a click only
  widget->setVisible(visible_);
  if (form_) form_->AddWinControl(this);
}

TGraphicControl::TGraphicControl(TForm* form, const TControlProps& props) : TControl(form, props) {
  form->AddGraphic(this);
}

void TGraphicControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Invalidate();
  form_->ControlChanged();
}

void TGraphicControl::Invalidate() { form_->InvalidateArea(left_, top_, width_, height_); }

// ---------------------------------------------------------------- scroll bar

namespace {
// QScrollBar inverts the keys of a horizontal bar and steps the wheel by three;
// ours go right/down for more, one step at a time.
class ScrollBarWidget : public QScrollBar {
 public:
  explicit ScrollBarWidget(TScrollBar* owner) : QScrollBar(Qt::Horizontal), owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    int target = value();
    switch (e->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
      case Qt::Key_PageDown:
        target = value() + 1;
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
      case Qt::Key_PageUp:
        target = value() - 1;
        break;
      case Qt::Key_Home:
        target = minimum();
        break;
      case Qt::Key_End:
        target = maximum();
        break;
      default:
        e->ignore();
        return;
    }
    e->accept();
    setValue(std::clamp(target, minimum(), maximum()));
  }

  void wheelEvent(QWheelEvent* e) override {
    const QPoint d = e->angleDelta();
    wheel_ += d.y() != 0 ? d.y() : d.x();
    const int notches = wheel_ / 120;
    wheel_ -= notches * 120;
    e->accept();
    // Turning the wheel towards the user (negative delta) moves to larger values.
    if (notches != 0) setValue(std::clamp(value() - notches, minimum(), maximum()));
  }

 private:
  TScrollBar* owner_;
  int wheel_ = 0;
};
}  // namespace

TScrollBar::TScrollBar(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* bar = new ScrollBarWidget(this);
  bar->setRange(props.Min, std::max(props.Min, props.Max));
  bar->setValue(props.Position);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  Attach(bar);
  // Every user change: arrows, trough, keys, wheel and each step of the thumb.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) { Changed(); });
}

int TScrollBar::Position() const { return static_cast<QScrollBar*>(widget_)->value(); }
int TScrollBar::Min() const { return static_cast<QScrollBar*>(widget_)->minimum(); }
int TScrollBar::Max() const { return static_cast<QScrollBar*>(widget_)->maximum(); }

void TScrollBar::Changed() { DispatchEvent(OnChange, this); }

// Program changes keep Qt's signal out of it: the handler runs here, nested in
// the caller, so that its faults travel through the caller as exceptions.
void TScrollBar::SetPosition(int position) {
  auto* bar = static_cast<QScrollBar*>(widget_);
  const int old = bar->value();
  {
    QSignalBlocker block(bar);
    bar->setValue(position);
  }
  if (bar->value() != old) Changed();
}

void TScrollBar::SetMax(int max) {
  auto* bar = static_cast<QScrollBar*>(widget_);
  if (max < bar->minimum()) throw EVclError("Scrollbar property out of range");
  const int old = bar->value();
  {
    QSignalBlocker block(bar);
    bar->setMaximum(max);
  }
  if (bar->value() != old) Changed();
}

void TScrollBar::SetMin(int min) {
  auto* bar = static_cast<QScrollBar*>(widget_);
  if (min > bar->maximum()) throw EVclError("Scrollbar property out of range");
  const int old = bar->value();
  {
    QSignalBlocker block(bar);
    bar->setMinimum(min);
  }
  if (bar->value() != old) Changed();
}

// ---------------------------------------------------------------- text fields

namespace {
QString JoinLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& l : lines) list << QString::fromStdString(l);
  return list.join(QLatin1Char('\n'));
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
}

std::string TEdit::Text() const { return static_cast<QLineEdit*>(widget_)->text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  static_cast<QLineEdit*>(widget_)->setText(QString::fromStdString(text));
}

TMemo::TMemo(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* memo = new QPlainTextEdit;
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WordWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves to the next control, as in every field of the program; it types no tab.
  memo->setTabChangesFocus(true);
  if (!props.Border) memo->setFrameShape(QFrame::NoFrame);
  memo->setPlainText(JoinLines(props.Lines));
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
  auto* edit = new QTextEdit;
  edit->setAcceptRichText(false);
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  if (!props.Border) edit->setFrameShape(QFrame::NoFrame);
  // One paragraph per stored line.
  edit->setPlainText(JoinLines(props.Lines));
  Attach(edit);
}

std::vector<std::string> TRichEdit::Lines() const {
  return SplitLines(static_cast<QTextEdit*>(widget_)->toPlainText());
}

std::string TRichEdit::Text() const {
  return static_cast<QTextEdit*>(widget_)->toPlainText().toStdString();
}

// ---------------------------------------------------------------- captions

TLabel::TLabel(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* label = new QLabel(QString::fromStdString(props.Caption));
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setTextFormat(Qt::PlainText);
  Attach(label);
}

std::string TLabel::Caption() const { return static_cast<QLabel*>(widget_)->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  static_cast<QLabel*>(widget_)->setText(QString::fromStdString(caption));
}

TGroupBox::TGroupBox(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  Attach(new QGroupBox(QString::fromStdString(props.Caption)));
}

std::string TGroupBox::Caption() const {
  return static_cast<QGroupBox*>(widget_)->title().toStdString();
}

TBitBtn::TBitBtn(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* button = new QPushButton(QString::fromStdString(props.Caption));
  button->setAutoDefault(false);
  Attach(button);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

std::string TBitBtn::Caption() const {
  return static_cast<QPushButton*>(widget_)->text().toStdString();
}

void TBitBtn::Click() { DispatchEvent(OnClick, this); }

// ---------------------------------------------------------------- painted controls

TBevel::TBevel(TForm* form, const TControlProps& props) : TGraphicControl(form, props) {}

void TBevel::Paint(QPainter& painter) {
  if (width_ <= 0 || height_ <= 0) return;
  // Two 1-pixel outlines, each (width-1) x (height-1): shadow at the control's
  // corner, highlight one pixel further right and down.
  auto outline = [&](int x, int y, int w, int h, TColor c) {
    const QColor q = ToQColor(c);
    painter.fillRect(QRect(x, y, w, 1), q);
    painter.fillRect(QRect(x, y + h - 1, w, 1), q);
    painter.fillRect(QRect(x, y, 1, h), q);
    painter.fillRect(QRect(x + w - 1, y, 1, h), q);
  };
  outline(left_, top_, width_ - 1, height_ - 1, clBtnShadow);
  outline(left_ + 1, top_ + 1, width_ - 1, height_ - 1, clBtnHighlight);
}

TImage::TImage(TForm* form, const TControlProps& props)
    : TGraphicControl(form, props), transparent_(props.Transparent) {
  if (!props.Picture.empty()) {
    QImage loaded(QString::fromStdString(props.Picture));
    if (loaded.isNull()) {
      // A missing resource must not stop the window: the control stays empty.
      qWarning("TImage: cannot load %s", props.Picture.c_str());
    } else {
      picture_ = std::make_unique<QImage>(loaded.convertToFormat(QImage::Format_RGB32));
    }
  }
}

TImage::~TImage() = default;

bool TImage::HasPicture() const { return picture_ != nullptr; }
const QImage* TImage::Picture() const { return picture_.get(); }

TCanvas* TImage::Canvas() {
  if (!canvas_) {
    if (!picture_) {
      picture_ =
          std::make_unique<QImage>(std::max(width_, 1), std::max(height_, 1), QImage::Format_RGB32);
      picture_->fill(ToQColor(clWhite));
    }
    canvas_ = std::make_unique<TCanvas>(picture_.get());
    canvas_->SetOnChange([this] { PictureChanged(); });
    PictureChanged();
  }
  return canvas_.get();
}

void TImage::PictureChanged() {
  keyedStale_ = true;
  if (!repaintPending_) {
    repaintPending_ = true;
    Invalidate();
  }
}

void TImage::Paint(QPainter& painter) {
  repaintPending_ = false;
  if (!picture_) return;
  const QImage* source = picture_.get();
  if (transparent_) {
    if (keyedStale_ || !keyed_) {
      const QImage& picture = *picture_;
      const int w = picture.width(), h = picture.height();
      if (!keyed_ || keyed_->size() != picture.size())
        keyed_ = std::make_unique<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
      // The key colour is the bottom-left pixel as it is now; opaque RGB32
      // pixels are valid premultiplied ones as they stand.
      const QRgb key = picture.pixel(0, h - 1) | 0xFF000000u;
      for (int y = 0; y < h; ++y) {
        auto in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto out = reinterpret_cast<QRgb*>(keyed_->scanLine(y));
        for (int x = 0; x < w; ++x) {
          const QRgb px = in[x] | 0xFF000000u;
          out[x] = px == key ? 0u : px;
        }
      }
      keyedStale_ = false;
    }
    source = keyed_.get();
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setClipRect(QRect(left_, top_, width_, height_),
                      painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.drawImage(QPoint(left_, top_), *source);
  painter.restore();
}
