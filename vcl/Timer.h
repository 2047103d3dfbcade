#pragma once
// A repeating timer of a window: OnTimer runs through DispatchEvent like every
// handler, every Interval milliseconds while Enabled. Deleted with its window.
#include <memory>

#include "Events.h"

class QTimer;
class TForm;

class TTimer : public TObject {
 public:
  TTimer(TForm* owner, int interval);
  ~TTimer() override;
  int Interval() const;
  bool Enabled() const;
  void SetEnabled(bool enabled);
  TNotifyEvent OnTimer;
  void Tick();  // as the timer's expiry: runs OnTimer

 private:
  std::unique_ptr<QTimer> timer_;
};
