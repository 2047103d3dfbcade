// The Info window's three pictures. Each portrait is first drawn as
// shapes of grey tone, then engraved into hatching (Engraving.h); text,
// frames and graphs are drawn on top with QPainter.
#include "Pictures.h"

#include "Engraving.h"
#include "Glyphs.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace gen {

namespace {

QColor grey(double t) { return QColor::fromRgbF(t, t, t); }

// A tone drawing and, beside it, the map of which hatching goes where.
class Sketch {
public:
    explicit Sketch(QSize size) : tone_(size, QImage::Format_RGB32), regions_(size, QImage::Format_RGB32) {
        tone_.fill(Qt::white);
        regions_.fill(Qt::black);
    }
    void fill(const QPainterPath& path, const QBrush& toneBrush, int region) {
        {
            QPainter p(&tone_);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(path, toneBrush);
        }
        QPainter p(&regions_);
        p.fillPath(path, QColor(region, 0, 0));
    }
    void fill(const QPainterPath& path, double t, int region) { fill(path, QBrush(grey(t)), region); }
    QImage engrave(const std::vector<Hatch>& hatches, QColor ink, QColor paper) const {
        return gen::engrave(tone_, regions_, hatches, ink, paper);
    }

private:
    QImage tone_, regions_;
};

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

// A face lit from the upper left: light in the middle, darker at the rim.
QBrush faceLight(double cx, double cy, double r, double light, double rim) {
    QRadialGradient g(QPointF(cx - r * 0.25, cy - r * 0.2), r * 1.25);
    g.setColorAt(0, grey(light));
    g.setColorAt(0.6, grey((light + rim) / 2 + 0.05));
    g.setColorAt(1, grey(rim));
    return g;
}

// Eyes, brows, nose and mouth as engraver's strokes over the hatching.
void features(QPainter& p, double cx, double cy, double s, QColor ink) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPen pen(ink, 1.1 * s);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    for (int side : {-1, 1}) {
        const double ex = cx + side * 9 * s, ey = cy - 4 * s;
        QPainterPath brow;
        brow.moveTo(ex - 6 * s, ey - 4 * s);
        brow.quadTo(ex, ey - 8 * s, ex + 6 * s, ey - 4.5 * s);
        p.drawPath(brow);
        QPainterPath lid;
        lid.moveTo(ex - 4.5 * s, ey);
        lid.quadTo(ex, ey - 3 * s, ex + 4.5 * s, ey);
        p.drawPath(lid);
        p.setBrush(ink);
        p.drawEllipse(QPointF(ex, ey), 1.4 * s, 1.4 * s);
        p.setBrush(Qt::NoBrush);
    }
    QPainterPath nose;
    nose.moveTo(cx + 1 * s, cy - 3 * s);
    nose.cubicTo(cx + 2 * s, cy + 4 * s, cx + 5 * s, cy + 8 * s, cx + 2 * s, cy + 10 * s);
    nose.quadTo(cx, cy + 11 * s, cx - 3 * s, cy + 10 * s);
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(cx - 6 * s, cy + 16 * s);
    mouth.quadTo(cx, cy + 18 * s, cx + 6 * s, cy + 16 * s);
    p.drawPath(mouth);
}

QImage toRgb888(const QImage& img) { return img.convertToFormat(QImage::Format_RGB888); }

} // namespace

