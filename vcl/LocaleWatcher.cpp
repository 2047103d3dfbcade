#include "LocaleWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>

#include "core/NumberText.h"

namespace {
char SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  const char c = point.isEmpty() ? '\0' : point.front().toLatin1();
  return c ? c : '.';
}

class LocaleWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::LocaleChange) SetDecimalSeparator(SystemDecimalSeparator());
    return QObject::eventFilter(watched, e);
  }
};
}  // namespace

void WatchSystemLocale() {
  SetDecimalSeparator(SystemDecimalSeparator());
  qApp->installEventFilter(new LocaleWatcher(qApp));
}
