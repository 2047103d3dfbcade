#include "packaging/manpage/ManPage.h"

#include <cctype>

namespace {

// Backslash is roff's escape character; a line starting with '.' or '\'' would
// be read as a request.
std::string Escape(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\')
      out += "\\e";
    else
      out += c;
    lineStart = c == '\n';
  }
  return out;
}

// Option names are typed, so their hyphens are the ASCII minus, "\-".
std::string Minus(const std::string& text) {
  std::string out;
  for (char c : Escape(text)) {
    if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string OptionName(const std::string& name) { return (name.size() == 1 ? "-" : "--") + name; }

std::string ManPage(const ManPageInfo& info) {
  const std::string program = Minus(info.program);
  std::string page;
  page += ".\\\" Made from the program's option table; edit the table, not this file.\n";
  page += ".TH " + Minus(Upper(info.program)) + " 1 \"" + Escape(info.date) + "\" \"" + program +
          " " + Escape(info.version) + "\" \"Benutzerbefehle\"\n";
  // Debian's whatis index reads the English heading.
  page += ".SH NAME\n" + program + " \\- " + Escape(info.summary) + "\n";
  page += ".SH ÜBERSICHT\n.B " + program + "\n[\\fIOption\\fR ...]\n";
  page +=
      ".SH BESCHREIBUNG\n"
      ".B " +
      program +
      "\n"
      "zeigt die Binomialverteilung B(n; p) als Balkendiagramm, für n von 1 bis 200 und p in\n"
      "Hundertsteln.\n"
      "Ein gewählter Bereich von Ergebnissen wird rot gezeichnet, seine Wahrscheinlichkeit\n"
      "summiert.\n"
      "Auf Wunsch legt das Programm die Gauß- und die Poisson-Näherung über die Balken.\n"
      ".PP\n"
      "Ein Rechenfenster berechnet n!, den Binomialkoeffizienten, eine einzelne\n"
      "Wahrscheinlichkeit B(n; p; k), den Erwartungswert und die Standardabweichung;\n"
      "ein Infofenster erklärt, wann die beiden Näherungen gut sind.\n"
      ".PP\n"
      "Die Wertetabelle zeigt für jedes Ergebnis k die Wahrscheinlichkeiten P(X = k),\n"
      "P(X ≤ k) und P(X ≥ k) neben beiden Näherungen.\n"
      "σ-Umgebungen und die Annahmebereiche eines Tests zu einem gewählten Niveau\n"
      "werden als Summationsgrenzen gesetzt.\n";
  page += ".SH OPTIONEN\n";
  for (const OptionText& option : info.options) {
    page += ".TP\n";
    for (size_t i = 0; i < option.names.size(); ++i) {
      if (i > 0) page += ", ";
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string at -O3.
      page += "\\fB";
      page += Minus(OptionName(option.names[i]));
      page += "\\fR";
    }
    if (!option.valueName.empty()) {
      page += " \\fI";
      page += Escape(option.valueName);
      page += "\\fR";
    }
    page += '\n';
    page += Escape(option.description);
    page += '\n';
  }
  return page;
}
