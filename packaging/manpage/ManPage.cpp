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
  // Written as roff, requests included; no text of it starts a line with a dot.
  page +=
      ".SH FENSTER UND MENÜS\n"
      "Die Menüleiste des Hauptfensters enthält alle Befehle: Datei (Diagramm kopieren,\n"
      "speichern, drucken, Beenden), Ansicht (Farben für Papier und Beamer, Vergrößern,\n"
      "Verkleinern, Originalgröße, Wertetabelle),\n"
      "Markieren (σ-Umgebungen, Annahmebereiche), Fenster (Einzelberechnung, Info, Simulation)\n"
      "und "
      "Hilfe (Handbuch mit F1, Über).\n"
      "Dieselben Befehle hat das Kontextmenü des Diagramms.\n"
      "F1 zeigt in jedem Fenster das Handbuch an der Stelle für dieses Fenster.\n"
      "Vergrößern und Verkleinern starten das Programm im selben Zustand mit dem neuen\n"
      "Faktor neu.\n"
      "Jedes Fenster öffnet sich ganz auf dem Bildschirm, die Wertetabelle neben dem\n"
      "Hauptfenster, wo Platz ist.\n"
      ".SH RÜCKGABEWERT\n"
      ".TP\n0\nDas Programm wurde beendet, oder das Bild wurde gespeichert.\n"
      ".TP\n1\nKein Fenstersystem ist erreichbar, oder das Bild konnte nicht gespeichert werden.\n"
      ".TP\n2\nDie Kommandozeile ist fehlerhaft.\n"
      ".SH UMGEBUNG\n"
      ".TP\nLANG, LC_ALL\nDas Dezimalzeichen der Zahlen.\n"
      ".TP\nXDG_CONFIG_HOME\nDer Ordner der eigenen Einstellungen (sonst ~/.config).\n"
      ".TP\nXDG_CONFIG_DIRS\nDie Ordner der Vorgaben für alle Benutzer (sonst /etc/xdg).\n"
      ".TP\nSOURCE_DATE_EPOCH\nDie Zeit, die eine PDF-Datei als ihre Entstehung nennt.\n"
      ".SH DATEIEN\n"
      ".TP\n~/.config/the Binomial team/binomial.conf\n"
      "Die eigenen Einstellungen: Farben, Vergrößerung, die Plätze der Fenster, der Ordner\n"
      "zum Speichern.\n"
      ".TP\n/etc/xdg/the Binomial team/binomial.conf\n"
      "Vorgaben einer Schule, etwa HellePalette=true oder Vergroesserung=auto im Abschnitt\n"
      "[Ansicht]; eigene\n"
      "Einstellungen gelten vor ihnen.\n"
      ".TP\n/usr/share/doc/binomial/handbuch/index.html\n"
      "Das Handbuch, das F1 im Programm zeigt.\n";
  return page;
}
