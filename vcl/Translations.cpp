#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "vcl/core/Translate.h"

namespace {
// The program's texts are written in German; a translation adds its language here.
const char* const kProgramLanguages[] = {"de"};
const char kSourceLanguage[] = "de";

// The program's catalogue, not installed in the application: Texts::Tr asks it
// directly, so it serves the command line before the application object exists.
QTranslator* programCatalogue = nullptr;

std::string CatalogueText(const char* german) {
  const QString text = programCatalogue->translate(Texts::kContext, german);
  return text.isEmpty() ? std::string(german) : text.toStdString();
}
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

bool LoadProgramCatalogue(const QString& language) {
  static QString loaded;
  // Again for the language already loaded: nothing to do (the command line may
  // have loaded it before the application object).
  if (programCatalogue && language == loaded) return true;
  loaded = language;
  SetTextTranslator(nullptr);
  delete programCatalogue;
  programCatalogue = nullptr;
  if (language == QLatin1String(kSourceLanguage)) return true;
  auto catalogue = std::make_unique<QTranslator>();
  if (!catalogue->load(QStringLiteral(":/i18n/binomial_") + language)) return false;
  programCatalogue = catalogue.release();
  // Only with a catalogue does Texts::Tr go through Qt: the German texts stay
  // the very bytes they were written as.
  SetTextTranslator(CatalogueText);
  return true;
}
