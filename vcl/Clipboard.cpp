/*
 * Passes text, HTML and pictures to Qt's clipboard and reads text and HTML back, holding a
 * ForeignCode throughout each call.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ForeignCode.h"
#include "gfx/Bitmaps.h"

void ClipboardSetTextAndHtml(const std::string& text, const std::string& html) {
  const ForeignCode hold;
  // Not deleted here: setMimeData takes ownership.
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  data->setHtml(QString::fromStdString(html));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
  const ForeignCode hold;
  return QGuiApplication::clipboard()->text().toStdString();
}

std::string ClipboardHtml() {
  const ForeignCode hold;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Absent HTML and empty HTML both come back as an empty string.
  return data && data->hasHtml() ? data->html().toStdString() : std::string();
}

void ClipboardSetBitmap(const TBitmap& bitmap) {
  const ForeignCode hold;
  QGuiApplication::clipboard()->setImage(bitmap.Image());
}
