#pragma once

#include <QImage>

namespace gen {

// The Info window's three pictures, 24 bits per pixel.
QImage stampPicture();
QImage banknote();
QImage portrait();

} // namespace gen
