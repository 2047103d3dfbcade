#pragma once
// The manual page in man(7) markup, made from the command line's option table.
#include <string>
#include <vector>

#include "app/Options.h"

struct ManPageInfo {
  std::string program;              // the command: "binomial"
  std::string version;              // "1.1.0"
  std::string date;                 // "2026-12-30"
  std::string summary;              // the NAME line's text after the dash
  std::vector<OptionText> options;  // in the page's language
  std::string language = "de";      // the page's own words: "de" or "en"
};

// Text is escaped for roff: backslashes, hyphens of option names, and lines
// that would otherwise start with a control character.
std::string ManPage(const ManPageInfo& info);

// "-n", "--stufen": one letter gets one dash, as in the help.
std::string OptionName(const std::string& name);
