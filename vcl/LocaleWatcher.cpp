#include "LocaleWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <string>

#include "core/NumberText.h"

namespace {
// The first character of the locale's symbol, whatever script it is in; a
// surrogate pair is one character.
std::string SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.isEmpty()) return ".";
  const qsizetype length = point.front().isHighSurrogate() && point.size() > 1 ? 2 : 1;
  return point.left(length).toStdString();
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
