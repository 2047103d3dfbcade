#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void ClipboardSetTextAndHtml(const std::string& text, const std::string& html) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  data->setHtml(QString::fromStdString(html));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

std::string ClipboardHtml() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasHtml() ? data->html().toStdString() : std::string();
}
