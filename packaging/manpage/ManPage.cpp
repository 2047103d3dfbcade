/*
 * Builds a section 1 manual page as one string of roff, appending its sections from top to bottom.
 * The caller's texts are plain and pass through Escape, or through Minus where hyphens must print
 * as minus signs; the words in the two language tables are roff already and go in as they stand.
 * Each text is escaped just once, since a second pass would make the escapes themselves print.
 * Requests work only at the start of a line, so the newlines that end the pieces are part of the
 * markup.
 */
#include "packaging/manpage/ManPage.h"

#include <cctype>

namespace {

// Backslash is roff's escape character; a line starting with '.' or '\'' would
// be read as a request.
std::string Escape(const std::string& text) {
  std::string out;
  // True at first because the text may land at the start of a line; in the middle of one the extra
  // "\&" prints nothing.
  bool lineStart = true;
  for (char c : text) {
    // "\&" has no width and is no control character, so the dot after it is printed: ".conf"
    // becomes "\&.conf".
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
  // Escape has to come first: after the replacement it would turn the backslash of every "\-" into
  // "\e".
  for (char c : Escape(text)) {
    if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values other than EOF, and non-ASCII bytes are negative
  // where char is signed.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The size counts bytes, so one non-ASCII letter in UTF-8 gets two dashes. The result is not yet
// escaped.
std::string OptionName(const std::string& name) { return (name.size() == 1 ? "-" : "--") + name; }

namespace {

// The page's own words in one language; the options' texts come translated.
struct PageTexts {
  // Both tables fill these fields by position. A new field needs its text at the same place in
  // each; a last one left out would be a null pointer, which must not be appended to a string.
  const char* section;  // the manual's section name
  const char* synopsis;
  const char* option;  // the placeholder in the synopsis
  const char* description;
  const char* intro;  // after the program's name, in roff
  const char* options;
  const char* rest;  // from the windows and menus to the files, in roff
};

// The intro begins in lower case because it continues the sentence that the program's name opens.
// In the last text each .TP takes the next line as its tag and what follows as the indented body,
// so moving a "\n" there changes the layout.
const PageTexts kGerman = {
    "Benutzerbefehle",
    "ÜBERSICHT",
    "Option",
    "BESCHREIBUNG",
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
    "werden als Summationsgrenzen gesetzt.\n",
    "OPTIONEN",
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
    ".TP\nLANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
    "Die Sprache: Deutsch, wo sie deutsch ist, sonst Englisch (siehe \\-\\-sprache).\n"
    ".TP\nLANG, LC_ALL\nAuf Deutsch das Dezimalzeichen der Zahlen; Englisch schreibt einen Punkt.\n"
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
    "Das Handbuch, das F1 im Programm zeigt.\n",
};

// Keeps the sections and tags of the German table in the same order; the handbook's path differs,
// as it leads to the English pages.
const PageTexts kEnglish = {
    "User Commands",
    "SYNOPSIS",
    "option",
    "DESCRIPTION",
    "shows the binomial distribution B(n; p) as a bar chart, for n from 1 to 200 and p in\n"
    "hundredths.\n"
    "A chosen range of outcomes is drawn red, and its probability summed.\n"
    "On request the program lays the normal and the Poisson approximation over the bars.\n"
    ".PP\n"
    "A calculator window works out n!, the binomial coefficient, a single probability\n"
    "B(n; p; k), the expected value and the standard deviation;\n"
    "an Info window explains when the two approximations are good.\n"
    ".PP\n"
    "The table of values shows for every outcome k the probabilities P(X = k),\n"
    "P(X ≤ k) and P(X ≥ k) beside both approximations.\n"
    "σ intervals and the acceptance regions of a test at a chosen significance level\n"
    "are set as the summation limits.\n",
    "OPTIONS",
    ".SH WINDOWS AND MENUS\n"
    "The main window's menu bar holds every command: File (copy, save and print the\n"
    "chart, Quit), View (colours for paper and projector, zoom in, zoom out, actual\n"
    "size, table of values), Mark (σ intervals, acceptance regions), Window\n"
    "(calculator, Info, simulation) and Help (handbook on F1, About).\n"
    "The chart's context menu has the same commands.\n"
    "F1 in every window shows the handbook at that window's place.\n"
    "Zoom in and zoom out start the program anew in the same state at the new factor.\n"
    "Every window opens wholly on the screen, the table of values beside the main\n"
    "window where there is room.\n"
    ".SH EXIT STATUS\n"
    ".TP\n0\nThe program was closed, or the picture was saved.\n"
    ".TP\n1\nNo window system can be reached, or the picture could not be saved.\n"
    ".TP\n2\nThe command line is wrong.\n"
    ".SH ENVIRONMENT\n"
    ".TP\nLANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
    "The language: German where it is German, else English (see \\-\\-sprache).\n"
    ".TP\nLANG, LC_ALL\nIn German, the decimal separator of the numbers; English writes a point.\n"
    ".TP\nXDG_CONFIG_HOME\nThe folder of your own settings (else ~/.config).\n"
    ".TP\nXDG_CONFIG_DIRS\nThe folders of the defaults for all users (else /etc/xdg).\n"
    ".TP\nSOURCE_DATE_EPOCH\nThe time a PDF file names as its creation.\n"
    ".SH FILES\n"
    ".TP\n~/.config/the Binomial team/binomial.conf\n"
    "Your own settings: colours, zoom, the places of the windows, the folder to save\n"
    "into.\n"
    ".TP\n/etc/xdg/the Binomial team/binomial.conf\n"
    "A school's defaults, such as HellePalette=true or Vergroesserung=auto in the\n"
    "section [Ansicht]; your own settings win over them.\n"
    ".TP\n/usr/share/doc/binomial/handbuch/en/index.html\n"
    "The handbook that F1 shows in the program.\n",
};

}  // namespace

std::string ManPage(const ManPageInfo& info) {
  // Any language but "en" gets the German words, even when the option texts come in a third one.
  const PageTexts& t = info.language == "en" ? kEnglish : kGerman;
  const std::string program = Minus(info.program);
  std::string page;
  page += ".\\\" Made from the program's option table; edit the table, not this file.\n";
  // Upper runs before Minus, or it would also change the letters of escapes such as "\e". The
  // quotes keep version and name together as one argument: "binomial 1.1.0". Escape leaves double
  // quotes alone, so date and version must not contain any.
  page += ".TH " + Minus(Upper(info.program)) + " 1 \"" + Escape(info.date) + "\" \"" + program +
          " " + Escape(info.version) + "\" \"" + t.section + "\"\n";
  // Debian's whatis index reads the English heading.
  page += ".SH NAME\n" + program + " \\- " + Escape(info.summary) + "\n";
  page +=
      std::string(".SH ") + t.synopsis + "\n.B " + program + "\n[\\fI" + t.option + "\\fR ...]\n";
  // .B makes only its own line bold, so the intro follows in normal type within the same
  // paragraph.
  page += std::string(".SH ") + t.description + "\n.B " + program + "\n" + t.intro;
  page += std::string(".SH ") + t.options + "\n";
  for (const OptionText& option : info.options) {
    // The tag is the single line after .TP, so all names and the value's name must stay on it:
    // "\fB\-n\fR, \fB\-\-stufen\fR" for the names n and stufen.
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
    // Starts a new line, where a leading dot would be read as a request; Escape guards this and
    // the later lines of the text.
    page += Escape(option.description);
    page += '\n';
  }
  // Written as roff, requests included; no text of it starts a line with a dot.
  page += t.rest;
  return page;
}
