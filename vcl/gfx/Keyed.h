#pragma once
// Transparent pictures: the colour of a picture's bottom-left pixel, as it is
// when the picture is shown, is left out wherever it appears.
#include <QImage>
#include <QRgb>

// The key colour, made opaque.
inline QRgb KeyColour(const QImage& picture) {
  return picture.pixel(0, picture.height() - 1) | 0xFF000000u;
}
// The key's place in the colour table of an indexed picture.
inline int KeyIndex(const QImage& picture) { return picture.pixelIndex(0, picture.height() - 1); }

// An opaque picture (32 bits or indexed) into `keyed`, in `format` (ARGB32 or
// ARGB32_Premultiplied, which agree on such pixels): the key transparent (0),
// every other pixel opaque. `keyed` is made anew only when its size or format
// differ.
void KeyedCopy(const QImage& picture, QImage& keyed, QImage::Format format);
