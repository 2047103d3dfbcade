/*
 * Builds a message box with a single OK button, adjusts its texts, layout and position while it is
 * still hidden, then runs it modally, so the caller continues only once the box is closed.
 */
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "Application.h"
#include "ForeignCode.h"
#include "HeldControls.h"
#include "vcl/core/Translate.h"

void ShowMessageBox(MessageKind kind, const std::string& text) {
  const ForeignCode hold;
  QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(Application ? Application->Title() : std::string()),
                  QString::fromStdString(text), QMessageBox::Ok);
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ok->setText(QString::fromStdString(Texts::Tr("OK")));
  ok->setIcon(QIcon());
  // Without an icon Qt still indents the text as if one stood before it.
  if (kind != MessageKind::Error)
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      for (int i = 0; i < grid->count(); ++i)
        if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) indent->changeSize(0, 0);
      // A spacer resized after it joined a layout takes effect only when the layout is
      // invalidated.
      grid->invalidate();
    }
  if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The box has not been shown yet, so it needs its final size before its centre can be
    // computed.
    box.adjustSize();
    QRect r = box.frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    box.move(r.topLeft());
  }
  // Must precede exec(): the modal box would swallow the mouse release, leaving a pressed bar
  // repeating behind it.
  EndHeldScrollBars();
  box.exec();
}
