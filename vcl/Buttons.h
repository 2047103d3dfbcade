#pragma once
// Push buttons: a user's click and the program's alike run OnClick.
#include "Controls.h"

class TBitBtn : public TWinControl {
 public:
  TBitBtn(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
  bool Default() const { return default_; }
  bool Cancel() const { return cancel_; }
  TNotifyEvent OnClick;
  void Click();  // as a user's click: runs OnClick

 private:
  bool default_, cancel_;
};
