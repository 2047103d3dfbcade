#include "Choices.h"

#include <QRadioButton>

TRadioButton::TRadioButton(TWinControl* parent, const TControlProps& props)
    : TWinControl(parent, parent->Form(), props) {
  Attach(new QRadioButton(QString::fromStdString(props.Caption)));
}

std::string TRadioButton::Caption() const {
  return static_cast<QRadioButton*>(widget_)->text().toStdString();
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  static_cast<QRadioButton*>(widget_)->setChecked(checked);
}
