#pragma once
// The language the program speaks, Qt's own catalogue for it (so that the
// standard dialogs and buttons and the names of keys speak it too) and the
// program's own catalogue.
#include <QString>
#include <QStringList>

// Of the user's languages in order ("de-DE", "en-US", ...), the first one the
// program has texts in; else German, the language of its own texts.
QString ProgramLanguage(const QStringList& uiLanguages);

// Installs Qt's catalogue (qtbase_<language>.qm from Qt's translations folder)
// for ProgramLanguage of the system locale. False where it is not installed:
// Qt then speaks English, and the program's own texts are unchanged.
bool LoadQtCatalogue();

// Installs the program's catalogue for a language (":/i18n/binomial_<language>.qm",
// made by lrelease from the .ts that scripts/lupdate.sh writes) and routes
// Texts::Tr through it. German, the
// language the texts are written in, needs none: true without loading anything.
// False where the catalogue is missing; the texts then stay German. Needs no
// application object, so the command line can speak the language too. Called
// at start, before other threads translate.
bool LoadProgramCatalogue(const QString& language);
