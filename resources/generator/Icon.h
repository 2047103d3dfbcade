#pragma once

#include <QImage>

namespace gen {

// 32 x 32, 16 colours: B with subscript n;p and (k) over a bar chart.
QImage icon();

} // namespace gen
