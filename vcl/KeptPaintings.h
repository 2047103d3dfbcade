#pragma once
// Internal to the layer: a control's last paintings, each kept with what it was
// drawn from, so that drawing the same again over the same pixels is a copy.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <functional>
#include <list>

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
  struct Kept {
    QByteArray state;
    QRect at;
    QImage ground, painted;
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
