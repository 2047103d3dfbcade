// The chart leaving the window: the context menu and its keys, the clipboard,
// the light palette, PNG, SVG and PDF files, the printed page, and saving
// that fails without harming what was there.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit1/ChartFiles.h"
#include "Unit5/Unit5.h"
#include "vcl/Clipboard.h"
#include "vcl/Dialogs.h"
#include "vcl/Files.h"
#include "vcl/Menus.h"
#include "vcl/gfx/Bitmaps.h"

namespace {

// The palette test reads this list both ways: each colour must occur, and no other may.
const TColor kLightColours[] = {clWhite,        clBlack,        RGB(0, 0, 160),
                                RGB(220, 0, 0), RGB(0, 128, 0), RGB(160, 0, 160)};

// The mask drops the alpha byte, so that the pixel compares equal to a plain TColor.
TColor At(const QImage& image, int x, int y) { return TColor(image.pixel(x, y) & 0xFFFFFFu); }

class ExportTest : public MainWindowTest {
 protected:
  void Overlays() {
    f->BitBtn3->Click();
    f->BitBtn5->Click();
  }
  QImage Composed() { return f->ChartBitmap().Image().convertToFormat(QImage::Format_RGB32); }
  // Shortcuts and focus need an active window, so tests that send keys call this before the first
  // key.
  void Activate() {
    f->Show();
    f->Handle()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->Handle()));
  }
  // Each test gets its own folder, removed with its contents when the fixture goes.
  QTemporaryDir dir;
  std::string File(const char* name) const {
    return dir.filePath(QLatin1String(name)).toStdString();
  }
};

// Runs a tool of the system and returns its standard output; fails the test
// when it does not end with status 0.
QByteArray RunTool(const QString& program, const QStringList& args) {
  // The wait is at most 30 seconds. A program that cannot be started, crashes or returns another
  // status is reported with its error output; the check is not fatal, so the caller still gets
  // whatever was written.
  QProcess p;
  p.start(program, args);
  const bool done = p.waitForFinished(30000);
  EXPECT_TRUE(done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      << program.toStdString() << ": " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// ---------------------------------------------------------------- the menu

TEST_F(ExportTest, ContextMenuOpensOnThePicturesAndFromTheKeyboard) {
  Activate();
  QWidget* window = f->Handle();
  // The chart covers client rows 104 to 503: (300, 200) and (600, 420) lie on it, (300, 530) below
  // it. The second case switches the normal curve on first, so that its formula panel is shown.
  const struct {
    const char* how;
    std::function<void()> open;
    bool opens;
  } cases[] = {
      {"right button on the chart",
       [&] {
         QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(300, 200),
                             window->mapToGlobal(QPoint(300, 200)));
         QApplication::sendEvent(window, &e);
       },
       true},
      {"right button on the formula panel's place",
       [&] {
         f->BitBtn3->Click();
         QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(600, 420),
                             window->mapToGlobal(QPoint(600, 420)));
         QApplication::sendEvent(window, &e);
       },
       true},
      {"right button below the chart",
       [&] {
         QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(300, 530),
                             window->mapToGlobal(QPoint(300, 530)));
         QApplication::sendEvent(window, &e);
       },
       false},
      {"Menu key on the n scroll bar",
       [&] {
         f->ScrollBar1->SetFocus();
         QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_Menu);
       },
       true},
      {"Shift+F10 in a text field",
       [&] {
         f->Edit1->SetFocus();
         QTest::keyClick(f->Edit1->Handle(), Qt::Key_F10, Qt::ShiftModifier);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    c.open();
    EXPECT_EQ(f->PopupMenu1->IsOpen(), c.opens);
    // Closed after each case, so that an open menu cannot make the next one pass, or fail where
    // none is expected.
    f->PopupMenu1->CloseMenu();
  }
}

