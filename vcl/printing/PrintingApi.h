#pragma once
// What the printing module gives the layer: the parts that need Qt's print
// support and its SVG writer. The module is loaded at the first print or SVG
// file, so that a start does not map and bind those two libraries.
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QIODevice;
class QPainter;
class QPrinter;
class QWidget;

struct PrintingApi {
  // A high-resolution printer set to landscape.
  QPrinter* (*NewPrinter)();
  void (*DeletePrinter)(QPrinter*);
  void (*SetPdfOutput)(QPrinter*, const QString& path);
  // One landscape page: the title line, under it the drawing of `size` fitted
  // to the printable width. Empty on success, else the reason in German.
  std::string (*PrintPage)(QPrinter*, const QString& title, QSize size,
                           const std::function<void(QPainter&)>& draw);
  // Modal; true when the user chose to print.
  bool (*ExecDialog)(QPrinter*, QWidget* parent);
  // The drawing of `size` pixels (96 to the inch) as SVG into `out`.
  bool (*WriteSvg)(QIODevice& out, QSize size, const QString& title,
                   const std::function<void(QPainter&)>& draw);
};

// The module's one entry; its name carries the interface's version, so that a
// module of another build is refused rather than called wrongly.
inline constexpr char kPrintingEntry[] = "PrintingModuleApi1";
