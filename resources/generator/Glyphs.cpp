/*
 * Rasterises strings through Qt into tightly cropped ink masks, combines them into larger masks
 * and finally writes the result into an indexed image in one ink colour. A mask's top row is
 * stored relative to the text baseline, so parts of different heights line up when joined. The
 * combining functions leave their inputs alone and return a new mask, so calls nest from the
 * inside out. Only stamp touches a picture, and it takes plain image coordinates and ignores the
 * baseline.
 */
#include "Glyphs.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace gen {

Piece::Piece(int width, int height, int topRow) : w(width), h(height), top(topRow), px(width * height, 0) {}

// Pixels outside the mask are dropped silently, whereas stamp throws for ink outside the picture.
void Piece::set(int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h)
        px[y * w + x] = 1;
}

QFont font(const char* family, int pixelSize, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Unsmoothed strokes give crop clear ink to find, and NoFontMerging keeps Qt from borrowing
    // missing characters from another font.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

namespace {

// Finds the bounding box of the pixels darker than mid-grey and copies just that box. Ink starting
// at row 31 over a baseline at row 40 gives a top of -9.
Piece crop(const QImage& img, int baseline) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when nothing dark was found, as for a string of spaces, so spacing has to
    // come from gaps.
    if (x1 < 0)
        throw std::runtime_error("no ink");
    Piece p(x1 - x0 + 1, y1 - y0 + 1, y0 - baseline);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(img.pixel(x, y)) < 128)
                p.set(x - x0, y - y0);
    return p;
}

void blit(Piece& dst, const Piece& src, int left, int topRow) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            if (src.at(x, y))
                dst.set(left + x, topRow + y);
}

} // namespace

Piece text(const QString& s, const QFont& f) {
    const int pad = f.pixelSize() * 2;
    QImage img(pad * 2 + f.pixelSize() * s.size(), pad * 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int baseline = pad * 2;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPoint(pad, baseline), s);
    }
    return crop(img, baseline);
}

Piece thicken(const Piece& thin) {
    Piece out(thin.w + 1, thin.h, thin.top);
    for (int y = 0; y < thin.h; ++y)
        for (int x = 0; x < thin.w; ++x)
            if (thin.at(x, y)) {
                out.set(x, y);
                out.set(x + 1, y);
            }
    return out;
}

Piece hrule(int width, int thickness) {
    Piece p(width, thickness, 0);
    std::fill(p.px.begin(), p.px.end(), 1);
    return p;
}

Piece hcat(const std::vector<Piece>& parts, std::vector<int> gaps, const std::vector<int>& raise) {
    gaps.resize(parts.empty() ? 0 : parts.size() - 1, 0);
    auto lift = [&](size_t i) { return i < raise.size() ? raise[i] : 0; };
    int width = 0, top = 0, bottom = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        width += parts[i].w + (i ? gaps[i - 1] : 0);
        const int t = parts[i].top - lift(i), b = parts[i].bottom() - lift(i);
        // The first part sets both extremes; starting from 0 would add blank rows when all ink
        // lies on one side of the baseline.
        top = i ? std::min(top, t) : t;
        bottom = i ? std::max(bottom, b) : b;
    }
    Piece out(width, bottom - top + 1, top);
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            x += gaps[i - 1];
        blit(out, parts[i], x, parts[i].top - lift(i) - top);
        x += parts[i].w;
    }
    return out;
}

Piece hcatWidth(const std::vector<Piece>& parts, std::vector<int> gaps, int width, const std::vector<int>& raise) {
    gaps.resize(parts.size() - 1, 0);
    int natural = 0;
    for (const Piece& p : parts)
        natural += p.w;
    for (int g : gaps)
        natural += g;
    const int extra = width - natural, k = int(gaps.size());
    if (qEnvironmentVariableIsSet("GEN_DEBUG"))
        std::fprintf(stderr, "stretch %d -> %d\n", natural, width);
    if (k == 0 && extra != 0)
        throw std::runtime_error("cannot stretch a single part");
    // Spread the difference evenly; floor division keeps the sum exact.
    for (int i = 0; i < k; ++i) {
        // Each gap gets the difference of two running totals, so rounding never adds up. Five
        // extra columns over 3 gaps give totals 0, 1, 3, 5 and widen the gaps by 1, 2 and 2.
        auto share = [&](int j) { return int(std::floor(double(extra) * j / k)); };
        gaps[i] += share(i + 1) - share(i);
        if (gaps[i] < 0)
            throw std::runtime_error("formula " + std::to_string(natural) + " wide, span " + std::to_string(width));
    }
    return hcat(parts, gaps, raise);
}

Piece fraction(const Piece& num, const Piece& den, int axis, int gap, int overhang, int thickness) {
    const int w = std::max(num.w, den.w) + 2 * overhang;
    // With axis -4 a one-pixel bar lies on row -4, a two-pixel bar on rows -5 and -4. The
    // baselines of num and den play no part; their heights and the gap place them.
    const int barTop = axis - thickness / 2;
    const int top = barTop - gap - num.h;
    const int bottom = barTop + thickness - 1 + gap + den.h;
    Piece out(w, bottom - top + 1, top);
    blit(out, num, (w - num.w) / 2, 0);
    blit(out, hrule(w, thickness), 0, barTop - top);
    blit(out, den, (w - den.w) / 2, barTop - top + thickness + gap);
    return out;
}

