#pragma once
// Internal to the layer: a control's last paintings, each kept with what it was
// drawn from, so that drawing the same again over the same pixels is a copy.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

class QPainter;

class KeptPaintings {
 public:
  explicit KeptPaintings(std::size_t budgetBytes) : budget_(budgetBytes) {}
  // Draws `r` (the painter's coordinates) by `draw`, or copies what `draw` left
  // there before for the same `state` over the same pixels. Only where the
  // painter writes into an image and Qt repaints exactly `r`: elsewhere it
  // always draws. `state` must hold all that `draw` reads but the pixels.
  void Paint(QPainter& p, const QRect& r, const QByteArray& state,
             const std::function<void()>& draw);
  std::size_t Bytes() const { return bytes_; }

 private:
  // The pixels under a painting and those it left, at a byte a pixel through
  // one table of their colours where at most 256 occur (a control's few flat
  // colours and their blends), else at 32 bits.
  struct Kept {
    QByteArray state;
    QRect at;
    QImage::Format format;
    std::vector<QRgb> colours;  // empty: the pixels are in `ground32`, `painted32`
    std::vector<std::uint8_t> ground, painted;
    std::vector<QRgb> ground32, painted32;
    std::size_t Bytes() const;
    bool Under(const QImage& image) const;  // the image holds this painting's ground at `at`
    void Into(QImage& image) const;         // this painting into the image at `at`
  };
  std::list<Kept> kept_;  // the last used first
  std::size_t bytes_ = 0, budget_;
};

// QFont::key() of the last font asked for, as bytes, for a painting's state:
// forming it prints a dozen numbers, at every repaint of a bar.
class FontKeys {
 public:
  const QByteArray& Of(const QFont& font);

 private:
  QFont font_;
  QByteArray key_;
  bool known_ = false;
};
