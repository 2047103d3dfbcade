// Draws every stored picture of the program and the program icon and
// writes them as PNG files into the folder given on the command line.
// The PNGs are committed; this program is how they are made again
// (see resources/README.md). It draws everything itself from fonts
// installed on the machine ("Liberation Sans") and QPainter shapes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "Formulas.h"
#include "Icon.h"
#include "Pictures.h"

namespace {

// The ink's bounding box against the ground colour of the bottom-left
// pixel: printed so a change of the fonts shows up at once.
void report(const char* name, const QImage& img) {
    const QRgb ground = img.pixel(0, img.height() - 1);
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != ground) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    std::printf("%-20s %4d x %-4d ink columns %d-%d rows %d-%d\n", name, img.width(), img.height(), x0, x1, y0, y1);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<std::pair<const char*, std::function<QImage()>>> pictures = {
        {"normal_panel.png", gen::normalPanel},
        {"poisson_panel.png", gen::poissonPanel},
        {"normal_panel_light.png", gen::normalPanelLight},
        {"poisson_panel_light.png", gen::poissonPanelLight},
        {"calc_mu.png", gen::calcMu},
        {"calc_sigma.png", gen::calcSigma},
        {"calc_b.png", gen::calcB},
        {"calc_binom.png", gen::calcBinom},
        {"icon.png", gen::icon},
        {"portrait.png", gen::portrait},
        {"stamp.png", gen::stampPicture},
        {"banknote.png", gen::banknote},
    };
    for (const auto& [name, draw] : pictures) {
        const QImage img = draw();
        report(name, img);
        if (!img.save(out.filePath(QString::fromLatin1(name)), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    // Other sizes for the desktop: nearest neighbour, sampled at pixel
    // centres, so every pixel is one of the 32 x 32 icon's.
    const QImage small = gen::icon();
    for (int size : {16, 48, 64, 128, 256}) {
        QImage scaled(size, size, QImage::Format_Indexed8);
        scaled.setColorTable(small.colorTable());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                scaled.setPixel(x, y,
                                uint(small.pixelIndex((2 * x + 1) * 32 / (2 * size), (2 * y + 1) * 32 / (2 * size))));
        if (!scaled.save(out.filePath(QStringLiteral("icon-%1.png").arg(size)), "PNG"))
            return 1;
    }
    return 0;
}