namespace {

// Bresenham with a pen `thickness` pixels wide across, one pixel high:
// steep strokes keep the width of the font's stems.
void line(Piece& p, int x0, int y0, int x1, int y1, int thickness) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // dy is negative, so one error sum balances both axes and the same loop serves every slope and
    // direction.
    int err = dx + dy;
    for (;;) {
        for (int a = 0; a < thickness; ++a)
            p.set(x0 + a, y0);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace

Piece root(const Piece& radicand, int thickness, int lead) {
    // Sign: a short fall from the left to below the radicand's bottom,
    // a steep climb to the bar, the bar over the whole radicand.
    const int below = 1, above = 2;
    // A radicand 12 high with thickness 2 gives h 17 and a sign 10 wide. Its low point is column 3
    // of row 16, and the climb ends at column 8 of row 0, where the bar begins.
    const int h = radicand.h + above + below + thickness;
    const int signW = std::max(5, h / 2 + thickness);
    const int w = signW + lead + radicand.w + 1;
    // The top moves up by exactly the rows added above, so the radicand keeps its own baseline.
    Piece out(w, h, radicand.top - above - thickness);
    const int yMid = h / 2 + 1, yLow = h - 1;
    const int xLow = signW / 3, xTop = signW - thickness;
    out.set(0, yMid + 1);
    line(out, 1, yMid, xLow, yLow, thickness);
    line(out, xLow, yLow, xTop, 0, thickness);
    for (int x = xTop; x < w; ++x)
        for (int t = 0; t < thickness; ++t)
            out.set(x, t);
    blit(out, radicand, signW + lead, above + thickness);
    return out;
}

Piece parens(const Piece& content, int thickness, int gap, int bow) {
    const int h = content.h + 2;
    const int w = 2 * (bow + thickness) + 2 * gap + content.w;
    Piece out(w, h, content.top - 1);
    // Each parenthesis is a parabola bulging outwards; on every row the
    // stroke reaches back to the previous row's offset, so steep ends
    // stay closed.
    auto offset = [&](int y) {
        // t runs from -1 on the first row to 1 on the last, so the offset is bow at both ends and
        // 0 in the middle. With h 11 and bow 3 the first four rows give 3, 2, 1, 0.
        const double t = (y - (h - 1) / 2.0) / ((h - 1) / 2.0);
        return int(std::lround(bow * t * t));
    };
    for (int y = 0; y < h; ++y) {
        const int now = offset(y), before = y ? offset(y - 1) : now;
        for (int o = std::min(now, before); o <= std::max(now, before) + thickness - 1; ++o) {
            out.set(o, y);
            out.set(w - 1 - o, y);
        }
    }
    blit(out, content, bow + thickness + gap, 1);
    return out;
}

int mathAxis(const QFont& f) {
    const Piece eq = text(QStringLiteral("="), f);
    return eq.top + eq.h / 2;
}

// The order matters: a colour's position here is the pixel value that paletteIndex returns and the
// indexed images store.
QVector<QRgb> vgaPalette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

int paletteIndex(QColor c) {
    // rgb() leaves out the alpha, so red, green and blue alone must match, and exactly.
    const int i = int(vgaPalette().indexOf(c.rgb()));
    if (i < 0)
        throw std::runtime_error("colour not in the 16-colour palette");
    return i;
}

QImage indexedCanvas(int w, int h, QColor ground) {
    QImage img(w, h, QImage::Format_Indexed8);
    img.setColorTable(vgaPalette());
    img.fill(uint(paletteIndex(ground)));
    return img;
}

void stamp(QImage& img, const Piece& p, int left, int topRow, QColor ink) {
    if (qEnvironmentVariableIsSet("GEN_DEBUG"))
        std::fprintf(stderr, "  ink columns %d-%d rows %d-%d\n", left, left + p.w - 1, topRow, topRow + p.h - 1);
    // The index is written as the pixel value, so img must carry the colour table from vgaPalette.
    const int idx = paletteIndex(ink);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.at(x, y)) {
                // Checked for inked pixels only, so a mask's blank margin may hang over the edge.
                // Pixels set before the throw stay in img.
                if (left + x < 0 || topRow + y < 0 || left + x >= img.width() || topRow + y >= img.height())
                    throw std::runtime_error("ink outside the picture");
                img.setPixel(left + x, topRow + y, uint(idx));
            }
}

void stampInto(QImage& img, const Piece& p, const QRect& area, QColor ink) {
    // This compares sizes only; whether the area itself lies inside the picture is left to stamp.
    if (p.w > area.width() || p.h > area.height())
        throw std::runtime_error("formula " + std::to_string(p.w) + " x " + std::to_string(p.h) + " does not fit " +
                                 std::to_string(area.width()) + " x " + std::to_string(area.height()));
    stamp(img, p, area.left(), area.top(), ink);
}

} // namespace gen
