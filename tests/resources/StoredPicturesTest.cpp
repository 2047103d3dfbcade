// The stored pictures as the windows use them: loaded from the compiled-in
// resources, checked for size, colours and where their ink lies.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <optional>
#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0), kLime = qRgb(0, 255, 0);
const QRgb kFuchsia = qRgb(255, 0, 255), kTeal = qRgb(0, 128, 128), kGrey = qRgb(128, 128, 128);
const QRgb kSilver = qRgb(192, 192, 192), kCyan = qRgb(0, 255, 255), kNavy = qRgb(0, 0, 128);
const QRgb kRed = qRgb(255, 0, 0);

// The standard 16 colours, the palette of every 16-colour picture.
const QSet<QRgb> kSixteen = {kBlack,          qRgb(128, 0, 0),
                             qRgb(0, 128, 0), qRgb(128, 128, 0),
                             kNavy,           qRgb(128, 0, 128),
                             kTeal,           kSilver,
                             kGrey,           kRed,
                             kLime,           qRgb(255, 255, 0),
                             qRgb(0, 0, 255), kFuchsia,
                             kCyan,           kWhite};

enum class Depth { Palette16, Rgb24 };

struct Picture {
  const char* name;
  int width, height;
  Depth depth;
  QRgb ground;                  // colour of the empty parts
  QSet<QRgb> allowed;           // every pixel is one of these (empty: any)
  std::vector<QRect> inkAreas;  // every non-ground pixel lies in one of them, each holds ink
  std::optional<std::pair<int, int>> inkColumns;  // exact first and last column with ink
  std::vector<QRect> blank;  // must be pure ground, although the areas above already imply it
  bool greyOnly = false;     // every pixel r = g = b
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

QRect rows(int top, int bottom, int left, int right) {
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

const Picture kPictures[] = {
    {"normal_panel",
     160,
     100,
     Depth::Palette16,
     kWhite,
     {kWhite, kLime},
     {rows(3, 36, 6, 135), rows(42, 57, 7, 42), rows(42, 57, 88, 152), rows(80, 92, 10, 63)},
     {},
     // the program writes the variance at (70, 78): that space stays free
     {rows(78, 99, 70, 159)}},
    {"poisson_panel",
     160,
     100,
     Depth::Palette16,
     kWhite,
     {kWhite, kFuchsia},
     {rows(33, 62, 5, 102), rows(77, 88, 20, 55)},
     {},
     {}},
    {"calc_mu",
     100,
     25,
     Depth::Palette16,
     kTeal,
     {kTeal, kBlack, kGrey, kSilver},
     {rows(0, 24, 0, 56)},
     std::pair(5, 51),
     {}},
    {"calc_sigma",
     100,
     25,
     Depth::Palette16,
     kTeal,
     {kTeal, kBlack},
     {rows(0, 24, 0, 88)},
     std::pair(3, 85),
     {}},
    {"calc_b",
     100,
     25,
     Depth::Palette16,
     kTeal,
     {kTeal, kBlack},
     {rows(0, 24, 0, 56)},
     std::pair(6, 53),
     {}},
    {"calc_binom",
     50,
     25,
     Depth::Palette16,
     kTeal,
     {kTeal, kBlack},
     {rows(0, 24, 0, 32)},
     std::pair(2, 24),
     {}},
    {"icon",
     32,
     32,
     Depth::Palette16,
     kCyan,
     {kCyan, kBlack, kNavy, kRed},
     {rows(0, 31, 0, 31)},
     {},
     {}},
    {"stamp", 160, 115, Depth::Rgb24, 0, {}, {}, {}, {}},
    {"banknote", 161, 104, Depth::Rgb24, 0, {}, {}, {}, {}},
    {"portrait", 160, 194, Depth::Rgb24, 0, {}, {}, {}, {}, true},
};

QString path(const char* name) {
  return QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
}

// Colour type and bit depth from the PNG header, as stored.
std::pair<int, int> pngColourTypeAndDepth(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
  const QByteArray head = f.read(26);
  if (head.size() < 26 || !head.startsWith("\x89PNG")) return {-1, -1};
  return {uchar(head[25]), uchar(head[24])};
}

class StoredPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(StoredPicture, HasItsSizeColoursAndInkPlaces) {
  const Picture& pic = GetParam();
  const QImage img(path(pic.name));
  ASSERT_FALSE(img.isNull()) << "not in the resources: " << path(pic.name).toStdString();
  EXPECT_EQ(img.width(), pic.width);
  EXPECT_EQ(img.height(), pic.height);

  const auto [colourType, bitDepth] = pngColourTypeAndDepth(path(pic.name));
  if (pic.depth == Depth::Palette16) {
    EXPECT_EQ(colourType, 3) << "stored with a palette";
    const QList<QRgb> table = img.colorTable();
    EXPECT_EQ(QSet<QRgb>(table.begin(), table.end()), kSixteen);
  } else {
    EXPECT_EQ(colourType, 2) << "stored as RGB";
    EXPECT_EQ(bitDepth, 8) << "8 bits per channel, 24 per pixel";
    EXPECT_FALSE(img.hasAlphaChannel());
  }

  std::vector<bool> areaHasInk(pic.inkAreas.size(), false);
  int strayInk = 0, badColour = 0, inkOnBlank = 0, minX = pic.width, maxX = -1;
  QSet<QRgb> used;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y) | 0xff000000u;
      used.insert(c);
      if (!pic.allowed.isEmpty() && !pic.allowed.contains(c)) ++badColour;
      if (pic.greyOnly && (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))) ++badColour;
      if (pic.allowed.isEmpty() || c == pic.ground) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      bool inside = false;
      for (size_t i = 0; i < pic.inkAreas.size(); ++i)
        if (pic.inkAreas[i].contains(x, y)) inside = areaHasInk[i] = true;
      if (!inside) ++strayInk;
      for (const QRect& r : pic.blank)
        if (r.contains(x, y)) ++inkOnBlank;
    }
  EXPECT_EQ(badColour, 0) << "pixels of a colour the picture may not use";
  EXPECT_EQ(strayInk, 0) << "ink outside the stated rows and columns";
  EXPECT_EQ(inkOnBlank, 0) << "ink where the picture must stay empty";
  for (size_t i = 0; i < areaHasInk.size(); ++i)
    EXPECT_TRUE(areaHasInk[i]) << "nothing drawn in area " << i;
  if (pic.inkColumns) {
    EXPECT_EQ(minX, pic.inkColumns->first);
    EXPECT_EQ(maxX, pic.inkColumns->second);
  }
  if (pic.depth == Depth::Rgb24) {
    // a drawing with shading and hatching, not a flat placeholder
    EXPECT_GE(used.size(), 64);
  }
  if (pic.depth == Depth::Palette16 && pic.ground == kWhite) {
    EXPECT_EQ(img.pixel(0, img.height() - 1) | 0xff000000u, kWhite) << "the transparent colour";
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, StoredPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// The panels for paper and projector are today's pixel for pixel, only the
// ink has the light palette's colour; white stays the transparent colour.
TEST(StoredLightPanels, AreTheDarkPanelsWithTheirInkRecoloured) {
  struct Pair {
    const char *dark, *light;
    QRgb darkInk, lightInk;
  };
  for (const Pair& pair :
       {Pair{"normal_panel", "normal_panel_light", kLime, qRgb(0, 128, 0)},
        Pair{"poisson_panel", "poisson_panel_light", kFuchsia, qRgb(160, 0, 160)}}) {
    SCOPED_TRACE(pair.light);
    const QImage dark(path(pair.dark)), light(path(pair.light));
    ASSERT_FALSE(light.isNull()) << "not in the resources";
    ASSERT_EQ(light.size(), dark.size());
    int wrong = 0, ink = 0;
    for (int y = 0; y < dark.height(); ++y)
      for (int x = 0; x < dark.width(); ++x) {
        const QRgb d = dark.pixel(x, y) | 0xff000000u, l = light.pixel(x, y) | 0xff000000u;
        const QRgb expected = d == pair.darkInk ? pair.lightInk : d;
        wrong += l != expected;
        ink += l == pair.lightInk;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(ink, 100);
    EXPECT_EQ(light.pixel(0, light.height() - 1) | 0xff000000u, kWhite) << "the transparent colour";
  }
}

// The desktop's icon sizes: the 32 x 32 icon enlarged or reduced without
// smoothing, so no blended colour appears; whole-number enlargements
// repeat each pixel as a square block.
TEST(StoredIcon, OtherSizesKeepTheIconsPixels) {
  const QImage icon(path("icon"));
  ASSERT_EQ(icon.size(), QSize(32, 32));
  const QSet<QRgb> colours = {kCyan, kBlack, kNavy, kRed};
  for (int size : {16, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QString name = QStringLiteral(":/images/icon-%1.png").arg(size);
    const QImage img(name);
    ASSERT_EQ(img.size(), QSize(size, size));
    EXPECT_EQ(pngColourTypeAndDepth(name).first, 3) << "stored with a palette";
    int blended = 0, moved = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const QRgb c = img.pixel(x, y) | 0xff000000u;
        if (!colours.contains(c)) ++blended;
        if (size % 32 == 0 && c != (icon.pixel(x * 32 / size, y * 32 / size) | 0xff000000u))
          ++moved;
      }
    EXPECT_EQ(blended, 0);
    EXPECT_EQ(moved, 0);
  }
}

}  // namespace
