#include "Graphics.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "QtBridge.h"

QFont ToQFont(const TFont& font) {
  QString family = QString::fromStdString(font.Name);
  // The layout was made for these two faces; Liberation Sans has their metrics.
  if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Arial"))
    family = QStringLiteral("Liberation Sans");
  QFont f(family);
  f.setPixelSize(std::max(1, font.Height));
  f.setBold(font.Bold);
  // Every pixel of a text cell must be either the brush or the font colour.
  f.setStyleStrategy(QFont::NoAntialias);
  // Qt drops hinting by default once the screen is scaled; glyphs must keep the
  // same pixels on every screen (this is the system's own light hinting).
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

QFont ToQWidgetFont(const TFont& font) {
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

TCanvas::TCanvas(QImage* image) : image_(image) {}
TCanvas::~TCanvas() = default;

int TCanvas::Width() const { return image_->width(); }
int TCanvas::Height() const { return image_->height(); }

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clBlack;
  auto line = reinterpret_cast<const QRgb*>(image_->constScanLine(y));
  return TColor(line[x] & 0xFFFFFFu);
}

void TCanvas::SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

void TCanvas::Changed() {
  if (onChange_) onChange_();
}

void TCanvas::Plot(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = 0xFF000000u | c;
}

void TCanvas::FillSpan(int x1, int x2, int y, TColor c) {
  if (y < 0 || y >= image_->height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, image_->width());
  if (x1 >= x2) return;
  auto line = reinterpret_cast<QRgb*>(image_->scanLine(y));
  std::fill(line + x1, line + x2, 0xFF000000u | c);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int w = std::max(1, Pen.Width);
  // The border lies inside the area, w pixels thick.
  for (int y = y1; y < y2; ++y) {
    const bool borderRow = y < y1 + w || y >= y2 - w;
    if (borderRow || x2 - x1 <= 2 * w) {
      FillSpan(x1, x2, y, Pen.Color);
    } else {
      FillSpan(x1, x1 + w, y, Pen.Color);
      if (Brush.Solid) FillSpan(x1 + w, x2 - w, y, Brush.Color);
      FillSpan(x2 - w, x2, y, Pen.Color);
    }
  }
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Solid)
    for (int y = r.Top; y < r.Bottom; ++y) FillSpan(r.Left, r.Right, y, Brush.Color);
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// Pen width w: each pixel (x, y) of the 1-pixel line is painted as the block
// x..x+w-1, y..y+w-1, i.e. the line widens to the right and downwards.
void TCanvas::LineTo(int x, int y) {
  const int x0 = penX_, y0 = penY_;
  const int w = std::max(1, Pen.Width);
  const TColor c = Pen.Color;
  if (y0 == y && x0 != x) {
    // Columns from x0 towards x, x itself left out.
    const int a = x > x0 ? x0 : x + 1;
    const int b = x > x0 ? x - 1 : x0;
    for (int r = 0; r < w; ++r) FillSpan(a, b + w, y0 + r, c);
  } else if (x0 == x && y0 != y) {
    const int a = y > y0 ? y0 : y + 1;
    const int b = y > y0 ? y - 1 : y0;
    for (int row = a; row < b + w; ++row) FillSpan(x0, x0 + w, row, c);
  } else if (x0 != x) {
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    int px = x0, py = y0;
    while (px != x || py != y) {
      if (w == 1) {
        Plot(px, py, c);
      } else {
        for (int r = 0; r < w; ++r) FillSpan(px, px + w, py + r, c);
      }
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        px += sx;
      }
      if (e2 <= dx) {
        err += dx;
        py += sy;
      }
    }
  }
  penX_ = x;
  penY_ = y;
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics fm(font);
  const QRect cell(x, y, fm.horizontalAdvance(s), fm.height());
  {
    QPainter p(image_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(cell);
    if (Brush.Solid) p.fillRect(cell, ToQColor(Brush.Color));
    p.setFont(font);
    p.setPen(ToQColor(Font.Color));
    p.drawText(x, y + fm.ascent(), s);
  }
  penX_ = x + cell.width();
  penY_ = y;
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }
