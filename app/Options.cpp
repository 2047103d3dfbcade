#include "app/Options.h"

const std::string& ProgramSummary() {
  static const std::string summary = "Binomialverteilung als Balkendiagramm, für den Unterricht";
  return summary;
}

const std::vector<OptionText>& ProgramOptions() {
  // clang-format off
  static const std::vector<OptionText> options = {
      {{"h", "help"},     "",      "Zeigt diese Hilfe und beendet das Programm."},
      {{"v", "version"},  "",      "Zeigt die Version und beendet das Programm."},
      {{"n"},             "N",     "Anzahl der Stufen, eine ganze Zahl von 1 bis 200 (sonst 20)."},
      {{"p"},             "P",     "Einzelwahrscheinlichkeit von 0 bis 1 in Hundertsteln, mit Komma oder Punkt: 0,3 oder 0.3 (sonst 0,5)."},
      {{"y-achse"},       "Y",     "Höhe von 0,1 auf der y-Achse in Pixeln, eine ganze Zahl von 35 bis 500 (sonst 150)."},
      {{"bereich"},       "A-B",   "Summiert von der unteren Grenze A bis zur oberen Grenze B, ganze Zahlen mit 0 ≤ A ≤ B ≤ n."},
      {{"gauss"},         "",      "Zeigt die Gauß-Näherung."},
      {{"poisson"},       "",      "Zeigt die Poisson-Näherung."},
      {{"hell"},          "",      "Zeigt das Diagramm in den Farben für Papier und Beamer."},
      {{"sigma"},         "C",     "Markiert die σ-Umgebung μ ± C·σ als Summationsbereich, C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt."},
      {{"annahme"},       "S,A",   "Markiert den Annahmebereich als Summationsbereich: Seite S zweiseitig, links oder rechts, α = A Prozent von 0,1 bis 50, mit Komma oder Punkt, etwa zweiseitig,5 oder links,2,5."},
      {{"tabelle"},       "",      "Öffnet die Wertetabelle neben dem Hauptfenster."},
      {{"zuruecksetzen"}, "",      "Vergisst die eigenen Einstellungen (Farben, Platz des Fensters, Ordner); die Vorgaben des Systems gelten weiter."},
      {{"simulation"},    "N",     "Simuliert N Wiederholungen von n Versuchen mit der Trefferwahrscheinlichkeit p, N eine ganze Zahl von 1 bis 1000000, und zeigt ihre relativen Häufigkeiten im Diagramm und in der Wertetabelle."},
      {{"seed"},          "S",     "Startwert der Simulation, eine ganze Zahl von 0 bis 18446744073709551615 (sonst 2026); nur mit --simulation."},
      {{"export"},        "DATEI", "Speichert das Diagramm als PNG, SVG oder PDF (nach der Endung der Datei) und endet, ohne ein Fenster zu zeigen."},
      {{"vergroessern"},  "F",     "Vergrößert das ganze Programm um den Faktor F, eine ganze Zahl von 1 bis 4, etwa für den Beamer."},
      {{"quantil"},       "Q",     "Gibt das kleinste k mit P(X ≤ k) ≥ Q und das größte k mit P(X ≤ k) ≤ Q für B(n; p) aus, Q in Prozent (mit -n und -p, p auch als Bruch wie 1/6), und endet, ohne ein Fenster zu zeigen."},
      {{"mindestens"},    "K",     "Gibt das kleinste n bis 10000 mit P(X ≥ K) ≥ Q aus, K eine ganze Zahl von 1 bis 10000 (mit -p und --sicher Q), und endet, ohne ein Fenster zu zeigen."},
      {{"sicher"},        "Q",     "Die Wahrscheinlichkeit Q für --mindestens in Prozent, über 0 und unter 100, mit Komma oder Punkt, etwa 90 oder 97,5."},
  };
  // clang-format on
  return options;
}