TEST_F(ExportTest, CtrlCCopiesTheChartExceptInATextField) {
  Activate();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first, so a picture left from elsewhere cannot satisfy the comparison.
  clipboard->clear();
  f->ScrollBar1->SetFocus();
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), ShownChart());

  f->Edit1->SetFocus();
  static_cast<QLineEdit*>(f->Edit1->Handle())->selectAll();
  QTest::keyClick(f->Edit1->Handle(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(), "20") << "the field copies its text";
  // The picture copied above must be gone: the field's copy replaces the clipboard's content and
  // the chart's shortcut must not fire as well.
  EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

// ---------------------------------------------------------------- clipboard and palette

TEST_F(ExportTest, CopyHoldsTheShownPixelsWithAndWithoutOverlaysInBothPalettes) {
  for (bool light : {false, true})
    for (bool overlays : {false, true}) {
      SCOPED_TRACE(std::string(light ? "light" : "screen") + (overlays ? ", overlays" : ""));
      // A fresh window for each of the four combinations, since the palette and the overlays are
      // switched by clicks and would carry over to the next.
      Restart();
      Set(20, 30, 150, 3, 8);
      if (overlays) Overlays();
      if (light) f->Farben1->Click();
      QGuiApplication::clipboard()->clear();
      f->Kopieren1->Click();
      const QImage copied =
          QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(copied.size(), QSize(700, 400));
      // ShownChart follows the palette in use, so with light colours both sides of the comparison
      // are light.
      EXPECT_TRUE(copied == ShownChart());
    }
}

TEST_F(ExportTest, LightPaletteUsesItsSixColoursAndSwitchingBackGivesTheOldPixels) {
  Set(20, 30, 400, 3, 8);  // grid every 0,05, labels, range, both curves behind both panels
  Overlays();
  const QImage before = ShownChart();
  Activate();
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(f->Farben1->Checked()) << "Ctrl+B switches the palette on";
  const QImage light = ShownChart();
  // A count of pixels by colour. The expected colours are taken out one by one, and whatever
  // remains is foreign to the palette, such as a blended edge or a colour missed in the switch.
  std::map<TColor, int> count;
  for (int y = 0; y < light.height(); ++y)
    for (int x = 0; x < light.width(); ++x) ++count[At(light, x, y)];
  for (TColor c : kLightColours) {
    EXPECT_GT(count[c], 0) << Hex(c) << " does not appear";
    count.erase(c);
  }
  for (const auto& [colour, pixels] : count)
    ADD_FAILURE() << pixels << " pixels of " << Hex(colour) << ", not in the light palette";

  f->Farben1->Click();
  EXPECT_FALSE(f->Farben1->Checked());
  EXPECT_TRUE(ShownChart() == before) << "off again: today's pixels";
  // A second round trip shows that switching leaves nothing behind that adds up.
  f->Farben1->Click();
  f->Farben1->Click();
  EXPECT_TRUE(ShownChart() == before) << "and again";
}

// ---------------------------------------------------------------- files

// B(10; 0,5) with y scale 150: every bar is at least a pixel high, pitch 59,
// half width 12; labels 0 to 10 and the grid's 0,1 and 0,2 lie in the picture.
constexpr int kN = 10, kPitch = 59, kHalf = 12;
// At scale 150 the line for 0,3 would lie 450 pixels above the axis, outside the chart, so 0,1 and
// 0,2 are the only grid labels.
const QSet<QString> kLabels = {"0", "1", "2", "3",  "4",   "5",  "6",
                               "7", "8", "9", "10", "0,1", "0,2"};

// Rectangles are grouped by the fill that applies to them, written as in the SVG, so the tests can
// ask for the bars by colour.
struct SvgContents {
  std::map<QString, std::vector<QRectF>> rectsByFill;
  QStringList texts;
  int polylines = 0, images = 0;
};

// A rectangle may take its fill from a group around it. The stack holds the fill in force for each
// open group: a group without its own repeats its parent's, and the end of the group takes it off
// again. A rectangle's own attribute goes before the stack.
SvgContents ReadSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  SvgContents svg;
  // The bottom entry stands for the document outside any group, so back() is valid from the first
  // element on.
  std::vector<QString> fills{"none"};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) fills.pop_back();
    if (!xml.isStartElement()) continue;
    const auto a = xml.attributes();
    if (xml.name() == QLatin1String("g"))
      fills.push_back(a.hasAttribute("fill") ? a.value("fill").toString() : fills.back());
    else if (xml.name() == QLatin1String("rect"))
      svg.rectsByFill[a.hasAttribute("fill") ? a.value("fill").toString() : fills.back()].push_back(
          QRectF(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                 a.value("height").toDouble()));
    else if (xml.name() == QLatin1String("text"))
      svg.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    else if (xml.name() == QLatin1String("polyline"))
      ++svg.polylines;
    else if (xml.name() == QLatin1String("image"))
      ++svg.images;
  }
  // The loop also ends on broken XML, since atEnd() is then true; this tells a damaged file from
  // one read to its end.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

