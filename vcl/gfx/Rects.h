#pragma once
// Rectangle helpers for views that take thousands of them at every change.
#include <QRect>
#include <algorithm>
#include <limits>

// QRect's intersection and union are calls into the library, and views that
// draw many texts take thousands a step; the same results for rectangles of no
// negative size, except that an empty intersection is always QRect().
inline QRect Meet(const QRect& a, const QRect& b) {
  const int left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
  const int top = std::max(a.top(), b.top()), bottom = std::min(a.bottom(), b.bottom());
  return left > right || top > bottom ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
inline QRect Join(const QRect& a, const QRect& b) {
  if (a.isNull()) return b;
  if (b.isNull()) return a;
  return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
               QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// A rectangle grown piece by piece; QRect's union is a call into the library.
struct Box {
  int left = std::numeric_limits<int>::max(), top = left;
  int right = std::numeric_limits<int>::min(), bottom = right;  // inclusive
  void Add(int l, int t, int w, int h) {
    left = std::min(left, l), top = std::min(top, t);
    right = std::max(right, l + w - 1), bottom = std::max(bottom, t + h - 1);
  }
  void Add(const QRect& r) { Add(r.left(), r.top(), r.width(), r.height()); }
  QRect Rect() const {
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
  }
};
