// The scroll bar: one change event per change of position, whoever moves it.
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "Controls.h"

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
