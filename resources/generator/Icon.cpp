// At 32 pixels no font stays legible, so the icon's letters are drawn
// pixel by pixel.
#include "Icon.h"

#include "Glyphs.h"

#include <initializer_list>

namespace gen {

namespace {

struct Glyph {
    int row; // top row in the icon
    std::initializer_list<const char*> lines;
};

int put(QImage& img, int left, const Glyph& g, int colour) {
    int width = 0, y = g.row;
    for (const char* line : g.lines) {
        int x = 0;
        for (; line[x]; ++x)
            if (line[x] == '#')
                img.setPixel(left + x, y, uint(colour));
        width = std::max(width, x);
        ++y;
    }
    return left + width;
}

} // namespace

QImage icon() {
    QImage img = indexedCanvas(32, 32, QColor(0, 255, 255));
    const int black = paletteIndex(Qt::black);

    const Glyph B{2, {"#####.", "##..##", "##..##", "##..##", "#####.", "##..##", "##..##", "##..##", "#####."}};
    const Glyph n{9, {"###", "#.#", "#.#"}};
    const Glyph semicolon{9, {".#", "..", ".#", "#."}};
    const Glyph p{9, {"###", "#.#", "###", "#.."}};
    const Glyph open{1, {".#", "#.", "#.", "#.", "#.", "#.", "#.", "#.", "#.", "#.", ".#"}};
    const Glyph k{2, {"#...", "#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#", "#..#"}};
    const Glyph close{1, {"#.", ".#", ".#", ".#", ".#", ".#", ".#", ".#", ".#", ".#", "#."}};
    int x = 2;
    for (const Glyph* g : {&B, &n, &semicolon, &p, &open, &k, &close})
        x = put(img, x, *g, black) + 1;

    // Eight bars of a symmetric distribution; the two middle ones red
    // like a chosen summation range.
    const int heights[8] = {2, 5, 9, 13, 13, 9, 5, 2};
    const int navy = paletteIndex(QColor(0, 0, 128)), red = paletteIndex(Qt::red);
    for (int i = 0; i < 8; ++i) {
        const int colour = (i == 3 || i == 4) ? red : navy;
        for (int dx = 0; dx < 3; ++dx)
            for (int y = 29; y > 29 - heights[i]; --y)
                img.setPixel(1 + 4 * i + dx, y, uint(colour));
    }
    for (int xx = 0; xx < 32; ++xx)
        img.setPixel(xx, 30, uint(black));
    return img;
}

} // namespace gen
