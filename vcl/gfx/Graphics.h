#pragma once
// The drawing surface of a picture, in the colours and fonts of
// DrawingTypes.h. The surface has its own exact raster rules (half-open
// rectangles, lines without their end pixel); glyphs come from Qt without
// antialiasing.
#include <QtGlobal>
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
  // LineTo to each point in turn, in one call: a curve of thousands of points.
  void Polyline(const TPoint* points, std::size_t count);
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
  // Where the picture changed since the last call, as rectangles of whole tiles
  // of kTile x kTile pixels (clipped to the picture), in rows from the top and
  // left to right in a row, a row's neighbours joined.
  static constexpr int kTile = 16;
  std::vector<TRect> TakeChangedTiles();
  // Which tiles surely hold nothing but the stored value `v` of the last whole
  // fill: not drawn on since, the picture not changed behind the canvas. Read
  // once for a whole compose (no call per tile); valid until the next drawing.
  struct PlainTiles {
    const std::uint8_t* inked = nullptr;  // per tile, row by row; null: none surely is
    int across = 0, down = 0;
    bool At(int tx, int ty) const {
      return inked && tx >= 0 && ty >= 0 && tx < across && ty < down &&
             !inked[std::size_t(ty) * std::size_t(across) + std::size_t(tx)];
    }
  };
  PlainTiles Plain(std::uint32_t v) const;
  // Counts the drawing calls: whoever drew last can tell whether another has
  // drawn since.
  std::uint64_t Serial() const { return serial_; }
  bool Recording() const { return record_ != nullptr; }
  // Keeps the picture as it is now as its ground (in runs of a colour: a few
  // kilobytes for axes and labels); RestoreGround puts the ground
  // back in an area, or everywhere drawn on since it was kept.
  void KeepAsGround();
  bool HasGround() const { return !ground_.empty(); }
  void RestoreGround(const TRect& r);
  void RestoreGround();
  void RestoreGround(const std::vector<TRect>& areas);  // as one change
  // While set, the area of every line, rectangle and text (clipped to the
  // picture) is also written down there, so that what was drawn over the
  // ground can be taken back alone; null stops it.
  void SetTrace(std::vector<TRect>* trace) { trace_ = trace; }
  // While set, every line, rectangle and text is also written down there, as
  // drawn, for a vector copy of the picture (see Metafile.h); null stops it.
  void SetRecord(std::vector<TCanvasOp>* record) { record_ = record; }

 private:
  void Changed();
  // Every drawing call starts here: a picture changed behind the canvas's back
  // (replaced, loaded, drawn into by another) forgets what the canvas knew of it.
  void Begin();
  // The area a call drew on, clipped: for the repaint and for the next clear.
  void Mark(int x1, int y1, int x2, int y2);
  // A fill of the whole picture in the colour of the last one only needs to
  // cover what was drawn since.
  bool RefillWhole(std::uint32_t v);
  bool Whole(int x1, int x2, int y1, int y2) const;
  // Clipped already; the caller marks the area once, not a run at a time.
  void RestoreRow(int y, int x1, int x2);
  TRect Clipped(const TRect& r) const;     // to the picture
  void RestoreArea(const TRect& clipped);  // marked, after BeginDraw
  void RestoreGround(const TRect* areas, std::size_t count);
  // The stored value of a colour: the pixel itself, or its place in the colour
  // table. Before BeginDraw, as a new colour may detach or widen the picture.
  std::uint32_t Ink(TColor c);
  // An indexed picture that a fill of this area covers whole gets a fresh table.
  void ForgetColoursUnder(int x1, int x2, int y1, int y2);
  // The pixels for one drawing call: taken anew each call, as the picture may
  // have been shared (and so detached) in between.
  void BeginDraw();
  void Plot(int x, int y, std::uint32_t v);
  // One LineTo's pixels, after BeginDraw.
  void Segment(int x0, int y0, int x, int y, int w, std::uint32_t c);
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
  std::vector<TRect>* trace_ = nullptr;
  // The Qt font and its metrics for the current Font: building them costs more
  // than drawing a short label.
  mutable std::unique_ptr<FontCache> fonts_;

  std::uint64_t serial_ = 0;
  bool widened_ = false;  // Ink widened the picture to 32 bits since BeginDraw
  qint64 key_ = 0;        // the picture's cache key as the canvas left it
  int tilesX_ = 0, tilesY_ = 0;
  std::vector<std::uint8_t> changed_;  // per tile: changed since TakeChangedTiles
  std::vector<std::uint8_t> inked_;  // per tile: drawn on since the last whole fill or kept ground
  bool filled_ = false;              // the picture outside the inked tiles holds fillValue_
  std::uint32_t fillValue_ = 0;
  TColor fillColour_ = 0;
  bool fillIndexed_ = false;
  // Ink's answers while the colour table stays as it is.
  struct InkEntry {
    TColor colour;
    std::uint32_t value;
  };
  InkEntry inks_[8] = {};
  int inkCount_ = 0;
  // The ground, row by row: the columns where a run of one colour starts, and its colour.
  struct Run {
    int x;
    TColor colour;
  };
  std::vector<std::vector<Run>> ground_;
};
