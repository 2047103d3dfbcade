/*
 * Sets the decimal separator at once and again at each LocaleChange event, seen by a filter on the
 * application object, which must exist beforehand and owns the filter.
 */
#include "LocaleWatcher.h"

#include <QApplication>
#include <QEvent>

#include "Translations.h"
#include "core/NumberText.h"

namespace {
class LocaleWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::LocaleChange) SetDecimalSeparator(ProgramDecimalSeparator());
    return QObject::eventFilter(watched, e);
  }
};
}  // namespace

void WatchSystemLocale() {
  SetDecimalSeparator(ProgramDecimalSeparator());
  qApp->installEventFilter(new LocaleWatcher(qApp));
}
