#pragma once
// The command line's options as data: the parser's help and the manual page are
// both made from this one table, so they cannot drift apart.
#include <string>
#include <vector>

struct OptionText {
  std::vector<std::string> names;  // without dashes: "n", "y-achse"; one letter gets one dash
  std::string valueName;           // empty for a switch
  std::string description;         // German, one sentence (marked for lupdate; Texts::Tr shows it)
};

// What the program is, in one German line (the help's head, the manual's NAME).
const std::string& ProgramSummary();

// Every option in the order the help lists them, --help and --version included.
const std::vector<OptionText>& ProgramOptions();
