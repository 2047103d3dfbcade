#pragma once
// Internal to the layer: the widget behind every window.
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "Application.h"
#include "Form.h"

// The window's own widget: it paints the background and the picture controls
// and turns the window system's events into the form's behaviour.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* owner) : owner_(owner) {}
  const std::vector<TGraphicControl*>& Graphics() const { return owner_->graphics_; }
  static constexpr QEvent::Type kFlushPictures = QEvent::Type(QEvent::User + 17);

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kFlushPictures) return QWidget::event(e);
    owner_->flushPosted_ = false;
    owner_->FlushPictureChanges();
    return true;
  }

  void paintEvent(QPaintEvent* e) override {
    owner_->dirty_ = {};
    owner_->lastPaint_ = std::chrono::steady_clock::now();
    QPainter painter(this);
    // Named, so that pictures keyed straight into the window's buffer stay
    // inside the area Qt repaints.
    painter.setClipRegion(e->region());
    owner_->Paint(painter);
    if (Application && Application->MainForm() == owner_) Application->MainFormPainted();
  }

  void closeEvent(QCloseEvent* e) override {
    e->accept();  // a hidden window keeps its contents for the next Show
    owner_->Closed();
  }

  void contextMenuEvent(QContextMenuEvent* e) override {
    const bool shown = e->reason() == QContextMenuEvent::Mouse
                           ? owner_->PopupAt(e->pos().x(), e->pos().y())
                           : (owner_->PopupMenu && (owner_->PopupByKeyboard(), true));
    if (!shown) e->ignore();
  }

  // Keys no control took: Return and Escape as in a dialog.
  void keyPressEvent(QKeyEvent* e) override {
    const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    const int key = e->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) &&
        owner_->KeyClicksButton(key == Qt::Key_Escape))
      return;
    QWidget::keyPressEvent(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    DispatchEvent(owner_->OnResize, owner_);
  }

  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) DispatchEvent(owner_->OnHide, owner_);
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    // With the chain in place, Qt's first activation focuses the first control
    // in it that takes the Tab key; later ones restore the last focused control.
    if (!owner_->tabOrderApplied_) owner_->ApplyTabOrder();
  }

 private:
  TForm* owner_;
};
