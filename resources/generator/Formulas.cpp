// The two formula panels of the chart window and the four formula
// pictures of the calculator window: two colours each, no antialiasing.
#include "Formulas.h"

#include "Glyphs.h"

#include <stdexcept>
#include <string>

namespace gen {

namespace {

const char* const kSans = "Liberation Sans";
const QColor kWhite(255, 255, 255), kLime(0, 255, 0), kFuchsia(255, 0, 255);
const QColor kTeal(0, 128, 128), kBlack(0, 0, 0);

QString u(const char* s) { return QString::fromUtf8(s); }

QRect rows(int top, int bottom, int left, int right) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Puts a formula on a baseline and fails unless its ink stays inside
// the area it belongs to.
void place(QImage& img, const Piece& p, int left, int baseline, const QRect& area, QColor ink) {
    if (!area.contains(QRect(left, baseline + p.top, p.w, p.h)))
        throw std::runtime_error("formula leaves its area: rows " + std::to_string(baseline + p.top) + "-" +
                                 std::to_string(baseline + p.bottom()));
    stamp(img, p, left, baseline + p.top, ink);
}

} // namespace

QImage normalPanel() {
    const QFont f = font(kSans, 13, false), s = font(kSans, 10, false), t = font(kSans, 9, false);
    const int ax = mathAxis(f), sax = mathAxis(s);
    QImage img = indexedCanvas(160, 100, kWhite);

    // phi(x) = 1 / (sigma sqrt(2 pi)) e^(-1/2 ((x - mu) / sigma)^2)
    const Piece den = hcat({text(u("σ"), f), root(text(u("2π"), f), 1, 1)}, {1});
    const Piece lead = fraction(text(u("1"), f), den, ax, 2, 1, 1);
    const Piece half = fraction(text(u("1"), t), text(u("2"), t), sax, 1, 0, 1);
    const Piece inner = fraction(text(u("x−μ"), s), text(u("σ"), s), sax, 1, 1, 1);
    const Piece exponent =
        hcat({text(u("−"), s), half, parens(inner, 1, 1, 2), text(u("2"), t)}, {1, 1, 1}, {0, 0, 0, 6});
    const Piece power = hcat({text(u("e"), f), exponent}, {1}, {0, 7});
    const Piece density = hcatWidth({text(u("φ(x)"), f), text(u("="), f), lead, power}, {3, 3, 2}, 130);
    stampInto(img, density, rows(3, 36, 6, 135), kLime);

    // mu = n.p and sigma = sqrt(n.p(1-p)), the bar over the whole radicand
    const QFont m = font(kSans, 11, false);
    const Piece mu = hcatWidth({text(u("μ"), m), text(u("="), m), text(u("n·p"), m)}, {2, 2}, 36);
    const Piece sigma = hcatWidth({text(u("σ"), m), text(u("="), m), root(text(u("n·p(1−p)"), m), 1, 1)}, {2, 2}, 65);
    const int baseline = 42 - sigma.top; // the root's bar on row 42
    place(img, mu, 7, baseline, rows(42, 57, 7, 42), kLime);
    place(img, sigma, 88, baseline, rows(42, 57, 88, 152), kLime);

    // The label; the program writes the variance right of it at (70, 78).
    stampInto(img, hcatWidth({text(u("n·p(1−p)"), m), text(u("="), m)}, {3}, 54), rows(80, 92, 10, 63), kLime);
    return img;
}

QImage poissonPanel() {
    // Strokes exactly two pixels wide: a regular face, thickened.
    const QFont r = font(kSans, 13, false), s = font(kSans, 10, false);
    // Letter by letter, so that widened letters do not run together.
    auto bold = [](const QString& str, const QFont& f) {
        std::vector<Piece> letters;
        for (QChar ch : str)
            letters.push_back(thicken(text(QString(ch), f)));
        return hcat(letters, std::vector<int>(letters.size(), 1));
    };
    const int ax = mathAxis(r);
    QImage img = indexedCanvas(160, 100, kWhite);

    // P(X=k) = mu^k / k! e^(-mu)
    const Piece num = hcat({bold(u("μ"), r), bold(u("k"), s)}, {1}, {0, 5});
    const Piece frac = fraction(num, bold(u("k!"), r), ax, 1, 1, 2);
    const Piece power = hcat({bold(u("e"), r), bold(u("−μ"), s)}, {1}, {0, 6});
    const Piece lhs =
        hcat({bold(u("P"), r), bold(u("("), r), bold(u("X"), r), bold(u("="), r), bold(u("k"), r), bold(u(")"), r)},
             {0, 0, 1, 1, 0});
    stampInto(img, hcatWidth({lhs, bold(u("="), r), frac, power}, {2, 2, 2}, 98), rows(33, 62, 5, 102), kFuchsia);

    stampInto(img, hcatWidth({bold(u("μ"), r), bold(u("="), r), bold(u("n·p"), r)}, {1, 1}, 36), rows(77, 88, 20, 55),
              kFuchsia);
    return img;
}

namespace {

// The same drawing with its ink entry of the colour table changed: the light
// panels keep every pixel's place, only the ink's colour differs.
QImage withInk(QImage img, QColor from, QColor to) {
    img.setColor(paletteIndex(from), to.rgb());
    return img;
}

} // namespace

QImage normalPanelLight() { return withInk(normalPanel(), kLime, QColor(0, 128, 0)); }

QImage poissonPanelLight() { return withInk(poissonPanel(), kFuchsia, QColor(160, 0, 160)); }

namespace {

// The calculator's pictures share the baseline of the labels beside them.
constexpr int kCalcBaseline = 16;

void stampOnBaseline(QImage& img, const Piece& p, int left) { stamp(img, p, left, kCalcBaseline + p.top, kBlack); }

} // namespace

QImage calcMu() {
    const QFont b = font(kSans, 13, true);
    QImage img = indexedCanvas(100, 25, kTeal);
    stampOnBaseline(
        img, hcatWidth({text(u("μ"), b), text(u("="), b), text(u("n·p"), b), text(u("="), b)}, {1, 1, 1}, 47), 5);
    return img;
}

QImage calcSigma() {
    const QFont b = font(kSans, 13, true);
    QImage img = indexedCanvas(100, 25, kTeal);
    const Piece radical = root(text(u("n p(1-p)"), b), 2, 1);
    stampOnBaseline(img, hcatWidth({text(u("σ"), b), text(u("="), b), radical, text(u("="), b)}, {1, 1, 1}, 83), 3);
    return img;
}

QImage calcB() {
    const QFont b = font(kSans, 13, true), s = font(kSans, 9, true);
    QImage img = indexedCanvas(100, 25, kTeal);
    const Piece sub = text(u("n,p"), s);
    stampOnBaseline(
        img, hcatWidth({text(u("B"), b), sub, text(u("(k)"), b), text(u("="), b)}, {1, 1, 1}, 48, {0, -3, 0, 0}), 6);
    return img;
}

QImage calcBinom() {
    const QFont b = font(kSans, 13, true);
    QImage img = indexedCanvas(50, 25, kTeal);
    const QFont c = font(kSans, 12, true);
    const Piece n = text(u("n"), c), k = text(u("k"), c);
    // n over k, one centred above the other, without a bar
    Piece stack(std::max(n.w, k.w), n.h + 2 + k.h, 0);
    for (int y = 0; y < n.h; ++y)
        for (int x = 0; x < n.w; ++x)
            if (n.at(x, y))
                stack.set((stack.w - n.w) / 2 + x, y);
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x)
            if (k.at(x, y))
                stack.set((stack.w - k.w) / 2 + x, n.h + 2 + y);
    stack.top = -stack.h / 2 + mathAxis(b) + stack.h % 2;
    const Piece whole = hcatWidth({parens(stack, 2, 1, 1), text(u("="), b)}, {1}, 23);
    stamp(img, whole, 2, (25 - whole.h) / 2, kBlack);
    return img;
}

} // namespace gen