// The menu's save and the command line's export both go by this one rule.
TEST(ChartFileTest, TheExtensionAfterTheLastDotOfTheNameInAnyCaseTellsTheKind) {
  // Just the last part of the path counts: the dot in ordner.png/b belongs to the folder, so the
  // file has no kind. A name that is nothing but an extension, such as .pdf, still has one.
  const struct {
    const char* path;
    ChartFile kind;
  } table[] = {
      {"b.png", ChartFile::Png},     {"B.PNG", ChartFile::Png},   {"a/b.Svg", ChartFile::Svg},
      {"b.tar.pdf", ChartFile::Pdf}, {".pdf", ChartFile::Pdf},    {"b.pdf.txt", ChartFile::None},
      {"b.jpeg", ChartFile::None},   {"b", ChartFile::None},      {"ordner.png/b", ChartFile::None},
      {"b.", ChartFile::None},       {"b.pngx", ChartFile::None}, {"", ChartFile::None},
  };
  for (const auto& t : table) EXPECT_EQ(ChartFileFor(t.path), t.kind) << t.path;
}

TEST_F(ExportTest, PngHoldsExactlyTheShownPixels) {
  Set(20, 30, 150, 3, 8);
  Overlays();
  // SaveChart returns the message for the user, and an empty string means success. The capital
  // letters in the name show that the case of the extension does not matter.
  ASSERT_EQ(f->SaveChart(File("chart.PNG")), "");
  EXPECT_TRUE(QImage(dir.filePath("chart.PNG")).convertToFormat(QImage::Format_RGB32) ==
              ShownChart());
}

// A byte a pixel where the colours fit, in both palettes; a picture of more
// colours keeps its 32 bits. The pixels read back are the same either way.
TEST_F(ExportTest, PngHasAColourTableWhereTheColoursFit) {
  // All 201 bars are in the range. The second palette is saved over the first one's file, so
  // replacing an existing file is covered too.
  Set(200, 37, 500, 0, 200);
  Overlays();
  for (const TChartPalette& palette : {kScreenPalette, kLightPalette}) {
    f->SetPalette(palette);
    ASSERT_EQ(f->SaveChart(File("chart.png")), "");
    const QImage read(dir.filePath("chart.png"));
    EXPECT_EQ(read.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == ShownChart());
  }
  // A colour table of one byte a pixel holds 256 entries. Row 0 has 300 different colours, since x
  // / 256 sets x = 256 apart from x = 0, and row 1 adds one more, so the table cannot hold them.
  QImage many(300, 2, QImage::Format_RGB32);
  for (int x = 0; x < 300; ++x)
    many.setPixel(x, 0, qRgb(x % 256, x / 256, 7)), many.setPixel(x, 1, qRgb(1, 2, 3));
  ASSERT_EQ(SaveBitmapToPng(TBitmap(many), File("many.png")), "");
  const QImage read(dir.filePath("many.png"));
  EXPECT_NE(read.format(), QImage::Format_Indexed8);
  EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == many);
}

