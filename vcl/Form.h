#pragma once
// A window: its frame, colour and font, its controls, its painting.
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

class QImage;
class TImage;
class QMenuBar;
class QWidget;
class FormWidget;

struct TFormProps {
  std::string Caption;
  int Left = 0, Top = 0;      // screen position of the outer frame
  int Width = 0, Height = 0;  // outer size; the client area is 8 x 27 pixels smaller
  TColor Color = RGB(240, 240, 240);
  TFont Font;
  bool AutoSize = false;  // the client area encloses the controls and keeps that size
  bool Modal = false;     // while shown, the program's other windows take no input
  // F1 in the window hands it to TApplication::OnHelp: the help page for the
  // window. Empty: F1 is left to the window's own menu.
  std::string HelpKeyword;
};

// Where a window of the outer rectangle `own` (its stored place) opens in the
// screen's available `area`: at its own place if it lies fully inside; else
// beside `main` (right of it, then left of it, top aligned) where there is
// room; else as near its own place as the area allows, overlapping. A window
// larger than the area keeps its top-left corner inside. `main` may be null.
QPoint PlaceInside(const QRect& own, const QRect& main, const QRect& area);

class TForm : public TWinControl {
 public:
  explicit TForm(const TFormProps& props);
  ~TForm() override;

  // Modeless: makes the window visible and raises it; a visible window is only
  // raised. It opens fully inside the available area of its screen (see PlaceInside).
  // Shown while a modal window is open (help from a dialog), it is modal over
  // it until hidden, so that it takes input.
  void Show();
  void Hide();
  void Close();  // as the user's close: the main window ends the program, others hide
  bool Visible() const override;
  void SetVisible(bool visible) override;

  // The window's place on the screen, its frame's top-left corner.
  int WindowLeft() const;
  int WindowTop() const;
  // Moves the window there if it then lies fully inside the available area of
  // a screen; else it stays. True if it moved.
  bool MoveInside(int left, int top);
  bool EverShown() const { return everShown_; }
  // The window's outer size, its menu bar and frame included (before the
  // first showing the frame is taken as 8 x 27 pixels).
  QSize OuterSize() const;

  std::string Caption() const;
  void SetCaption(const std::string& caption);  // one dialog for several questions
  int ClientWidth() const;
  int ClientHeight() const;
  TColor Color() const { return color_; }

  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

  // What the window paints under its widgets: its colour, then every picture
  // control and frame in creation order. `target` has the client area's size.
  void PaintGraphics(QImage& target);
  // The same, but only where something changed since the last repaint: what the
  // window's repaint does, for a `target` that holds the last one (the
  // pictures' changes are taken, as on screen).
  void PaintChanged(QImage& target);
  // The whole client area as the user sees it, widgets included.
  QImage Grab();
  // Picture controls and frames in painting order.
  const std::vector<TGraphicControl*>& Graphics() const { return graphics_; }
  void OwnComponent(TObject* component);  // menus and the like, deleted with the window
  // In a window with a Default button Return clicks the focused button, else
  // the Default one; Escape clicks the Cancel one. False if nothing was clicked.
  bool KeyClicksButton(bool escape);
  // Opens the PopupMenu of the topmost picture at the point; false if none has one.
  bool PopupAt(int x, int y);
  void PopupByKeyboard();  // the window's own PopupMenu
  // Puts the bar above the client area (used by TMainMenu). The client area
  // keeps its size and contents; the window grows by the bar's height.
  void SetMenuBar(QMenuBar* bar);
  // The top-level window: the client area's widget, or the frame that holds it
  // under the menu bar.
  QWidget* Window() const;
  // The window was closed by the user: the main window ends the program.
  void Closed();

  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;  // the client area changed its size
  TNotifyEvent OnHide;    // hidden by the user's close or by the program, not by minimizing

  // Paints the changed pictures now if the last paint is too long ago. Called
  // between two input events: input faster than the drawing must not starve
  // the screen, which Qt's deferred repaint would only reach once it stops.
  void PaintIfOverdue();
  // Hands the pictures' changes to Qt now: just before Qt repaints, so that they
  // join that repaint instead of a second one.
  void FlushPictureChanges();

 private:
  // Reached by the controls and the window's widget only.
  friend class TControl;
  friend class TWinControl;
  friend class TGraphicControl;
  friend class FormWidget;
  friend class TImage;
  void Own(TControl* control);
  void AddGraphic(TGraphicControl* control);
  void AddWinControl(TWinControl* control);
  void InvalidateArea(int left, int top, int width, int height);
  // A picture changed: its changes are handed to Qt once the handler that draws
  // has returned (or before an overdue paint), as one region.
  void PictureChanged(TImage* image);
  QRegion TakePictureChanges();
  void ControlChanged();          // a control was shown or hidden: the auto-size may change
  void Paint(QPainter& painter);  // background and graphic controls

  void ApplyTabOrder();
  void FitIntoScreen();
  void ApplyAutoSize();
  std::vector<TWinControl*> TabControls() const;  // tab order >= 0, in that order
  QWidget* frame_ = nullptr;                      // the top-level window while there is a menu bar
  std::vector<std::unique_ptr<TControl>> owned_;
  std::vector<std::unique_ptr<TObject>> components_;
  std::vector<TGraphicControl*> graphics_;
  std::vector<TWinControl*> winControls_;
  TColor color_;
  bool modal_;
  bool everShown_ = false;
  std::string helpKeyword_;
  bool doubleBuffered_ = false;
  bool autoSize_;
  bool tabOrderApplied_ = false;
  // The area changed since the last paint, and when that was.
  QRegion dirty_;
  std::vector<TImage*> changedPictures_;
  bool flushPosted_ = false;
  std::chrono::steady_clock::time_point lastPaint_;
};
