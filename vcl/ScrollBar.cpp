// The scroll bar: one change event per change of position, whoever moves it.
#include "ScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "HeldControls.h"

namespace {
constexpr char kScrollBarRangeError[] = "Scrollbar property out of range";

class ScrollBarWidget;
// Bars the mouse holds: pressed, the release not yet seen.
std::vector<ScrollBarWidget*> heldBars;

// QScrollBar inverts the keys of a horizontal bar and steps the wheel by three;
// ours go right/down for more, one step at a time.
class ScrollBarWidget : public QScrollBar {
 public:
  explicit ScrollBarWidget(TScrollBar* owner) : QScrollBar(Qt::Horizontal), owner_(owner) {}
  ~ScrollBarWidget() override { SetHeld(false); }

  // The release the bar will never get: it stops the repeat timer and lets go
  // of the arrow, the trough or the thumb.
  void EndHold() {
    if (!held_) return;
    SetHeld(false);
    QMouseEvent release(QEvent::MouseButtonRelease, pressAt_, mapToGlobal(pressAt_), heldButton_,
                        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Held before Qt acts on the press: the first step's handler may open a box.
    if (!held_ && (e->button() == Qt::LeftButton || e->button() == Qt::MiddleButton)) {
      pressAt_ = e->position();
      heldButton_ = e->button();
      SetHeld(true);
    }
    QScrollBar::mousePressEvent(e);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == heldButton_) SetHeld(false);
    QScrollBar::mouseReleaseEvent(e);
  }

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
  void SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held)
      heldBars.push_back(this);
    else
      std::erase(heldBars, this);
  }

  TScrollBar* owner_;
  int wheel_ = 0;
  bool held_ = false;
  QPointF pressAt_;
  Qt::MouseButton heldButton_ = Qt::NoButton;
};
}  // namespace

void EndHeldScrollBars() {
  // A copy: ending a hold edits the list.
  const std::vector<ScrollBarWidget*> held = heldBars;
  for (ScrollBarWidget* bar : held) bar->EndHold();
}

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
  if (max < bar->minimum()) throw EVclError(kScrollBarRangeError);
  const int old = bar->value();
  {
    QSignalBlocker block(bar);
    bar->setMaximum(max);
  }
  if (bar->value() != old) Changed();
}

void TScrollBar::SetMin(int min) {
  auto* bar = static_cast<QScrollBar*>(widget_);
  if (min > bar->maximum()) throw EVclError(kScrollBarRangeError);
  const int old = bar->value();
  {
    QSignalBlocker block(bar);
    bar->setMinimum(min);
  }
  if (bar->value() != old) Changed();
}
