// What the main window paints itself (the chart, the overlays shown, the formula
// panels and the frame, composed; not the widgets) over a grid of states,
// against hashes taken from a build known to be right: one per row of states,
// and one per state (PixelHashStates.inc), so that a failure names the states
// whose pixels changed. Any faster way of drawing or composing must leave every
// one of these pixels as it was. With BINOMIAL_PIXEL_HASHES=FILE the test
// writes the states' hashes as this build paints them into FILE.
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "MainWindowFixture.h"

namespace {

// FNV-1a over the picture's colours a pixel at a time, row by row (the alpha
// byte left out).
std::uint64_t Fold(std::uint64_t h, std::uint32_t v) { return (h ^ v) * 0x100000001B3ull; }

std::uint64_t HashOf(const QImage& image, std::uint64_t h) {
  h = Fold(Fold(h, std::uint32_t(image.width())), std::uint32_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    auto line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) h = Fold(h, line[x] & 0xFFFFFFu);
  }
  return h;
}

std::string HexOf(std::uint64_t h) {
  char s[24];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
  return s;
}

struct Row {
  int n;
  bool gauss, poisson;
  const char* hash;  // over every p and y scale below, in this order
};

constexpr std::uint64_t kOffset = 0xCBF29CE484222325ull;

// Each state's own hash, in the order the test reaches them.
const char* const kStateHashes[] = {
#include "PixelHashStates.inc"
};

constexpr int kPs[] = {0, 1, 13, 50, 51, 87, 99, 100};
// Around the grid's thresholds (150, 300) and at both ends.
constexpr int kYScales[] = {35, 60, 150, 151, 233, 300, 301, 500};

// clang-format off
const Row kRows[] = {
{1, false, false, "e33df8cda6c85647"},
{1, true, false, "679ddf1fbedf51e9"},
{1, false, true, "99577e11a545bdec"},
{1, true, true, "1938a86eda96ac5e"},
{7, false, false, "3b3f826532798c05"},
{7, true, false, "12bcfd3fe0114032"},
{7, false, true, "7cb5b2fce9bbc814"},
{7, true, true, "1671ce5367a41031"},
{20, false, false, "c598d1c20fcd95c9"},
{20, true, false, "ea3634715000392e"},
{20, false, true, "c9d9a5c87e417c85"},
{20, true, true, "98443074027963ba"},
{25, false, false, "98b48263e19a2cb3"},
{25, true, false, "daf35c2a5818a643"},
{25, false, true, "07e19c921828c234"},
{25, true, true, "f8acd0a6a38648da"},
{99, false, false, "afbc8903ec0750f7"},
{99, true, false, "18d4429daea1aa3c"},
{99, false, true, "2543475164b7b5d2"},
{99, true, true, "fe5ff2f257615deb"},
{100, false, false, "c6dfcdbec3828883"},
{100, true, false, "6ca234983fd27f07"},
{100, false, true, "52b42735a39a7032"},
{100, true, true, "7840ba73c2c788d8"},
{200, false, false, "01f160e146e5c0a5"},
{200, true, false, "27bf849eb6557b51"},
{200, false, true, "9ef3e583f6c7080d"},
{200, true, true, "da57eb5ca96f994d"},
};
// clang-format on

class PixelHashTest : public MainWindowTest {
 protected:
  void Overlays(bool gauss, bool poisson) {
    if (gauss != f->Image2->Visible()) (gauss ? f->BitBtn3 : f->BitBtn4)->Click();
    if (poisson != f->Image3->Visible()) (poisson ? f->BitBtn5 : f->BitBtn6)->Click();
  }
};

TEST_F(PixelHashTest, ComposedWindowKeepsEveryPixel) {
  f->Show();
  QImage window(f->ClientWidth(), f->ClientHeight(), QImage::Format_RGB32);
  std::string table, states;
  int failed = 0, changed = 0;
  std::size_t index = 0;
  for (const Row& row : kRows) {
    // Every row is reached as a user would, from the previous one; the limits
    // change with each state: nothing, all, a middle part, the last outcome.
    std::uint64_t h = kOffset;
    int state = 0;
    for (int p : kPs)
      for (int yscale : kYScales) {
        const int n = row.n;
        const int limits[4][2] = {{0, 0}, {0, n}, {n / 3, 2 * n / 3}, {n, n}};
        const int* lu = limits[state++ % 4];
        Set(n, p, yscale, lu[0], lu[1]);
        Overlays(row.gauss, row.poisson);
        f->PaintGraphics(window);
        h = HashOf(window, h);
        const std::string own = HexOf(HashOf(window, kOffset));
        states += "\"" + own + "\",\n";
        const bool stored = index < std::size(kStateHashes);
        if ((!stored || own != kStateHashes[index]) && ++changed <= 10)
          ADD_FAILURE() << "pixels changed at n = " << n << ", p = " << p << " %, y scale "
                        << yscale << ", limits " << lu[0] << ".." << lu[1]
                        << (row.gauss ? ", normal" : "") << (row.poisson ? ", Poisson" : "");
        ++index;
      }
    char line[96];
    std::snprintf(line, sizeof line, "{%d, %s, %s, \"%s\"},\n", row.n, row.gauss ? "true" : "false",
                  row.poisson ? "true" : "false", HexOf(h).c_str());
    table += line;
    if (HexOf(h) != row.hash) {
      ++failed;
      ADD_FAILURE() << "n = " << row.n << (row.gauss ? ", normal" : "")
                    << (row.poisson ? ", Poisson" : "") << ": hash " << HexOf(h) << ", stored "
                    << row.hash;
    }
  }
  EXPECT_EQ(changed, 0) << "states whose pixels changed, of " << index;
  EXPECT_EQ(index, std::size(kStateHashes)) << "states reached and stored";
  if (failed) std::printf("The hashes as this build paints them:\n%s", table.c_str());
  if (const char* file = std::getenv("BINOMIAL_PIXEL_HASHES")) std::ofstream(file) << states;
}

}  // namespace
