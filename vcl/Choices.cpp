/*
 * Wraps a Qt radio button, reports its selection through DispatchEvent and steers Tab focus among
 * its siblings; caption and checked state live in the widget alone.
 */
#include "Choices.h"

#include <QFocusEvent>
#include <QRadioButton>

#include "Events.h"
#include "vcl/core/Translate.h"

namespace {
// Tab into a group of radio buttons lands on the chosen one; the arrows move
// among them.
class RadioButtonWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    const bool tabbed = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    // Focus from a click, an arrow key or the program stays where it was put.
    if (tabbed && !isChecked() && parentWidget())
      for (auto* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->isChecked() && sibling->isVisible() && sibling->isEnabled()) {
          // The sibling is checked, so its own focusInEvent does not search again.
          sibling->setFocus(e->reason());
          return;
        }
    QRadioButton::focusInEvent(e);
  }
};
}  // namespace

TRadioButton::TRadioButton(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  auto* button = new RadioButtonWidget(QString::fromStdString(Texts::Tr(props.Caption)));
  Attach(button);
  QObject::connect(button, &QRadioButton::toggled, button, [this](bool on) {
    // Choosing B while A is checked toggles both; A's false is dropped, so only B's OnChange runs.
    if (on) DispatchEvent(OnChange, this);
  });
}

std::string TRadioButton::Caption() const {
  return static_cast<QRadioButton*>(widget_)->text().toStdString();
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  static_cast<QRadioButton*>(widget_)->setChecked(checked);
}
