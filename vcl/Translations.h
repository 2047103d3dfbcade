#pragma once
// The language the program speaks, Qt's own catalogue for it (so that the
// standard dialogs and buttons and the names of keys speak it too) and the
// program's own catalogue.
#include <QString>
#include <QStringList>
#include <string>

// Of the user's languages in order ("de-DE", "en-US", ...), the first one the
// program has texts in; where none is, English.
QString ProgramLanguage(const QStringList& uiLanguages);

// ProgramLanguage of the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as
// Qt reads them); needs no application object.
QString SystemProgramLanguage();

// True for a language the program has texts in ("de", "en").
bool IsProgramLanguage(const QString& language);

// The language LoadProgramCatalogue last chose; empty before the first call.
QString LoadedProgramLanguage();

// Installs Qt's catalogue (qtbase_<language>.qm from Qt's translations folder)
// for the loaded program language. False where it is not installed: Qt then
// speaks English, and the program's own texts are unchanged.
bool LoadQtCatalogue();

// Installs the program's catalogue for a language (":/i18n/binomial_<language>.qm",
// made by lrelease from translations/binomial_<language>.ts) and routes
// Texts::Tr through it. German, the language the texts are written in, needs
// none: true without loading anything. False where the catalogue is missing;
// the texts then stay German. The numbers' decimal separator follows the
// language: German keeps the system locale's, another language takes its own.
// Needs no application object, so the command line can speak the language too.
// Called at start, before other threads translate.
bool LoadProgramCatalogue(const QString& language);

// The decimal separator for the loaded language (see LoadProgramCatalogue).
std::string ProgramDecimalSeparator();