QImage portrait() {
    const QSize size(160, 194);
    Sketch s(size);
    // background: light, a little darker to the right
    QLinearGradient bg(0, 0, 160, 0);
    bg.setColorAt(0, grey(0.88));
    bg.setColorAt(1, grey(0.62));
    s.fill(rect(0, 0, 160, 194), bg, 0);

    // dark coat over both shoulders, its lapels a shade lighter
    QPainterPath coat;
    coat.moveTo(0, 194);
    coat.lineTo(0, 168);
    coat.cubicTo(6, 144, 30, 131, 56, 124);
    coat.lineTo(104, 124);
    coat.cubicTo(130, 131, 154, 144, 160, 168);
    coat.lineTo(160, 194);
    coat.closeSubpath();
    QLinearGradient coatLight(0, 120, 160, 194);
    coatLight.setColorAt(0, grey(0.3));
    coatLight.setColorAt(1, grey(0.08));
    s.fill(coat, coatLight, 1);
    s.fill(polygon({{56, 126}, {79, 176}, {70, 194}, {42, 194}, {47, 150}}), 0.34, 2);
    s.fill(polygon({{104, 126}, {81, 176}, {90, 194}, {118, 194}, {113, 150}}), 0.22, 2);
    // white shirt front and cravat
    s.fill(polygon({{61, 126}, {99, 126}, {80, 178}}), 0.94, 3);
    // neck, then the high white collar whose points reach the jaw
    QLinearGradient neck(0, 92, 0, 118);
    neck.setColorAt(0, grey(0.35));
    neck.setColorAt(1, grey(0.7));
    s.fill(rect(66, 90, 28, 32), neck, 4);
    s.fill(polygon({{54, 93}, {66, 101}, {80, 106}, {80, 132}, {60, 128}, {50, 112}}), 0.96, 3);
    s.fill(polygon({{106, 93}, {94, 101}, {80, 106}, {80, 132}, {100, 128}, {110, 112}}), 0.88, 3);

    // dark hair behind the head, ears, the face, curls over the forehead
    QPainterPath hair = ellipse(80, 44, 31, 20);
    hair.addPath(ellipse(52, 62, 9, 17));
    hair.addPath(ellipse(108, 62, 9, 17));
    s.fill(hair, 0.2, 6);
    s.fill(ellipse(55, 70, 4.5, 8), 0.62, 5);
    s.fill(ellipse(105, 70, 4.5, 8), 0.5, 5);
    // the face narrows to the chin
    QPainterPath face;
    face.moveTo(80, 33);
    face.cubicTo(98, 33, 106, 48, 105, 66);
    face.cubicTo(104, 84, 94, 98, 80, 100);
    face.cubicTo(66, 98, 56, 84, 55, 66);
    face.cubicTo(54, 48, 62, 33, 80, 33);
    s.fill(face, faceLight(80, 66, 30, 1.0, 0.55), 5);
    QPainterPath fringe;
    for (int i = 0; i < 7; ++i)
        fringe.addPath(ellipse(60 + i * 6.5, 36 + (i % 2) * 2, 5, 4.5));
    s.fill(fringe, 0.28, 6);

    QImage img = s.engrave({{0, 3.0, 0, {0, 0}},
                            {38, 2.6, 0, {0, 0}},
                            {-40, 2.6, 0, {0, 0}},
                            {90, 4.0, 0, {80, 0}},
                            {0, 2.4, 0.01, {80, 100}},
                            {0, 2.4, 0.012, {80, 66}},
                            {70, 2.2, 0.02, {80, 45}}},
                           QColor(18, 18, 18), QColor(250, 250, 250));
    {
        QPainter p(&img);
        features(p, 80, 66, 1.0, QColor(30, 30, 30));
        // folds of the cravat and the edges of the collar
        p.setPen(QPen(QColor(70, 70, 70), 0.9));
        p.drawLine(QPointF(80, 118), QPointF(80, 170));
        p.drawLine(QPointF(74, 118), QPointF(78, 160));
        p.drawLine(QPointF(86, 118), QPointF(82, 160));
        p.drawPolyline(QPolygonF({{54, 93}, {66, 101}, {80, 106}, {94, 101}, {106, 93}}));
        p.drawEllipse(QPointF(80, 114), 5, 4); // the cravat's knot
    }
    // grey tones only: every pixel its own luminance
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(img.pixel(x, y));
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return toRgb888(img);
}

