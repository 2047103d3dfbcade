/*
 * Holds the wording of the command line help as data: one summary sentence and one table with an
 * entry for each option. Both are built inside their accessor functions at the first call and then
 * handed out by const reference, so callers share one copy and cannot change it. The texts are
 * written in German and pass through Texts::Mark. Nothing here parses or checks an argument;
 * limits and defaults appear only as prose.
 */
#include "app/Options.h"

#include "vcl/core/Translate.h"

// The string is built once, at the first call, and later calls return the same object. A language
// loaded after that does not alter its content. Being a local static, it also does not depend on
// the order in which other files' globals are set up.
const std::string& ProgramSummary() {
  static const std::string summary =
      Texts::Mark("Binomialverteilung als Balkendiagramm, für den Unterricht");
  // The reference stays valid after the return because the string is static.
  return summary;
}

// An entry gives the names without dashes, the placeholder for the value and the description; an
// empty placeholder marks an option without a value, such as "gauss". "h" and "help" share one
// entry. DATEI and SPRACHE are marked because they are words, unlike N or P. Ranges, defaults and
// dependencies, such as seed needing simulation, stand only in the sentences, so a changed limit
// must be reworded here too. The seed's upper bound is 2^64 - 1, the largest value of the
// std::uint64_t that stores it. In "links,2,5" the first comma ends the side and the second is the
// decimal comma: 2.5 percent.
const std::vector<OptionText>& ProgramOptions() {
  // clang-format off
  static const std::vector<OptionText> options = {
      {{"h", "help"},     "",      Texts::Mark("Zeigt diese Hilfe und beendet das Programm.")},
      {{"v", "version"},  "",      Texts::Mark("Zeigt die Version und beendet das Programm.")},
      {{"n"},             "N",     Texts::Mark("Anzahl der Stufen, eine ganze Zahl von 1 bis 200 (sonst 20).")},
      {{"p"},             "P",     Texts::Mark("Einzelwahrscheinlichkeit von 0 bis 1 mit höchstens vier Nachkommastellen, mit Komma oder Punkt, oder ein Bruch a/b mit b bis 1000: 0,3, 0.1667 oder 1/6 (sonst 0,5).")},
      {{"y-achse"},       "Y",     Texts::Mark("Höhe von 0,1 auf der y-Achse in Pixeln, eine ganze Zahl von 35 bis 500 (sonst 150).")},
      {{"bereich"},       "A-B",   Texts::Mark("Summiert von der unteren Grenze A bis zur oberen Grenze B, ganze Zahlen mit 0 ≤ A ≤ B ≤ n.")},
      {{"gauss"},         "",      Texts::Mark("Zeigt die Gauß-Näherung.")},
      {{"poisson"},       "",      Texts::Mark("Zeigt die Poisson-Näherung.")},
      {{"hell"},          "",      Texts::Mark("Zeigt das Diagramm in den Farben für Papier und Beamer.")},
      {{"kumuliert"},     "",      Texts::Mark("Zeigt die Balken kumuliert, P(X ≤ k), von 0 bis 1 über die ganze Höhe des Diagramms.")},
      {{"sigma"},         "C",     Texts::Mark("Markiert die σ-Umgebung μ ± C·σ als Summationsbereich, C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt.")},
      {{"annahme"},       "S,A",   Texts::Mark("Markiert den Annahmebereich als Summationsbereich: Seite S zweiseitig, links oder rechts, α = A Prozent von 0,1 bis 50, mit Komma oder Punkt, etwa zweiseitig,5 oder links,2,5.")},
      {{"alternative"},   "P1",    Texts::Mark("Das wahre p₁ zum Annahmebereich von --annahme, geschrieben wie P: zeigt B(n; p₁) und den Fehler 2. Art β.")},
      {{"oc"},            "",      Texts::Mark("Öffnet die Operationscharakteristik zu --annahme und --alternative; mit --export wird sie statt des Diagramms gespeichert.")},
      {{"tabelle"},       "",      Texts::Mark("Öffnet die Wertetabelle neben dem Hauptfenster.")},
      {{"zuruecksetzen"}, "",      Texts::Mark("Vergisst die eigenen Einstellungen (Farben, Vergrößerung, Plätze der Fenster, Ordner); die Vorgaben des Systems gelten weiter.")},
      {{"simulation"},    "N",     Texts::Mark("Simuliert N Wiederholungen von n Versuchen mit der Trefferwahrscheinlichkeit p, N eine ganze Zahl von 1 bis 1000000, und zeigt ihre relativen Häufigkeiten im Diagramm und in der Wertetabelle.")},
      {{"seed"},          "S",     Texts::Mark("Startwert der Simulation, eine ganze Zahl von 0 bis 18446744073709551615 (sonst 2026); nur mit --simulation.")},
      {{"export"},        Texts::Mark("DATEI"), Texts::Mark("Speichert das Diagramm als PNG, SVG oder PDF (nach der Endung der Datei) und endet, ohne ein Fenster zu zeigen.")},
      {{"stapel"},        Texts::Mark("DATEI"), Texts::Mark("Schreibt viele Diagramme in einem Lauf: jede Zeile der Datei hält die Optionen für eine Datei wie auf der Befehlszeile, mit --export DATEI; leere Zeilen und Zeilen mit # am Anfang zählen nicht.")},
      {{"sprache"},       Texts::Mark("SPRACHE"), Texts::Mark("Wählt die Sprache, de (Deutsch) oder en (Englisch); sonst Deutsch, wo die Umgebung deutsch ist, und Englisch in jeder anderen Sprache.")},
      {{"vergroessern"},  "F",     Texts::Mark("Vergrößert das ganze Programm um den Faktor F, eine ganze Zahl von 1 bis 4, etwa für den Beamer; auto wählt den größten Faktor, mit dem das Hauptfenster auf den Bildschirm passt.")},
      {{"quantil"},       "Q",     Texts::Mark("Gibt das kleinste k mit P(X ≤ k) ≥ Q und das größte k mit P(X ≤ k) ≤ Q für B(n; p) aus, Q in Prozent (mit -n und -p, p auch als Bruch wie 1/6), und endet, ohne ein Fenster zu zeigen.")},
      {{"mindestens"},    "K",     Texts::Mark("Gibt das kleinste n bis 10000 mit P(X ≥ K) ≥ Q aus, K eine ganze Zahl von 1 bis 10000 (mit -p und --sicher Q), und endet, ohne ein Fenster zu zeigen.")},
      {{"sicher"},        "Q",     Texts::Mark("Die Wahrscheinlichkeit Q für --mindestens in Prozent, über 0 und unter 100, mit Komma oder Punkt, etwa 90 oder 97,5.")},
  };
  // clang-format on
  return options;
}
