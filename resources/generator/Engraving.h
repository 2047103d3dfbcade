// Line engraving: a tone drawing turned into hatching, as on stamps,
// banknotes and old printed portraits. Darker tone means wider lines,
// and the darkest tones get a second, crossing set of lines.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <vector>

namespace gen {

struct Hatch {
    double angle = 0;  // direction of the lines, degrees
    double period = 3; // pixels from line to line
    double bend = 0;   // lines curve by bend * (distance along the line)^2
    QPointF centre;    // where the bent lines are straight
};

// `tone`: light is paper, dark is ink. `regions`: the red channel of each
// pixel picks its Hatch from `hatches`.
QImage engrave(const QImage& tone, const QImage& regions, const std::vector<Hatch>& hatches, QColor ink, QColor paper);

} // namespace gen