QImage stampPicture() {
    // the page the stamp lies on is grey, so its perforation shows
    const QColor page(214, 214, 214), paper(252, 249, 238), field(238, 226, 196);
    const QColor brown(92, 52, 30), red(168, 36, 40);

    // the portrait in a long curly wig, engraved in brown
    Sketch s(QSize(160, 115));
    s.fill(rect(0, 0, 160, 115), 0.93, 0);
    QPainterPath wig = ellipse(120, 40, 25, 26);
    wig.addPath(rect(95, 40, 14, 50));
    wig.addPath(rect(131, 40, 15, 50));
    s.fill(wig, 0.36, 1);
    // the shoulders in a dark coat, a white cravat
    QPainterPath coat;
    coat.moveTo(90, 92);
    coat.cubicTo(94, 84, 104, 80, 120, 80);
    coat.cubicTo(136, 80, 146, 84, 150, 92);
    coat.closeSubpath();
    s.fill(coat, 0.18, 2);
    s.fill(polygon({{112, 80}, {128, 80}, {120, 96}}), 0.97, 0);
    // curls: small rings of dark and light all over the wig
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 8; ++col) {
            const double x = 96 + col * 7 + (row % 2) * 3.5, y = 18 + row * 6.5;
            const bool onWig =
                (std::hypot(x - 120, y - 40) < 25) || ((x < 109 || x > 131) && x > 94 && x < 147 && y < 88);
            if (!onWig)
                continue;
            s.fill(ellipse(x, y, 4, 3.6), 0.22, 1);
            s.fill(ellipse(x - 1, y - 1, 1.8, 1.4), 0.75, 1);
        }
    QPainterPath face;
    face.moveTo(120, 30);
    face.cubicTo(131, 30, 135, 42, 134, 52);
    face.cubicTo(133, 64, 127, 74, 120, 75);
    face.cubicTo(113, 74, 107, 64, 106, 52);
    face.cubicTo(105, 42, 109, 30, 120, 30);
    s.fill(face, faceLight(120, 52, 17, 0.98, 0.55), 3);
    QImage img =
        s.engrave({{0, 2.6, 0, {0, 0}}, {60, 2.2, 0.02, {120, 40}}, {30, 2.2, 0, {0, 0}}, {0, 2.2, 0.02, {120, 52}}},
                  brown, field);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    features(p, 120, 52, 0.6, brown);
    // everything outside the printed field is stamp paper
    QPainterPath outside = rect(0, 0, 160, 115).subtracted(rect(9, 9, 142, 97));
    p.fillPath(outside, paper);
    p.setPen(QPen(brown, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9.5, 9.5, 141, 96));

    // left: the law of large numbers and relative frequencies settling down
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPixelSize(10);
    f.setItalic(true);
    QFont sub = f;
    sub.setPixelSize(7);
    p.setPen(red);
    double x = 14;
    for (const auto& [str, font, drop] :
         {std::tuple{u"P(|h", f, 0}, std::tuple{u"n", sub, 2}, std::tuple{u"\u2212p|<\u03b5)\u21921", f, 0}}) {
        p.setFont(font);
        const QString t = QString::fromUtf16(str);
        p.drawText(QPointF(x, 24 + drop), t);
        x += QFontMetricsF(font).horizontalAdvance(t);
    }
    f.setPixelSize(8);
    p.setFont(f);
    p.drawText(QPointF(14, 34), QString::fromUtf8("n \u2192 \u221e"));
    p.setPen(QPen(brown, 1));
    p.drawLine(QPointF(16.5, 40), QPointF(16.5, 82.5));
    p.drawLine(QPointF(16, 82.5), QPointF(84, 82.5));
    p.setPen(QPen(brown, 0.8, Qt::DashLine));
    p.drawLine(QPointF(17, 62.5), QPointF(84, 62.5));
    QPolygonF zigzag;
    for (int i = 0; i <= 22; ++i) {
        const double amp = 19 * std::exp(-i / 7.0);
        zigzag << QPointF(18 + i * 3, 62.5 + ((i % 2) ? amp : -amp) * (0.6 + 0.4 * std::cos(i * 1.3)));
    }
    p.setPen(QPen(red, 1.3));
    p.drawPolyline(zigzag);

    // bottom: country and value
    QFont b(QStringLiteral("Liberation Sans"));
    b.setStyleStrategy(QFont::NoFontMerging);
    b.setPixelSize(13);
    b.setBold(true);
    b.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(b);
    p.setPen(brown);
    p.drawText(QPointF(14, 100), QStringLiteral("HELVETIA"));
    b.setPixelSize(16);
    b.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    p.setFont(b);
    p.setPen(red);
    p.drawText(QPointF(126, 102), QStringLiteral("90"));

    // the perforation: round holes cut out of the paper's edge
    p.fillPath(rect(0, 0, 160, 115).subtracted(rect(3, 3, 154, 109)), page);
    p.setBrush(page);
    p.setPen(Qt::NoPen);
    for (double x = 3; x <= 157; x += 5.5) {
        p.drawEllipse(QPointF(x, 3), 2.3, 2.3);
        p.drawEllipse(QPointF(x, 112), 2.3, 2.3);
    }
    for (double y = 3; y <= 112; y += 5.5) {
        p.drawEllipse(QPointF(3, y), 2.3, 2.3);
        p.drawEllipse(QPointF(157, y), 2.3, 2.3);
    }
    p.end();
    return toRgb888(img);
}

