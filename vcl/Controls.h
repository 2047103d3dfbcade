#pragma once
// The three kinds of control a window holds. Each control is created from its
// stored layout (TControlProps, one designated-initializer line per control)
// and is owned by its window until the program ends. Real widgets wrap Qt
// widgets; picture controls and frames are painted by their window, under
// every widget. The families have headers of their own: ScrollBar.h,
// TextControls.h, Buttons.h, Pictures.h.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Events.h"
#include "gfx/DrawingTypes.h"

class QWidget;
class QPainter;
class QImage;
class TForm;
class TWinControl;
class TPopupMenu;

// The stored layout of one control; fields in the order they are written.
struct TControlProps {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;             // caption of a button, label or group box; text of an edit
  std::vector<std::string> Lines;  // lines of a memo or a rich edit
  int TabOrder = -1;               // -1: not in the tab order
  bool Visible = true;
  std::optional<TFont> Font;             // none: the parent's font
  std::optional<TColor> Color;           // none: the platform's default
  bool Border = true;                    // edits and memos: single border, or none
  bool ReadOnly = false;                 // memos, rich edits: selectable and copyable, not changed
  int Min = 0, Max = 100, Position = 0;  // scroll bars
  std::string Picture;                   // picture controls: Qt resource path of the stored picture
  bool Transparent = false;              // picture controls
  std::string AccessibleName;            // what a screen reader calls the control
  bool Default = false;                  // buttons: Return in the window clicks it
  bool Cancel = false;                   // buttons: Escape in the window clicks it
  std::string Hint;                      // what the control does, in one sentence: its tooltip
};

class TControl : public TObject {
 public:
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  TForm* Form() const { return form_; }
  // Widgets carry it as their accessible name; the window lists named pictures
  // to screen readers itself.
  const std::string& AccessibleName() const { return accessibleName_; }
  const std::string& Hint() const { return hint_; }
  // The context menu: a picture opens it on the right mouse button, a window on
  // the Menu key and Shift+F10 (see Menus.h). Not owned.
  TPopupMenu* PopupMenu = nullptr;

 protected:
  TControl(TForm* form, const TControlProps& props);
  int left_, top_, width_, height_;
  bool visible_;
  TForm* form_;
  std::string accessibleName_;
  std::string hint_;
};

// A control that is a real widget: it can hold the focus and children.
class TWinControl : public TControl {
 public:
  QWidget* Handle() const { return widget_; }
  int TabOrder() const { return tabOrder_; }
  bool Focused() const;
  void SetFocus();
  void SetVisible(bool visible) override;
  const TFont& Font() const { return font_; }
  // Moves and sizes the widget, for windows that lay out their controls anew.
  void SetBounds(int left, int top, int width, int height);

 protected:
  // `parent` null: a top-level window (the form itself).
  TWinControl(TWinControl* parent, TForm* form, const TControlProps& props);
  // Places `widget` in the parent at the stored bounds, applies font, colour,
  // visibility and focus policy, and registers the control with its form.
  void Attach(QWidget* widget);
  TWinControl* parent_;
  QWidget* widget_ = nullptr;
  int tabOrder_;
  TFont font_;
  std::optional<TColor> color_;
};

// Painted by its window, in the order of creation, under all widgets.
class TGraphicControl : public TControl {
 public:
  void SetVisible(bool visible) override;
  // Paints the control at its place in the window's client coordinates.
  virtual void Paint(QPainter& painter) = 0;
  void Invalidate();

 protected:
  TGraphicControl(TForm* form, const TControlProps& props);
};
