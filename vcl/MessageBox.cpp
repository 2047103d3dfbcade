#include "MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "Application.h"
#include "HeldControls.h"

void ShowMessageBox(MessageKind kind, const std::string& text) {
  QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(Application ? Application->Title() : std::string()),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    box.adjustSize();
    QRect r = box.frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    box.move(r.topLeft());
  }
  EndHeldScrollBars();
  box.exec();
}
