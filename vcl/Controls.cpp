/*
 * Keeps the layout state of controls and joins it to a Qt widget or to the form's own painting. A
 * TWinControl comes up in two steps: its constructor stores the layout, then Attach takes the
 * widget, applies the stored values and registers with the form. Before Attach, widget_ is null
 * and the setters change the stored values alone. A TGraphicControl has no widget; it registers on
 * construction and repaints through its form.
 */
#include "Controls.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>

#include "Form.h"
#include "gfx/QtBridge.h"
#include "vcl/core/Translate.h"

TControl::TControl(TForm* form, const TControlProps& props)
    : left_(props.Left),
      top_(props.Top),
      width_(props.Width),
      height_(props.Height),
      visible_(props.Visible),
      form_(form),
      accessibleName_(Texts::Tr(props.AccessibleName)),
      hint_(Texts::Tr(props.Hint)) {
  // A form may name itself as its form; it must not become its own owner.
  if (form && static_cast<TControl*>(form) != this) form->Own(this);
}

void TControl::SetVisible(bool visible) { visible_ = visible; }

// The font is copied here, from the props, else the parent, else a default TFont.
TWinControl::TWinControl(TWinControl* parent, TForm* form, const TControlProps& props)
    : TControl(form, props),
      parent_(parent),
      tabOrder_(props.TabOrder),
      font_(props.Font ? *props.Font : (parent ? parent->Font() : TFont{})),
      color_(props.Color) {}

bool TWinControl::Focused() const { return widget_ && widget_->hasFocus(); }

void TWinControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_) widget_->setVisible(visible);
  if (form_ && form_ != this) form_->ControlChanged();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (widget_) widget_->setGeometry(left, top, width, height);
}

void TWinControl::Attach(QWidget* widget) {
  widget_ = widget;
  // Must come before setVisible: setParent hides the widget, and one shown without a parent would
  // open as a window.
  if (parent_) widget->setParent(parent_->Handle());
  widget->setGeometry(left_, top_, width_, height_);
  widget->setFont(ToQWidgetFont(font_));
  QPalette pal = widget->palette();
  const QColor text = ToQColor(font_.Color);
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::ButtonText, text);
  // Text fields paint their background with the Base role, other widgets with Window.
  const bool textField =
      qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
  if (color_) {
    if (textField) {
      pal.setColor(QPalette::Base, ToQColor(*color_));
    } else {
      pal.setColor(QPalette::Window, ToQColor(*color_));
      // Without this a child widget lets its parent's background show through.
      widget->setAutoFillBackground(true);
    }
  }
  widget->setPalette(pal);
  if (!accessibleName_.empty()) widget->setAccessibleName(QString::fromStdString(accessibleName_));
  if (!hint_.empty()) widget->setToolTip(QString::fromStdString(hint_));
  // A group box has a tab order but no focus of its own.
  if (tabOrder_ >= 0 && (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QScrollBar*>(widget)))
    widget->setFocusPolicy(Qt::StrongFocus);
  else if (widget->focusPolicy() & Qt::TabFocus)
    widget->setFocusPolicy(Qt::ClickFocus);  // outside the tab order: reached by a click only
  widget->setVisible(visible_);
  if (form_) form_->AddWinControl(this);
}

TGraphicControl::TGraphicControl(TForm* form, const TControlProps& props) : TControl(form, props) {
  form->AddGraphic(this);
}

void TGraphicControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Needed for hiding too, so that what lay beneath is painted again.
  Invalidate();
  form_->ControlChanged();
}

void TGraphicControl::Invalidate() { form_->InvalidateArea(left_, top_, width_, height_); }