TEST_F(ExportTest, SvgHoldsTheBarsAsRectanglesTheLabelsAsTextAndRendersTheChart) {
  Set(kN, 50, 150, 2, 4);
  Overlays();
  ASSERT_EQ(f->SaveChart(File("chart.svg")), "");
  SvgContents svg = ReadSvg(dir.filePath("chart.svg"));
  std::vector<double> lefts;
  // The bars are collected from both fills, aqua outside the range and red inside, and sorted,
  // because the file need not list them from left to right.
  for (const char* fill : {"#00ffff", "#ff0000"})
    for (const QRectF& r : svg.rectsByFill[fill]) {
      EXPECT_EQ(r.width(), 2 * kHalf);
      EXPECT_EQ(r.bottom(), 380);
      lefts.push_back(r.left());
    }
  std::sort(lefts.begin(), lefts.end());
  std::vector<double> expected;
  // Left edges at 68, 127, 186 and so on up to 658. They are whole numbers, so comparing doubles
  // exactly is sound here.
  for (int k = 0; k <= kN; ++k) expected.push_back(80 + kPitch * k - kHalf);
  EXPECT_EQ(lefts, expected) << "one rectangle per bar, n + 1";
  EXPECT_EQ(svg.rectsByFill["#ff0000"].size(), 3u) << "the range 2..4";
  // Compared as sets: the order of the texts does not matter, but a text that is no label fails.
  EXPECT_EQ(QSet<QString>(svg.texts.begin(), svg.texts.end()), kLabels);
  EXPECT_GE(svg.polylines, 2) << "the normal curve and the Poisson line";
  EXPECT_EQ(svg.images, 2) << "the two formula panels";

  // Rendered by another program: black ground, aqua and red bars, the curves.
  const QString png = dir.filePath("svg.png");
  RunTool("rsvg-convert", {"-w", "700", "-h", "400", "-o", png, dir.filePath("chart.svg")});
  const QImage shown(png);
  ASSERT_EQ(shown.size(), QSize(700, 400));
  EXPECT_EQ(Hex(At(shown, 20, 20)), Hex(clBlack));
  EXPECT_EQ(Hex(At(shown, 80 + kPitch * 5, 370)), Hex(clAqua));
  EXPECT_EQ(Hex(At(shown, 80 + kPitch * 3, 370)), Hex(clRed));
  // The renderer may blend the edges of a line with the ground, so pixels of the pure colour are
  // counted and a lower limit is asked for instead of an exact number.
  int lime = 0, fuchsia = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 500; ++x) {
      lime += At(shown, x, y) == clLime;
      fuchsia += At(shown, x, y) == clFuchsia;
    }
  EXPECT_GT(lime, 100);
  EXPECT_GT(fuchsia, 100);
}

TEST_F(ExportTest, PdfIsLightAlwaysHoldsEveryLabelAndRendersTheChart) {
  Set(kN, 50, 150, 2, 4);
  Overlays();
  ASSERT_EQ(f->SaveChart(File("chart.pdf")), "");
  // Checked after saving: the light palette used for the file must not stay behind in the window.
  EXPECT_EQ(Hex(Chart().Pixel(20, 20)), Hex(clBlack)) << "the window keeps its palette";
  // Split at white space and compared word by word, so the label 1 is not taken as found inside
  // 10.
  const QStringList words =
      QString::fromUtf8(RunTool("pdftotext", {dir.filePath("chart.pdf"), "-"}))
          .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  for (const QString& label : kLabels) EXPECT_TRUE(words.contains(label)) << label.toStdString();

  // At 96 dots an inch the page must come out at 700 by 400 pixels, so its size is 525 by 300
  // points. With -singlefile the tool adds no page number to the name, and the result is pdf.png.
  RunTool("pdftoppm",
          {"-png", "-r", "96", "-singlefile", dir.filePath("chart.pdf"), dir.filePath("pdf")});
  const QImage shown(dir.filePath("pdf.png"));
  ASSERT_EQ(shown.size(), QSize(700, 400));
  EXPECT_EQ(Hex(At(shown, 20, 20)), Hex(clWhite));
  EXPECT_EQ(Hex(At(shown, 80 + kPitch * 5, 370)), Hex(RGB(0, 0, 160)));
  EXPECT_EQ(Hex(At(shown, 80 + kPitch * 3, 370)), Hex(RGB(220, 0, 0)));
}

TEST_F(ExportTest, PrintedPageIsLandscapeWithTheTitleLineAndTheChart) {
  Set(kN, 50, 150, 2, 4);
  TPrinter printer;
  // The page goes to a PDF file instead of a device, so the test needs no printer.
  printer.SetOutputFile(File("page.pdf"));
  ASSERT_EQ(f->PrintChart(printer), "");
  const QString text =
      QString::fromUtf8(RunTool("pdftotext", {"-layout", dir.filePath("page.pdf"), "-"}));
  // The tool keeps the layout with runs of spaces, which simplified() reduces to one. The sum in
  // the title is (45 + 120 + 210) / 1024 = 0,36621.
  const QString title = text.section('\n', 0, 0).simplified();
  EXPECT_EQ(title.toStdString(), "B(10; 0,5) P(2 ≤ X ≤ 4) = 0,36621");
  for (const QString& label : kLabels) EXPECT_TRUE(text.contains(label)) << label.toStdString();
  RunTool("pdftoppm",
          {"-png", "-r", "30", "-singlefile", dir.filePath("page.pdf"), dir.filePath("page")});
  const QImage page(dir.filePath("page.png"));
  EXPECT_GT(page.width(), page.height()) << "landscape";
  // Blue is the light palette's colour for bars outside the range 2..4. At 30 dots an inch the
  // page is small, hence the low limit.
  int blue = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) blue += At(page, x, y) == RGB(0, 0, 160);
  EXPECT_GT(blue, 200) << "the bars in the light palette";
}

