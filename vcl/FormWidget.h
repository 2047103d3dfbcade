#pragma once
// Internal to the layer: the widget behind every window.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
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

 protected:
  void paintEvent(QPaintEvent* e) override {
    owner_->dirty_ = {};
    owner_->lastPaint_ = std::chrono::steady_clock::now();
    QPainter painter(this);
    bool keyed = false;
    for (const TGraphicControl* g : Graphics())
      keyed = keyed || (g->Visible() && g->PaintsIntoImages());
    if (!keyed) {
      owner_->Paint(painter);
      return;
    }
    // Transparent pictures compose fastest pixel by pixel into an image of our
    // own; the screen gets one opaque copy of the area to repaint.
    if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
    {
      QPainter offscreen(&frame_);
      offscreen.setClipRegion(e->region());
      owner_->Paint(offscreen);
    }
    painter.drawImage(QPoint(0, 0), frame_);
  }

  void closeEvent(QCloseEvent* e) override {
    e->accept();  // a hidden window keeps its contents for the next Show
    if (Application && Application->MainForm() == owner_) QCoreApplication::exit(0);
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    // With the chain in place, Qt's first activation focuses the first control
    // in it that takes the Tab key; later ones restore the last focused control.
    if (!owner_->tabOrderApplied_) owner_->ApplyTabOrder();
  }

 private:
  TForm* owner_;
  QImage frame_;
};
