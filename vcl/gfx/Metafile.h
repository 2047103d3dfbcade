#pragma once
// A vector copy of pictures: what their canvases drew, written down while they
// drew it, and stored pictures placed beside it. Played onto any Qt paint
// device (an SVG generator, a PDF writer, a printer), the same calls that make
// the pixels become rectangles, polylines and text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics.h"

class QPainter;
class QImage;

// One drawing call of a canvas, with the pen, brush and font it had.
struct TCanvasOp {
  enum KindType { Rectangle, FillRect, Line, TextOut };
  KindType Kind = Rectangle;
  TRect Rect;  // the rectangle; a line from (Left, Top) to (Right, Bottom); a text's cell
  TPen Pen = {};
  TBrush Brush = {};
  TFont Font = {};
  std::string Text = {};
};

class TMetafile {
 public:
  // The area of a window's client coordinates that the drawing covers.
  TMetafile(int left, int top, int width, int height);
  ~TMetafile();
  TMetafile(TMetafile&&) noexcept;
  TMetafile& operator=(TMetafile&&) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // What a picture's canvas drew, clipped to `place` (window coordinates, the
  // picture's top-left at its top-left). Keyed: what was drawn in the colour of
  // the picture's bottom-left pixel is left out, as on screen.
  void AddCanvas(const std::vector<TCanvasOp>& ops, const TRect& place, const QImage* picture,
                 bool keyed);
  // The picture's pixels as they are now, its top-left at (left, top); keyed
  // as above.
  void AddPicture(const QImage& picture, int left, int top, bool keyed);
  // Lines of text under the drawing, in `font` on `ground`: the drawing grows
  // by their height.
  void AddCaption(const std::vector<std::string>& lines, const TFont& font, TColor ground);

  // Plays the drawing with the area's top-left at the painter's origin, one
  // unit per pixel of the pictures.
  void Draw(QPainter& painter) const;

 private:
  struct Item;
  int left_, top_, width_, height_;
  std::vector<Item> items_;
};