// ---------------------------------------------------------------- failures

// Root may write anywhere: the read-only case drops to another user for the save
// (root's groups stay, so the folders give their group no more than others).
struct AsOtherUser {
  // Only the effective user changes. The real one stays root, which is what allows the way back.
  // Where the tests do not run as root, nothing is done and the folder's permissions apply as they
  // are.
  AsOtherUser() {
    if (geteuid() == 0) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~AsOtherUser() {
    // Asks for the real user, because the effective one is no longer root at this point and
    // geteuid() would leave the process as the other user.
    if (getuid() == 0) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }
};

// A limit on file sizes makes writing fail half way, as a full disk would.
struct SmallFileLimit {
  rlimit old{};
  // Ignoring SIGXFSZ matters: by default the signal ends the process, whereas now the write fails
  // with an error that the save can report. Just the soft limit is lowered, so the destructor may
  // raise it again without special rights.
  SmallFileLimit() {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallFileLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

TEST_F(ExportTest, FailedSaveNamesFileAndReasonAndLeavesTheOldFileIntact) {
  Set(kN, 50, 150, 2, 4);
  Overlays();
  const QByteArray old = "the old file\n";
  const struct {
    const char* name;
    const char* file;
    const char* reason;
    // prepare runs after the old file is written and before the save, so it may take away rights
    // which the test itself needed.
    std::function<void(const QString& folder)> prepare;
    std::function<std::string(const std::string&)> save;
  } cases[] = {
      {"read-only folder", "chart.png", "Es fehlt die Berechtigung, dort zu schreiben.",
       [](const QString& folder) {
         // Without write permission on the folder no file can be created or renamed in it, even if
         // the old file itself is writable.
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
       },
       [&](const std::string& path) {
         // The guard lives just as long as this call: the result is formed first, then the user is
         // restored, before the checks read the file. The limit in the next case works the same
         // way.
         AsOtherUser other;
         return f->SaveChart(path);
       }},
      {"write fails half way", "chart.svg", "Die Datei würde größer, als erlaubt ist.",
       [](const QString&) {},
       [&](const std::string& path) {
         SmallFileLimit limit;
         return f->SaveChart(path);
       }},
  };
  // A temporary folder is open to its owner alone. The other user must be able to pass through it,
  // or the save would fail here and not at the read-only folder.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/" + c.file;
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    c.prepare(folder);
    const std::string message = c.save(path.toStdString());
    EXPECT_EQ(message, "Das Diagramm ließ sich nicht als „" + path.toStdString() + "“ speichern. " +
                           c.reason);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Hidden files are listed too, since a temporary file left by the save might have such a name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{c.file})
        << "no half file left";
    // Write permission is given back so that the temporary folder can be removed with its
    // contents.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A link at the name, as another user may leave one in a shared folder: the
  // file it points to stays as it was, and so does the link.
  const QString victim = QString::fromStdString(File("notes.txt"));
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  const std::string link = File("link.png");
  ASSERT_TRUE(QFile::link(victim, QString::fromStdString(link)));
  // Both ends are checked: the refusal names the link, the target keeps its text, and the link is
  // still a link and has not been replaced by a picture.
  EXPECT_EQ(f->SaveChart(link), "Das Diagramm ließ sich nicht als „" + link +
                                    "“ speichern. Der Name ist eine Verknüpfung; das Programm "
                                    "schreibt nicht durch sie hindurch.");
  QFile notes(victim);
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(), old);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());

  const std::string gone = File("gone/chart.pdf");
  EXPECT_EQ(f->SaveChart(gone), "Das Diagramm ließ sich nicht als „" + gone +
                                    "“ speichern. Der Ordner existiert nicht.");
  const std::string unknown = File("chart.bmp");
  EXPECT_EQ(
      f->SaveChart(unknown),
      "Das Diagramm ließ sich nicht als „" + unknown +
          "“ speichern. Nur PNG, SVG und PDF sind möglich (die Endung .png, .svg oder .pdf).");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(unknown)));
}

