#pragma once
// Choices among a few options: radio buttons exclude each other within their parent.
#include <string>

#include "Controls.h"

class TRadioButton : public TWinControl {
 public:
  TRadioButton(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
  bool Checked() const;
  void SetChecked(bool checked);
  // It became the chosen one, by the user or by the program.
  TNotifyEvent OnChange;
};
