// The decimal separator follows the system locale in German and is the point
// in English; run once per locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>
#include <string>

#include "vcl/Translations.h"
#include "vcl/core/NumberText.h"

namespace {

// What the locale this run was started with must give.
std::string ExpectedSeparator() {
  const char* all = std::getenv("LC_ALL");
  const std::string locale = all ? all : "";
  if (locale.starts_with("de_DE")) return ",";
  if (locale.starts_with("en_US")) return ".";
  if (locale.starts_with("ar_EG")) return "\u066B";  // outside Latin-1
  return {};
}

TEST(DecimalSeparatorTest, ComesFromTheSystemLocaleAtStart) {
  const std::string expected = ExpectedSeparator();
  if (expected.empty()) GTEST_SKIP() << "run with LC_ALL=de_DE.UTF-8, en_US.UTF-8 or ar_EG.UTF-8";
  EXPECT_EQ(DecimalSeparatorText(), expected);
}

TEST(DecimalSeparatorTest, IsReadAgainOnALocaleChange) {
  const std::string expected = ExpectedSeparator();
  if (expected.empty()) GTEST_SKIP() << "run with LC_ALL=de_DE.UTF-8, en_US.UTF-8 or ar_EG.UTF-8";
  SetDecimalSeparator('#');
  ASSERT_EQ(DecimalSeparator(), '#');
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  EXPECT_EQ(DecimalSeparatorText(), expected);
}

// The program speaks German here (see TestApp); English writes a point whatever
// the locale, also after the system announces new regional settings, and German
// takes the locale's separator again.
TEST(DecimalSeparatorTest, EnglishWritesAPointAndGermanTheLocalesSeparator) {
  const std::string expected = ExpectedSeparator();
  if (expected.empty()) GTEST_SKIP() << "run with LC_ALL=de_DE.UTF-8, en_US.UTF-8 or ar_EG.UTF-8";
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("en")));
  EXPECT_EQ(DecimalSeparatorText(), ".");
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  EXPECT_EQ(DecimalSeparatorText(), ".");
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("de")));
  EXPECT_EQ(DecimalSeparatorText(), expected);
}

}  // namespace
