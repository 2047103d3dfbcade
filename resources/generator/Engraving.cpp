#include "Engraving.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {

namespace {

// How much of a pixel one set of lines covers where `width` (0..1) of
// each period is ink; soft edges about a pixel wide.
double coverage(const Hatch& h, double x, double y, double width) {
    if (width <= 0)
        return 0;
    const double a = h.angle * std::numbers::pi / 180;
    const double dx = x - h.centre.x(), dy = y - h.centre.y();
    const double along = dx * std::cos(a) + dy * std::sin(a);
    const double across = -dx * std::sin(a) + dy * std::cos(a) + h.bend * along * along;
    const double phase = across / h.period - std::floor(across / h.period);
    const double f = std::abs(phase - 0.5) * 2; // 0 on a line's middle, 1 between lines
    const double soft = 2.0 / h.period;         // one pixel
    // Lines thinner than a pixel print lighter instead of a pixel wide.
    return std::clamp((width - f) / soft + 0.5, 0.0, 1.0) * std::min(1.0, 2 * width / soft);
}

} // namespace

QImage engrave(const QImage& tone, const QImage& regions, const std::vector<Hatch>& hatches, QColor ink, QColor paper) {
    QImage out(tone.size(), QImage::Format_RGB32);
    for (int y = 0; y < tone.height(); ++y)
        for (int x = 0; x < tone.width(); ++x) {
            const double t = qGray(tone.pixel(x, y)) / 255.0;
            const Hatch& h = hatches[std::min<size_t>(qRed(regions.pixel(x, y)), hatches.size() - 1)];
            double c = coverage(h, x + 0.5, y + 0.5, 0.95 * std::pow(1 - t, 1.25));
            if (t < 0.45) {
                Hatch cross = h;
                cross.angle += 62;
                c = std::max(c, coverage(cross, x + 0.5, y + 0.5, (0.45 - t) / 0.45 * 0.7));
            }
            auto mix = [c](int p, int i) { return int(std::lround(p * (1 - c) + i * c)); };
            out.setPixel(
                x, y,
                qRgb(mix(paper.red(), ink.red()), mix(paper.green(), ink.green()), mix(paper.blue(), ink.blue())));
        }
    return out;
}

} // namespace gen
