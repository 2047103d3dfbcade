// The sources of the catalogue check's fixture: the texts its .ts must hold.
#include "vcl/core/Translate.h"

const char* const kTexts[] = {
    Texts::Mark("Übersetzt"), Texts::Mark("Noch offen"),      Texts::Mark("%1 von %2"),
    Texts::Mark("&Datei"),    Texts::Mark("Neu im Programm"),
};
