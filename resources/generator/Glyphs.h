// Pixel-exact formula setting: every part of a formula is an ink mask
// with its own baseline, and formulas are put together from such masks.
// Joining masks ink-to-ink lets a formula be stretched to an exact
// column span by widening its gaps, whatever the font's metrics are.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace gen {

struct Piece {
    int w = 0, h = 0;
    int top = 0; // row of the first ink row, relative to the baseline
    std::vector<unsigned char> px;

    Piece() = default;
    Piece(int width, int height, int topRow);
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && px[y * w + x]; }
    void set(int x, int y);
    int bottom() const { return top + h - 1; }
};

// The font named explicitly, pixel-sized, never antialiased.
QFont font(const char* family, int pixelSize, bool bold);

Piece text(const QString& s, const QFont& f);
// Every upright stroke of a one-pixel drawing made two pixels wide;
// widening across only keeps the counters of small letters open.
Piece thicken(const Piece& thin);
Piece hrule(int width, int thickness);
// Parts joined left to right with the given ink-to-ink gaps; `raise`
// lifts a part above the common baseline (superscripts).
Piece hcat(const std::vector<Piece>& parts, std::vector<int> gaps, const std::vector<int>& raise = {});
// Like hcat, but the gaps are widened (or narrowed) evenly until the
// whole is exactly `width` columns wide.
Piece hcatWidth(const std::vector<Piece>& parts, std::vector<int> gaps, int width, const std::vector<int>& raise = {});
// Numerator over a bar over denominator; the bar sits on the row `axis`
// (relative to the baseline, negative is above).
Piece fraction(const Piece& num, const Piece& den, int axis, int gap, int overhang, int thickness);
// A radical sign whose bar runs over the whole radicand.
Piece root(const Piece& radicand, int thickness, int lead);
// A tall pair of parentheses around content, drawn as curves.
Piece parens(const Piece& content, int thickness, int gap, int bow);
// The centre row of the '=' sign: where fraction bars belong.
int mathAxis(const QFont& f);

QVector<QRgb> vgaPalette();
int paletteIndex(QColor c);
QImage indexedCanvas(int w, int h, QColor ground);
void stamp(QImage& img, const Piece& p, int left, int topRow, QColor ink);
// Top-left at the area's corner; fails unless the whole formula fits.
void stampInto(QImage& img, const Piece& p, const QRect& area, QColor ink);

} // namespace gen
