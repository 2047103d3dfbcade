// Writes the manual page. Arguments: output file, version, date (YYYY-MM-DD),
// and for a translated page the language's catalogue (binomial_<language>.qm).
#include <QFileInfo>
#include <QTranslator>
#include <cstdio>
#include <fstream>

#include "app/Options.h"
#include "packaging/manpage/ManPage.h"
#include "vcl/core/Translate.h"

namespace {
// Translated is a plain function and reaches main's translator through this pointer, which must be
// set before the first call.
QTranslator* catalogue = nullptr;

std::string Translated(const char* german) {
  const QString text = catalogue->translate(Texts::kContext, german);
  // Qt returns an empty string for a text the catalogue lacks; the page then shows the German one.
  return text.isEmpty() ? std::string(german) : text.toStdString();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s OUTPUT VERSION DATE [CATALOGUE]\n", argv[0]);
    return 2;
  }
  std::string language = "de";
  QTranslator translator;
  if (argc == 5) {
    if (!translator.load(QString::fromLocal8Bit(argv[4]))) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[4]);
      return 1;
    }
    catalogue = &translator;
    SetTextTranslator(Translated);
    // binomial_en.qm: "en"
    language = QFileInfo(QString::fromLocal8Bit(argv[4]))
                   .completeBaseName()
                   .section('_', -1)
                   .toStdString();
  }
  std::vector<OptionText> options = ProgramOptions();
  for (OptionText& o : options) {
    // Must follow SetTextTranslator, since ManPage takes these texts as they are. The option names
    // stay untranslated.
    o.valueName = Texts::Tr(o.valueName);
    o.description = Texts::Tr(o.description);
  }
  ManPageInfo info{"binomial", argv[2], argv[3], Texts::Tr(ProgramSummary()), options};
  info.language = language;
  std::ofstream out(argv[1], std::ios::binary);
  out << ManPage(info);
  out.close();
  // Tested only after close, because buffered output may fail as late as the final flush; a file
  // that could not be opened ends here too.
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
