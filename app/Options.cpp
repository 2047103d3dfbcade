#include "app/Options.h"

const std::string& ProgramSummary() {
  static const std::string summary = "Binomialverteilung als Balkendiagramm, für den Unterricht";
  return summary;
}

const std::vector<OptionText>& ProgramOptions() {
  static const std::vector<OptionText> options = {
      {{"h", "help"}, "", "Zeigt diese Hilfe und beendet das Programm."},
      {{"v", "version"}, "", "Zeigt die Version und beendet das Programm."},
  };
  return options;
}