// ---------------------------------------------------------------- a marking in words

QString OneLine(const QString& text) { return text.simplified(); }

// The active marking says what it is: under the chart, in the value table and
// its copy, and as the caption line of the SVG and PDF files.
TEST_F(ExportTest, AMarkingExplainsItselfEverywhere) {
  // Both markings lead to the same outcomes: 1,90 to 10,10 holds the whole numbers 2 to 10, the
  // same as A. Their probabilities fit together too, 0,97522 = 1 - 0,02478, so the checks of the
  // table below serve both cases.
  const struct {
    const char* name;
    std::function<void(TForm1&)> mark;
    const char* words;
  } cases[] = {
      {"test",
       [](TForm1& w) {
         w.MarkiereAnnahme(Seite::zweiseitig, {5, 100});
       },
       "Annahmebereich A = [2; 10], Ablehnungsbereich {0; 1} ∪ {11; …; 20}, α = 5 % zweiseitig, "
       "tatsächliche Irrtumswahrscheinlichkeit P(X ∉ A) = 0,02478"},
      {"sigma", [](TForm1& w) { w.MarkiereSigma(200); },
       "μ = 6, σ = 2,05, [μ − 2σ; μ + 2σ] = [1,90; 10,10], P = 0,97522 (Näherung ≈ 95,4 %)"},
  };
  // The table is open before anything is marked, so its caption has to follow the marking.
  f->ZeigeTabelle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(20, 30, 150);
    // On the second pass this also checks that Set ended the marking of the case before.
    EXPECT_FALSE(f->Label9->Visible());
    c.mark(*f);
    const QString words = QString::fromUtf8(c.words);
    EXPECT_TRUE(f->Label9->Visible());
    EXPECT_EQ(OneLine(QString::fromStdString(f->Label9->Caption())), words);
    TForm5* t = f->Tabelle();
    EXPECT_TRUE(t->Label5->Visible());
    EXPECT_EQ(OneLine(QString::fromStdString(t->Label5->Caption())), words);

    t->StringGrid1Copy(nullptr);
    const QStringList copied = QString::fromStdString(ClipboardText()).split('\n');
    ASSERT_GT(copied.size(), 3);
    EXPECT_EQ(copied[0], "B(20; 0,3)");
    EXPECT_EQ(copied[1], words);
    EXPECT_TRUE(copied[2].endsWith("\tBereich")) << copied[2].toStdString();
    EXPECT_TRUE(copied[3 + 2].endsWith("\t×")) << "k = 2 is in the range";
    EXPECT_TRUE(copied[3 + 1].endsWith("\t")) << "k = 1 is not";
    EXPECT_EQ(copied[3 + 21], QString::fromStdString(t->Label1->Caption())) << "the footer";
    const QString html = QString::fromStdString(ClipboardHtml());
    EXPECT_TRUE(html.contains("<p>" + words.toHtmlEscaped() + "</p>"));
    // Nine rows are coloured, one for each k from 2 to 10.
    EXPECT_EQ(html.count("<tr style=\"background-color:#ff0000;color:#ffffff\">"), 9);

    ASSERT_EQ(f->SaveChart(File("chart.svg")), "");
    QFile svg(dir.filePath("chart.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The caption may be spread over several text elements, so all of them are joined with spaces
    // before the search.
    QString texts;
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
        texts += xml.readElementText() + ' ';
    EXPECT_TRUE(OneLine(texts).contains(words)) << texts.toStdString();

    ASSERT_EQ(f->SaveChart(File("chart.pdf")), "");
    EXPECT_TRUE(OneLine(QString::fromUtf8(RunTool("pdftotext", {dir.filePath("chart.pdf"), "-"})))
                    .contains(words));
  }
  // The limit touched: no words, the chart as without a marking.
  f->ScrollBar4->SetPosition(3);
  // Moving the lower limit from 2 to 3 by hand ends the marking, and the words must go from the
  // window and the table alike.
  EXPECT_FALSE(f->Label9->Visible());
  EXPECT_FALSE(f->Tabelle()->Label5->Visible());
  f->Tabelle()->Hide();
}

}  // namespace
