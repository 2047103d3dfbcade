#pragma once
// Scroll bars: the position is the state, and every change of it fires once.
#include "Controls.h"

class TScrollBar : public TWinControl {
 public:
  TScrollBar(TWinControl* parent, const TControlProps& props);
  int Position() const;
  // Fires OnChange once if the position changes, nothing otherwise.
  void SetPosition(int position);
  int Min() const;
  int Max() const;
  // Below Min: an EVclError, nothing changes.
  // A position above the new maximum moves to it and OnChange fires before this returns.
  void SetMax(int max);
  void SetMin(int min);
  TNotifyEvent OnChange;

  void Changed();  // the position changed: runs OnChange
};
