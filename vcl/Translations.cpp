#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The program's texts are written in German; a translation adds its language here.
const char* const kProgramLanguages[] = {"de"};
}  // namespace

QString ProgramLanguage(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    const QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
    for (const char* known : kProgramLanguages)
      if (language == QLatin1String(known)) return language;
  }
  return QStringLiteral("de");
}

bool LoadQtCatalogue() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* catalogue = new QTranslator(QCoreApplication::instance());
  const QString language = ProgramLanguage(QLocale::system().uiLanguages());
  if (!catalogue->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete catalogue;
    return false;
  }
  QCoreApplication::installTranslator(catalogue);
  installed = catalogue;
  return true;
}
