#pragma once
// The program's texts are written in German and looked up in the catalogue of
// the chosen language; without one every text stays as written. The German
// text itself is the key (Qt's id-based catalogues), so a text translates the
// same in a class, a free function or a data table, and no call needs Qt.
//
// lupdate finds the texts with
//   -tr-function-alias qtTrId+=Tr,QT_TRID_NOOP+=TrNoop
#include <string>

// The text in the loaded catalogue's language (UTF-8).
std::string Tr(const char* german);
std::string Tr(const std::string& german);

// Marks a text in a data table (a control's caption, a tooltip, a line of a
// table) for lupdate; the layer translates it where it shows it.
#define TrNoop(german) german

using TextTranslator = std::string (*)(const char* german);

// The GUI installs the catalogue's lookup; returns the one it replaces.
TextTranslator SetTextTranslator(TextTranslator translator);
