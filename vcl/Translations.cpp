#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>

#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

namespace {
// The program's texts are written in German; a translation adds its language here.
const char* const kProgramLanguages[] = {"de", "en"};
const char kSourceLanguage[] = "de";
// What a user of any other language reads.
const char kFallbackLanguage[] = "en";

// The program's catalogue, not installed in the application: Texts::Tr asks it
// directly, so it serves the command line before the application object exists.
QTranslator* programCatalogue = nullptr;
QString loadedLanguage;

std::string CatalogueText(const char* german) {
  const QString text = programCatalogue->translate(Texts::kContext, german);
  return text.isEmpty() ? std::string(german) : text.toStdString();
}

// The first character of the locale's symbol, whatever script it is in; a
// surrogate pair is one character.
std::string FirstCharacter(const QString& point) {
  if (point.isEmpty()) return ".";
  const qsizetype length = point.front().isHighSurrogate() && point.size() > 1 ? 2 : 1;
  return point.left(length).toStdString();
}
}  // namespace

bool IsProgramLanguage(const QString& language) {
  for (const char* known : kProgramLanguages)
    if (language == QLatin1String(known)) return true;
  return false;
}

QString ProgramLanguage(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages) {
    const QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
    if (IsProgramLanguage(language)) return language;
  }
  return QLatin1String(kFallbackLanguage);
}

QString SystemProgramLanguage() { return ProgramLanguage(QLocale::system().uiLanguages()); }

QString LoadedProgramLanguage() { return loadedLanguage; }

std::string ProgramDecimalSeparator() {
  if (loadedLanguage.isEmpty() || loadedLanguage == QLatin1String(kSourceLanguage))
    return FirstCharacter(QLocale::system().decimalPoint());
  return FirstCharacter(QLocale(loadedLanguage).decimalPoint());
}

bool LoadQtCatalogue() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* catalogue = new QTranslator(QCoreApplication::instance());
  const QString language = loadedLanguage.isEmpty() ? SystemProgramLanguage() : loadedLanguage;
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
  // Again for the language already loaded: nothing to do (the command line may
  // have loaded it before the application object).
  if (!loadedLanguage.isEmpty() && language == loadedLanguage) return true;
  loadedLanguage = language;
  SetTextTranslator(nullptr);
  delete programCatalogue;
  programCatalogue = nullptr;
  bool loaded = language == QLatin1String(kSourceLanguage);
  if (!loaded) {
    auto catalogue = std::make_unique<QTranslator>();
    loaded = catalogue->load(QStringLiteral(":/i18n/binomial_") + language);
    if (loaded) {
      programCatalogue = catalogue.release();
      // Only with a catalogue does Texts::Tr go through Qt: the German texts
      // stay the very bytes they were written as.
      SetTextTranslator(CatalogueText);
    } else {
      loadedLanguage = QLatin1String(kSourceLanguage);
    }
  }
  SetDecimalSeparator(ProgramDecimalSeparator());
  return loaded;
}
