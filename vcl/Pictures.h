#pragma once
// Controls the window paints itself: the frame and the picture.
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

class QImage;
class TCanvas;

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
  QSize PictureSize() const;      // empty without a picture; decodes none again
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
  void LetGoOfPhoto();
  mutable std::string stored_;  // the stored picture, until it is decoded
  std::string photo_;           // a resource that may be decoded again
  mutable QSize letGo_;         // not empty while a photo is let go: its size
  mutable std::unique_ptr<QImage> picture_;
  std::unique_ptr<QImage> keyed_;  // the picture with its transparent colour cut out
  std::unique_ptr<TCanvas> canvas_;
  bool transparent_;
  bool keyedStale_ = true;
  bool changePending_ = false;  // told the window once until it takes the changes, not per stroke
  bool wholeChanged_ = true;    // a new picture: more than the canvas's tiles
};
