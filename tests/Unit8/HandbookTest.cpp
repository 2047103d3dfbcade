// The handbook's pages: each is in the resources, each link of each page leads
// to one of them, and every page can be reached from the overview.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <set>
#include <string>

#include "TestApp.h"
#include "Unit8/Unit8.h"
#include "vcl/Translations.h"

namespace {

// The German pages and, in their own folder, the English ones.
const char* const kFolders[] = {":/handbuch/", ":/handbuch/en/"};

QString Page(const QString& folder, const QString& name) {
  QFile file(folder + name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HandbookTest, EveryLinkLeadsToAPageAndEveryPageIsReachedInEachLanguage) {
  for (const char* folder : kFolders) {
    std::set<QString> reached{kHandbuchSeiten[0]};
    for (const char* name : kHandbuchSeiten) {
      SCOPED_TRACE(std::string(folder) + name);
      const QString html = Page(folder, name);
      ASSERT_FALSE(html.isEmpty()) << "not in the resources";
      EXPECT_TRUE(html.contains("<h1>")) << "no heading";
      static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
      for (const auto& m : href.globalMatch(html)) {
        const QString target = m.captured(1);
        EXPECT_FALSE(Page(folder, target).isEmpty()) << "a link to " << target.toStdString();
        reached.insert(target);
      }
    }
    for (const char* name : kHandbuchSeiten)
      EXPECT_TRUE(reached.count(name)) << name << " unreached";
  }
}

TEST(HandbookTest, LinksAreFollowedInsideTheWindow) {
  TForm8 form;
  form.ZeigeSeite("index.html");
  EXPECT_NE(form.HtmlView1->Text().find("Binomialverteilung – Handbuch"), std::string::npos);
  form.HtmlView1->SetSource("faustregeln.html");  // as a link on the page names it
  EXPECT_EQ(form.HtmlView1->Source(), "qrc:/handbuch/faustregeln.html");
  EXPECT_NE(form.HtmlView1->Text().find("n·p·(1−p) > 9"), std::string::npos);
  form.Hide();
}

// The English catalogue names the English pages' folder; their links stay in it.
TEST(HandbookTest, EnglishShowsTheEnglishPages) {
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("en")));
  {
    TForm8 form;
    form.ZeigeSeite("index.html");
    EXPECT_EQ(form.HtmlView1->Source(), "qrc:/handbuch/en/index.html");
    EXPECT_NE(form.HtmlView1->Text().find("Binomial distribution – Handbook"), std::string::npos);
    form.HtmlView1->SetSource("faustregeln.html");
    EXPECT_EQ(form.HtmlView1->Source(), "qrc:/handbuch/en/faustregeln.html");
    EXPECT_NE(form.HtmlView1->Text().find("Rules of thumb"), std::string::npos);
    form.Hide();
  }
  LoadProgramCatalogue(QStringLiteral("de"));
}

}  // namespace
