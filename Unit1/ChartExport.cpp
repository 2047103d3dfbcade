// The chart leaves the window: on the clipboard, in a file, on paper, and in
// the light palette for paper and projector.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Unit1/ChartFiles.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "probability/ProbabilityText.h"
#include "vcl/Clipboard.h"
#include "vcl/Compose.h"
#include "vcl/Files.h"
#include "vcl/Menus.h"
#include "vcl/Pictures.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Printable.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"
#include "vcl/gfx/Metafile.h"

// Takes the chart out of the window in two forms: a bitmap for the clipboard and PNG, and a
// drawing of recorded canvas calls for SVG, PDF and the printer. The file name's extension alone
// picks the format. ChartDrawing gets its calls by running the normal drawing routines with
// recorders attached, so it works on the live canvases and the shared Palette and must put both
// back. Saving and printing return an empty string for success, otherwise a message that the click
// handlers show.
ChartFile ChartFileFor(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "a.b/chart" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return ChartFile::None;
  std::string ext = path.substr(dot + 1);
  // The detour over unsigned char is needed because tolower is undefined for negative values,
  // which bytes of non-ASCII letters can be.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return char(std::tolower(ch)); });
  return ext == "png"   ? ChartFile::Png
         : ext == "svg" ? ChartFile::Svg
         : ext == "pdf" ? ChartFile::Pdf
                        : ChartFile::None;
}

void TForm1::SetPalette(const TChartPalette& palette) {
  // Must come before the redraws, which take their colours from Palette.
  Palette = palette;
  Image4->LoadPicture(std::string(palette.NormalPanel));
  Image5->LoadPicture(std::string(palette.PoissonPanel));
  zeichnen();
  gausszeichnen();
  poissonzeichnen();
}

void TForm1::Farben1Click(TObject*) {
  SetPalette(Farben1->Checked() ? kLightPalette : kScreenPalette);
}

TBitmap TForm1::ChartBitmap() {
  // In the form's coordinates and in the colours now shown; unlike PDF and print, the bitmap does
  // not switch to the light palette.
  return ComposePictures(*this, {Image1->Left(), Image1->Top(), Image1->Left() + Image1->Width(),
                                 Image1->Top() + Image1->Height()});
}

TMetafile TForm1::ChartDrawing(const TChartPalette& palette) {
  // A copy, since SetPalette overwrites Palette and the old one is needed at the end.
  const TChartPalette shown = Palette;
  // Before the recorders are attached, or this redraw would be recorded too and each call would
  // appear twice.
  if (palette != shown) SetPalette(palette);
  std::vector<TCanvasOp> chart, normal, poisson;
  Image1->Canvas()->SetRecord(&chart);
  Image2->Canvas()->SetRecord(&normal);
  Image3->Canvas()->SetRecord(&poisson);
  zeichnen();
  gausszeichnen();
  poissonzeichnen();
  // The recorders point to local vectors, so they must be detached before the return and before
  // the palette is put back, which draws again.
  Image1->Canvas()->SetRecord(nullptr);
  Image2->Canvas()->SetRecord(nullptr);
  Image3->Canvas()->SetRecord(nullptr);

  TMetafile drawing(Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height());
  // In the window's painting order.
  const auto canvas = [&](const TImage& image, const std::vector<TCanvasOp>& ops) {
    drawing.AddCanvas(
        ops,
        {image.Left(), image.Top(), image.Left() + image.Width(), image.Top() + image.Height()},
        image.Picture(), image.Transparent());
  };
  const auto picture = [&](const TImage& image) {
    if (image.Picture())
      drawing.AddPicture(*image.Picture(), image.Left(), image.Top(), image.Transparent());
  };
  canvas(*Image1, chart);
  // A hidden curve has been recorded all the same but is left out here.
  if (Image2->Visible()) canvas(*Image2, normal);
  if (Image3->Visible()) canvas(*Image3, poisson);
  if (Image4->Visible()) picture(*Image4);
  if (Image5->Visible()) picture(*Image5);
  // The marking in words, under the chart.
  std::vector<std::string> zeilen = MarkierungsTeile();
  // Joins the lines with commas as the label in the window does, none after the last. Written as i
  // + 1 < size because size - 1 would wrap around when nothing is marked.
  for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) zeilen[i] += ",";
  drawing.AddCaption(zeilen,
                     TFont{.Name = "Arial", .Height = 11, .Bold = true, .Color = palette.Axis},
                     palette.Ground);
  if (palette != shown) SetPalette(shown);
  return drawing;
}

std::string TForm1::ChartTitle() const {
  // The sum is the one the last zeichnen left. Redrawing in another palette does not change it, so
  // it does not matter whether title or drawing is formed first.
  return "B(" + IntegerText(ScrollBar1->Position()) + "; " + PText() + ")   P(" +
         IntegerText(ScrollBar4->Position()) + " ≤ X ≤ " + IntegerText(ScrollBar5->Position()) +
         ") = " + ProbabilityText(Unit1::summe);
}

std::string TForm1::SaveChart(const std::string& path) {
  const ChartFile kind = ChartFileFor(path);
  std::string reason;
  // PNG and SVG keep the colours on the screen. An unknown extension writes nothing and reports
  // its reason the same way as a failed save.
  if (kind == ChartFile::Png)
    reason = SaveBitmapToPng(ChartBitmap(), path);
  else if (kind == ChartFile::Svg)
    reason = SaveMetafileToSvg(ChartDrawing(Palette), path, ChartTitle());
  else if (kind == ChartFile::Pdf)  // paper: always light
    reason = SaveMetafileToPdf(ChartDrawing(kLightPalette), path, ChartTitle());
  else
    reason = Texts::Tr("Nur PNG, SVG und PDF sind möglich (die Endung .png, .svg oder .pdf).");
  if (reason.empty()) return {};
  return Fill(Texts::Tr("Das Diagramm ließ sich nicht als „%1“ speichern. %2"),
              {Printable(path), reason});
}

std::string TForm1::PrintChart(TPrinter& printer) {
  const std::string reason = printer.PrintDrawing(ChartDrawing(kLightPalette), ChartTitle());
  return reason.empty() ? std::string()
                        : Fill(Texts::Tr("Das Diagramm ließ sich nicht drucken. %1"), {reason});
}

void TForm1::Kopieren1Click(TObject*) { ClipboardSetBitmap(ChartBitmap()); }

void TForm1::Speichern1Click(TObject*) {
  SaveDialog1.Title = Texts::Tr("Diagramm speichern");
  // The filters only offer endings; SaveChart gets just the name, so a typed ending outweighs the
  // chosen filter.
  SaveDialog1.Filters = {{Texts::Tr("PNG-Bild"), "png"},
                         {Texts::Tr("SVG-Zeichnung"), "svg"},
                         {Texts::Tr("PDF-Dokument"), "pdf"}};
  // Only for an empty name, so a name already in the dialog is kept.
  if (SaveDialog1.FileName.empty()) SaveDialog1.FileName = "Binomialverteilung.png";
  if (!SaveDialog1.Execute()) return;
  if (const std::string message = SaveChart(SaveDialog1.FileName); !message.empty())
    ShowMessage(message);
}

void TForm1::Drucken1Click(TObject*) {
  TPrinter printer;
  // Cancelling prints nothing and shows no message.
  if (!PrintDialog1.Execute(printer)) return;
  if (const std::string message = PrintChart(printer); !message.empty()) ShowMessage(message);
}
