#pragma once
// Pictures whose pixels lie on the kernel's zero pages: rows nothing is drawn
// on hold no memory, and filling the whole picture with 0 gives its pages back
// instead of writing them.
#include <QImage>

// A picture of zeros, its pages taken only where pixels are written.
QImage ZeroPagedImage(int width, int height, QImage::Format format);
// Every pixel of `image` to 0 by giving its pages back, where its pixels are
// its own and come from ZeroPagedImage; false leaves them as they are.
bool GiveBackAsZeros(QImage& image);