QImage banknote() {
    const QColor paper(234, 230, 240), ink(58, 52, 118), violet(120, 96, 160), red(176, 40, 48);

    // the portrait in his cap, engraved in blue
    Sketch s(QSize(161, 104));
    s.fill(rect(0, 0, 161, 104), 1.0, 0);
    // an oval of fine lines behind the head
    s.fill(ellipse(127, 52, 30, 42), 0.7, 0);
    QPainterPath coat;
    coat.moveTo(96, 98);
    coat.cubicTo(98, 86, 110, 78, 126, 77);
    coat.cubicTo(142, 78, 152, 86, 155, 98);
    coat.closeSubpath();
    s.fill(coat, 0.16, 1);
    s.fill(polygon({{117, 76}, {135, 76}, {126, 94}}), 0.95, 0);
    QPainterPath hair = ellipse(112, 50, 7, 16);
    hair.addPath(ellipse(140, 50, 7, 16));
    s.fill(hair, 0.55, 2);
    QPainterPath face;
    face.moveTo(126, 28);
    face.cubicTo(138, 28, 142, 40, 141, 50);
    face.cubicTo(140, 63, 133, 72, 126, 73);
    face.cubicTo(119, 72, 112, 63, 111, 50);
    face.cubicTo(110, 40, 114, 28, 126, 28);
    s.fill(face, faceLight(126, 50, 18, 0.98, 0.55), 3);
    // the flat cap, tilted, over the forehead
    QPainterPath cap;
    cap.moveTo(104, 33);
    cap.cubicTo(106, 16, 146, 12, 150, 28);
    cap.cubicTo(146, 36, 110, 38, 104, 33);
    s.fill(cap, 0.12, 1);
    const QImage engraved = s.engrave(
        {{0, 2.5, 0, {0, 0}}, {35, 2.2, 0, {0, 0}}, {80, 2.2, 0, {0, 0}}, {0, 2.2, 0.02, {126, 50}}}, ink, paper);

    // the note's printed ground, fine interlaced curves, under everything
    QImage img(161, 104, QImage::Format_RGB32);
    img.fill(paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 14; ++k) {
        QPolygonF wave;
        for (int x = 0; x <= 161; ++x)
            wave << QPointF(x, 8 + k * 7 + 3 * std::sin(x / 6.0 + k * 0.9) + 1.5 * std::sin(x / 2.7));
        p.setPen(QPen(QColor(178, 168, 210), 0.6));
        p.drawPolyline(wave);
    }
    p.end();
    // printed over the ground: the darker of the two wins
    for (int y = 0; y < 104; ++y)
        for (int x = 0; x < 161; ++x) {
            const QRgb a = img.pixel(x, y), b = engraved.pixel(x, y);
            img.setPixel(
                x, y, qRgb(std::min(qRed(a), qRed(b)), std::min(qGreen(a), qGreen(b)), std::min(qBlue(a), qBlue(b))));
        }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    features(p, 126, 50, 0.62, ink);

    // frame
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6));
    p.drawRect(QRectF(2.5, 2.5, 156, 99));
    p.setPen(QPen(violet, 0.8));
    p.drawRect(QRectF(5.5, 5.5, 150, 93));
    for (double x = 8; x < 154; x += 4) {
        p.drawEllipse(QPointF(x, 5.5), 1.2, 1.2);
        p.drawEllipse(QPointF(x, 98.5), 1.2, 1.2);
    }

    // the bank's name, the value, its words, a serial number
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setBold(true);
    f.setPixelSize(7);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QPointF(10, 16), QStringLiteral("DEUTSCHE BUNDESBANK"));
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(violet);
    p.drawText(QPointF(10, 44), QStringLiteral("10"));
    f.setPixelSize(7);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QPointF(10, 92), QStringLiteral("ZEHN DEUTSCHE MARK"));
    f.setPixelSize(6);
    f.setBold(false);
    p.setFont(f);
    p.setPen(red);
    p.drawText(QPointF(58, 26), QStringLiteral("AD 1234567 K8"));

    // the bell curve with its axis, as printed beside the portrait
    p.setPen(QPen(ink, 0.8));
    p.drawLine(QPointF(44, 78.5), QPointF(94, 78.5));
    QPolygonF bell;
    for (int i = 0; i <= 48; ++i) {
        const double z = (i - 24) / 8.0;
        bell << QPointF(45 + i, 78.5 - 28 * std::exp(-z * z / 2));
    }
    p.setPen(QPen(ink, 1.2));
    p.drawPolyline(bell);
    p.setPen(QPen(ink, 0.6, Qt::DotLine));
    p.drawLine(QPointF(69, 50), QPointF(69, 78));
    p.end();
    return toRgb888(img);
}

} // namespace gen
