#pragma once
// The standard dialogs for saving and printing, and the printer they lead to.
#include <string>
#include <vector>

class QPrinter;
class TForm;
class TMetafile;

struct TFileFilter {
  std::string Description;  // "PNG-Bild"
  std::string Extension;    // "png", without the dot
};

class TSaveDialog {
 public:
  explicit TSaveDialog(TForm* owner) : owner_(owner) {}
  std::string Title;
  std::vector<TFileFilter> Filters;  // the first is the default
  std::string FileName;              // proposed, and after Execute the chosen one
  // Modal; true when the user chose a file. A name without a known extension
  // gets the chosen filter's.
  bool Execute();

 private:
  TForm* owner_;
};

// A page printer; a test or a file name makes it write a PDF file instead.
class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;
  void SetOutputFile(const std::string& pdfPath);
  // One landscape page: the title line, under it the drawing fitted to the
  // printable width. Empty on success, else the reason in German.
  std::string PrintDrawing(const TMetafile& drawing, const std::string& title);
  // Null when printing is not possible here; Unavailable() says why.
  QPrinter* Handle() const { return printer_; }
  const std::string& Unavailable() const { return unavailable_; }

 private:
  QPrinter* printer_ = nullptr;
  std::string unavailable_;
};

class TPrintDialog {
 public:
  explicit TPrintDialog(TForm* owner) : owner_(owner) {}
  // Modal; true when the user chose to print on `printer`.
  bool Execute(TPrinter& printer);

 private:
  TForm* owner_;
};
