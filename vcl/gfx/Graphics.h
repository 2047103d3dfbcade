#pragma once
// The drawing surface of a picture, in the colours and fonts of
// DrawingTypes.h. The surface has its own exact raster rules (half-open
// rectangles, lines without their end pixel); glyphs come from Qt without
// antialiasing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DrawingTypes.h"

class QImage;
struct TCanvasOp;

// Texts that a canvas will soon write in this font (its colour aside): their
// glyphs are drawn now, in a thread of their own, and the first TextOut of each
// takes them. Another preparation replaces this one.
void PrepareTexts(const TFont& font, std::vector<std::string> texts);

class TCanvas {
 public:
  // Draws into `image`, which must outlive the canvas: Format_RGB32, or
  // Format_Indexed8, whose colour table grows with the colours drawn (a fill of
  // the whole picture starts it afresh) and which turns into Format_RGB32 when a
  // 257th colour comes.
  explicit TCanvas(QImage* image);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Columns x1..x2-1, rows y1..y2-1: border in the pen, inside in the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  // The area in the brush colour, no border.
  void FillRect(const TRect& r);
  void MoveTo(int x, int y);
  // From the pen position to (x, y), without the end pixel; (x, y) becomes the pen position.
  void LineTo(int x, int y);
  // Top-left of the text cell at (x, y); a solid brush fills the cell first.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  int PenX() const { return penX_; }
  int PenY() const { return penY_; }
  TColor Pixel(int x, int y) const;  // clBlack outside the picture
  int Width() const;
  int Height() const;

  // Called after every line, rectangle or text; moving the pen calls nothing.
  void SetOnChange(std::function<void()> onChange);
  // While set, every line, rectangle and text is also written down there, as
  // drawn, for a vector copy of the picture (see Metafile.h); null stops it.
  void SetRecord(std::vector<TCanvasOp>* record) { record_ = record; }

 private:
  void Changed();
  // The stored value of a colour: the pixel itself, or its place in the colour
  // table. Before BeginDraw, as a new colour may detach or widen the picture.
  std::uint32_t Ink(TColor c);
  // An indexed picture that a fill of this area covers whole gets a fresh table.
  void ForgetColoursUnder(int x1, int x2, int y1, int y2);
  // The pixels for one drawing call: taken anew each call, as the picture may
  // have been shared (and so detached) in between.
  void BeginDraw();
  void Plot(int x, int y, std::uint32_t v);
  // Columns x1..x2-1, rows y1..y2-1, in a value from Ink.
  void FillBlock(int x1, int x2, int y1, int y2, std::uint32_t v);

  struct FontCache;
  const FontCache& Fonts() const;

  QImage* image_;
  unsigned char* bits_ = nullptr;
  std::ptrdiff_t stride_ = 0;  // in bytes
  bool indexed_ = false;       // one byte a pixel
  int width_ = 0, height_ = 0;
  int penX_ = 0, penY_ = 0;
  std::function<void()> onChange_;
  std::vector<TCanvasOp>* record_ = nullptr;
  // The Qt font and its metrics for the current Font: building them costs more
  // than drawing a short label.
  mutable std::unique_ptr<FontCache> fonts_;
};
