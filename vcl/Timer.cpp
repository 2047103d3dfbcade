/*
 * Wraps a QTimer whose timeout calls Tick, which passes OnTimer to DispatchEvent; the timer stays
 * stopped until SetEnabled(true).
 */
#include "Timer.h"

#include <QTimer>

#include "Form.h"

TTimer::TTimer(TForm* owner, int interval) : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(interval);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
  owner->OwnComponent(this);
}

TTimer::~TTimer() = default;
int TTimer::Interval() const { return timer_->interval(); }
bool TTimer::Enabled() const { return timer_->isActive(); }

void TTimer::SetEnabled(bool enabled) {
  // Enabling a timer that already runs restarts its current interval from the beginning.
  if (enabled)
    timer_->start();
  else
    timer_->stop();
}

void TTimer::Tick() { DispatchEvent(OnTimer, this); }
