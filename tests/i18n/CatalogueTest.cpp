// The program's own catalogue, loaded as the program loads it: the texts of a
// real window, its data tables' captions and names, and a message from the
// probability routines arrive translated; texts the catalogue lacks stay
// German, and without a catalogue everything is as written.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "TestApp.h"
#include "Unit2/Unit2.h"
#include "vcl/Application.h"
#include "vcl/Translations.h"
#include "vcl/core/Translate.h"

namespace {

struct Shown {
  std::string title, label7, label8, edit8Name;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{" << s.title << " | " << s.label7 << " | " << s.label8 << " | " << s.edit8Name << "}";
}

std::vector<std::string> MessagesWhenKExceedsN() {
  ClearMessages();
  Form2->ScrollBar2->SetPosition(10);
  Form2->ScrollBar1->SetPosition(5);
  std::vector<std::string> texts;
  for (const auto& m : RecordedMessages()) texts.push_back(m.text);
  return texts;
}

class CatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Application->DestroyForms();
    Form2 = nullptr;
    LoadProgramCatalogue(QStringLiteral("de"));
  }

  static Shown Open() {
    Application->CreateForm(Form2);
    return {Form2->Handle()->window()->windowTitle().toStdString(), Form2->Label7->Caption(),
            Form2->Label8->Caption(), Form2->Edit8->AccessibleName()};
  }
};

TEST_F(CatalogueTest, GermanNeedsNoCatalogueAndShowsTheTextsAsWritten) {
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("de")));
  EXPECT_EQ(Open(), (Shown{"Binomialverteilung - Berechnungen",
                           "Erwartungswert:", "Standardabweichung:", "Standardabweichung"}));
  EXPECT_EQ(MessagesWhenKExceedsN(), std::vector<std::string>(1, "n muss größer als k sein!"));
}

TEST_F(CatalogueTest, ALoadedCatalogueReachesTitleCaptionsNamesAndMessages) {
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("zz")));
  // Label8's text is not in the catalogue: it stays German.
  EXPECT_EQ(Open(), (Shown{"Binomial distribution - calculations",
                           "Expectation:", "Standardabweichung:", "standard deviation"}));
  EXPECT_EQ(MessagesWhenKExceedsN(), std::vector<std::string>(1, "n must be greater than k!"));
  // A pattern's values go where the translation puts them.
  EXPECT_EQ(Fill(Texts::Tr("Summe P(%1 ≤ X ≤ %2) = %3"), {"3", "7", "0,5"}),
            "0,5 = sum P(3 ≤ X ≤ 7)");
}

TEST_F(CatalogueTest, AMissingCatalogueLeavesTheTextsGerman) {
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("zz")));
  EXPECT_FALSE(LoadProgramCatalogue(QStringLiteral("xy")));
  EXPECT_EQ(Texts::Tr("Erwartungswert:"), "Erwartungswert:");
  EXPECT_EQ(Open().title, "Binomialverteilung - Berechnungen");
}

// German where the user's first language the program speaks is German,
// English for every other.
TEST(ProgramLanguageTest, TheFirstLanguageTheProgramSpeaksElseEnglish) {
  const struct {
    QStringList uiLanguages;
    const char* language;
  } cases[] = {
      {{"de-DE"}, "de"},
      {{"de-AT", "en-US"}, "de"},
      {{"DE-ch"}, "de"},
      {{"en-US", "de-DE"}, "en"},
      {{"en-GB"}, "en"},
      {{"fr-FR"}, "en"},
      {{"fr-FR", "de-DE"}, "de"},
      {{"ar-EG", "fr"}, "en"},
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramLanguage(c.uiLanguages).toStdString(), c.language)
        << c.uiLanguages.join(',').toStdString();
}

TEST(FillTest, ReplacesNumberedPlaceholdersOnce) {
  const struct {
    std::string filled;
    const char* expected;
  } cases[] = {
      {Fill("%1 von %2", {"3", "10"}), "3 von 10"},
      {Fill("%2 of %1", {"3", "10"}), "10 of 3"},
      {Fill("%1 heißt %1 %, nicht %2 %", {"0,05", "5"}), "0,05 heißt 0,05 %, nicht 5 %"},
      // A value that holds a placeholder is not filled again.
      {Fill("%1 und %2", {"%2", "b"}), "%2 und b"},
      {Fill("%3 bleibt", {"a"}), "%3 bleibt"},
      {Fill("100 %", {}), "100 %"},
      {Fill("", {"a"}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.filled, c.expected);
}

TEST(TextLinesTest, SplitsAtEveryNewlineAndKeepsBlanksAndEmptyLines) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"eine Zeile ", {"eine Zeile "}},
      {"a \n\nb", {"a ", "", "b"}},
      {"a\n", {"a", ""}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << c.text;
}

}  // namespace
