#pragma once
// The program's texts are written in German and looked up in the catalogue of
// the chosen language; without one every text stays as written. All texts
// share the one context "Texts", so a text translates the same in a class, a
// free function or a data table, and no call needs Qt.
//
// lupdate finds the texts with
//   -tr-function-alias tr+=Tr,tr+=Mark,Q_DECLARE_TR_FUNCTIONS+=TR_CONTEXT
// (scripts/lupdate.sh): it reads Texts::Tr and Texts::Mark as tr() of the
// class Texts.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// For lupdate only: names the context of the class it stands in.
#define TR_CONTEXT(name)

struct Texts {
  TR_CONTEXT(Texts)

  // The text in the loaded catalogue's language (UTF-8).
  static std::string Tr(const char* german);
  static std::string Tr(const std::string& german);

  // Marks a text in a data table (a control's caption, a tooltip, a menu
  // item) for lupdate; the layer translates it where it shows it.
  static constexpr const char* Mark(const char* german) { return german; }

  // The context the catalogue files its texts under.
  static constexpr const char* kContext = "Texts";
};

using TextTranslator = std::string (*)(const char* german);

// The GUI installs the catalogue's lookup; returns the one it replaces.
TextTranslator SetTextTranslator(TextTranslator translator);

// The pattern with %1 ... %9 replaced by the arguments in one pass, so that a
// translation may put them in its own order: Fill(Texts::Tr("%1 von %2"), {a, b}).
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// A text's lines, split at '\n': a memo's lines as one text of the catalogue.
std::vector<std::string> TextLines(std::string_view text);
