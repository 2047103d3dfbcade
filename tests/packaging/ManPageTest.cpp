// The manual page as roff: escaping, and that it follows the option table.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "packaging/manpage/ManPage.h"

namespace {

ManPageInfo PageWith(std::vector<OptionText> options) {
  return {"binomial", "9.8.7", "2001-02-03", "Zusammenfassung", std::move(options)};
}

struct OptionCase {
  const char* what;
  OptionText option;
  const char* expected;  // the option's item in the page
};

const OptionCase kOptionCases[] = {
    {"short and long switch",
     {{"h", "help"}, "", "Zeigt Hilfe."},
     ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nZeigt Hilfe.\n"},
    {"hyphen inside a long name",
     {{"y-achse"}, "Pixel", "Höhe von 0,1."},
     ".TP\n\\fB\\-\\-y\\-achse\\fR \\fIPixel\\fR\nHöhe von 0,1.\n"},
    {"hyphen in the text stays a hyphen",
     {{"n"}, "Zahl", "Gauß-Näherung."},
     ".TP\n\\fB\\-n\\fR \\fIZahl\\fR\nGauß-Näherung.\n"},
    {"backslash in the text", {{"x"}, "", "a\\b"}, "\\fB\\-x\\fR\na\\eb\n"},
    {"line starting with a dot", {{"x"}, "", ".5 ist halb."}, "\\fB\\-x\\fR\n\\&.5 ist halb.\n"},
    {"line starting with an apostrophe",
     {{"x"}, "", "'s Programm"},
     "\\fB\\-x\\fR\n\\&'s Programm\n"},
    {"dot after a line break", {{"x"}, "", "eins\n.zwei"}, "\\fB\\-x\\fR\neins\n\\&.zwei\n"},
};

TEST(ManPage, OptionsAreEscapedForRoff) {
  for (const OptionCase& c : kOptionCases) {
    SCOPED_TRACE(c.what);
    const std::string page = ManPage(PageWith({c.option}));
    EXPECT_NE(page.find(c.expected), std::string::npos) << page;
  }
}

TEST(ManPage, HeadAndEnglishNameLine) {
  const std::string page = ManPage(PageWith({}));
  EXPECT_NE(page.find(".TH BINOMIAL 1 \"2001-02-03\" \"binomial 9.8.7\""), std::string::npos)
      << page;
  // whatis and lintian read the section under the English heading NAME.
  EXPECT_NE(page.find("\n.SH NAME\nbinomial \\- Zusammenfassung\n.SH "), std::string::npos) << page;
  EXPECT_NE(page.find("\n.SH OPTIONEN\n"), std::string::npos) << page;
}

// The installed page is made from the program's own table: every option the
// help lists is in it, in the help's order.
TEST(ManPage, ListsEveryOptionOfTheProgram) {
  const auto& options = ProgramOptions();
  ASSERT_FALSE(options.empty());
  const std::string page = ManPage({"binomial", "1", "2001-02-03", ProgramSummary(), options});
  size_t from = page.find(".SH OPTIONEN");
  ASSERT_NE(from, std::string::npos);
  for (const OptionText& option : options) {
    std::string name = OptionName(option.names.front());
    std::string roff;
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    SCOPED_TRACE(name);
    const size_t at = page.find("\\fB" + roff + "\\fR", from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order";
    EXPECT_NE(page.find(option.description, at), std::string::npos);
    from = at;
  }
}

// The headings in the page's language, in this order: the options, then the
// windows and menus, the exit status, the environment and the files.
TEST(ManPage, SectionsInThePagesLanguage) {
  const struct {
    const char* language;
    std::vector<const char*> sections;
    const char* manual;
  } cases[] = {
      {"de",
       {"NAME", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "FENSTER UND MENÜS", "RÜCKGABEWERT",
        "UMGEBUNG", "DATEIEN"},
       "\"Benutzerbefehle\""},
      {"en",
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "WINDOWS AND MENUS", "EXIT STATUS",
        "ENVIRONMENT", "FILES"},
       "\"User Commands\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ManPageInfo info{.program = "binomial", .options = ProgramOptions()};
    info.language = c.language;
    const std::string page = ManPage(info);
    std::size_t at = 0;
    for (const char* section : c.sections) {
      const std::size_t next = page.find(std::string("\n.SH ") + section + "\n", at);
      EXPECT_NE(next, std::string::npos) << section;
      if (next != std::string::npos) at = next;
    }
    EXPECT_NE(page.find("\n.TP\nXDG_CONFIG_DIRS\n"), std::string::npos);
    EXPECT_NE(page.find(c.manual), std::string::npos);
  }
}

TEST(ManPage, OneDashForOneLetter) {
  EXPECT_EQ(OptionName("n"), "-n");
  EXPECT_EQ(OptionName("stufen"), "--stufen");
}

}  // namespace
