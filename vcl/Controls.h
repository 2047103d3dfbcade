#pragma once
// The controls of a window. Each control is created from its stored layout
// (TControlProps, one designated-initializer line per control) and is owned by
// its window until the program ends. Real widgets wrap Qt widgets; picture
// controls and frames are painted by their window, under every widget.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Events.h"
#include "Graphics.h"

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

class TScrollBar : public TWinControl {
 public:
  TScrollBar(TWinControl* parent, const TControlProps& props);
  int Position() const;
  // Fires OnChange once if the position changes, nothing otherwise.
  void SetPosition(int position);
  int Min() const;
  int Max() const;
  // Below Min: an EVclError, nothing changes.
  // A position above the new maximum moves to it and OnChange fires before this returns.
  void SetMax(int max);
  void SetMin(int min);
  TNotifyEvent OnChange;

  void Changed();  // the position changed: runs OnChange
};

class TEdit : public TWinControl {
 public:
  TEdit(TWinControl* parent, const TControlProps& props);
  std::string Text() const;
  void SetText(const std::string& text);
  // The whole text selected, so that typing replaces it.
  void SelectAll();
  TNotifyEvent OnChange;  // the text changed, by typing or by the program
};

class TMemo : public TWinControl {
 public:
  TMemo(TWinControl* parent, const TControlProps& props);
  std::vector<std::string> Lines() const;
  std::string Text() const;
};

class TRichEdit : public TWinControl {
 public:
  TRichEdit(TWinControl* parent, const TControlProps& props);
  std::vector<std::string> Lines() const;
  std::string Text() const;
};

// HTML pages to read, with their links followed inside the program's
// resources ("qrc:/handbuch/index.html"); pages are not edited.
class THtmlView : public TWinControl {
 public:
  THtmlView(TWinControl* parent, const TControlProps& props);
  // A name without a scheme is relative to the page shown, as its links are.
  void SetSource(const std::string& url);
  std::string Source() const;
  std::string Text() const;  // the shown page as plain text
};

class TLabel : public TWinControl {
 public:
  TLabel(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
  void SetCaption(const std::string& caption);

 protected:
  struct Own {};  // the derived label attaches a widget of its own
  TLabel(TWinControl* parent, const TControlProps& props, Own);
};

// A label whose one line changes at every step of a drag (a sum, an error):
// drawn from glyph pictures rather than laid out and blended anew by Qt each
// time. Its glyphs sit side by side as the font's advances place them.
class TValueLabel : public TLabel {
 public:
  TValueLabel(TWinControl* parent, const TControlProps& props);
  // Paints anew only from the first glyph that changed.
  void SetCaption(const std::string& caption);
};

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
};

class TBitBtn : public TWinControl {
 public:
  TBitBtn(TWinControl* parent, const TControlProps& props);
  std::string Caption() const;
  bool Default() const { return default_; }
  bool Cancel() const { return cancel_; }
  TNotifyEvent OnClick;
  void Click();  // as a user's click: runs OnClick

 private:
  bool default_, cancel_;
};

// Shape bsFrame, lowered: an etched frame, shadow line outside, highlight inside.
class TBevel : public TGraphicControl {
 public:
  TBevel(TForm* form, const TControlProps& props);
  void Paint(QPainter& painter) override;
};

// Owns its picture: the stored one, or a white bitmap of its own size made at
// the first use of Canvas() (indexed, a byte a pixel; see TCanvas). Drawn
// unscaled from its top-left corner, clipped to the control; when Transparent,
// without the colour of the picture's bottom-left pixel, taken at painting time.
class TImage : public TGraphicControl {
 public:
  TImage(TForm* form, const TControlProps& props);
  ~TImage() override;
  TCanvas* Canvas();
  bool HasPicture() const;
  const QImage* Picture() const;  // null until the control has a picture
  bool Transparent() const { return transparent_; }
  void Paint(QPainter& painter) override;
  // Replaces the picture by a stored one (a Qt resource path); the canvas
  // draws on into it.
  void LoadPicture(const std::string& path);
  // What changed since the last call, in the window's client coordinates: the
  // canvas's tiles, or the whole control; nothing while hidden.
  std::vector<TRect> TakeChanges();

 private:
  void PictureChanged();
  bool PaintInto(QPainter& painter);
  void Load() const;
  mutable std::string stored_;  // the stored picture, until it is decoded
  mutable std::unique_ptr<QImage> picture_;
  std::unique_ptr<QImage> keyed_;  // the picture with its transparent colour cut out
  std::unique_ptr<TCanvas> canvas_;
  bool transparent_;
  bool keyedStale_ = true;
  bool changePending_ = false;  // told the window once until it takes the changes, not per stroke
  bool wholeChanged_ = true;    // a new picture: more than the canvas's tiles
};
