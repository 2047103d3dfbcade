// The identity the program announces is the one the desktop files carry: a
// Wayland compositor maps the app id to the desktop entry and from there to
// the icon, and the software centre reads the version from the metainfo.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTextStream>
#include <QXmlStreamReader>

#include "app/ProgramIdentity.h"

// Readable failures: gtest finds this through QString's namespace.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kPackaging = QStringLiteral(BINOMIAL_PACKAGING_DIR);

QMap<QString, QString> DesktopEntry(const QString& path) {
  QMap<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const qsizetype eq = line.indexOf(u'=');
    if (eq > 0 && !line.startsWith(u'#')) keys.insert(line.left(eq), line.mid(eq + 1));
  }
  return keys;
}

struct Metainfo {
  QString id, launchable, newestRelease;
};

Metainfo ReadMetainfo(const QString& path) {
  Metainfo m;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return m;
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QStringLiteral("id") && m.id.isEmpty()) m.id = xml.readElementText();
    if (xml.name() == QStringLiteral("launchable")) m.launchable = xml.readElementText();
    // Releases are listed newest first.
    if (xml.name() == QStringLiteral("release") && m.newestRelease.isEmpty())
      m.newestRelease = xml.attributes().value(QStringLiteral("version")).toString();
  }
  return m;
}

class Identity : public ::testing::Test {
 protected:
  void SetUp() override { AnnounceIdentity(ProgramIdentity()); }
};

TEST_F(Identity, AppIdNamesTheInstalledDesktopEntry) {
  const QString id = QGuiApplication::desktopFileName();
  ASSERT_FALSE(id.isEmpty());
  EXPECT_FALSE(id.endsWith(QStringLiteral(".desktop"))) << "Qt wants the id without the suffix";
  const auto entry = DesktopEntry(kPackaging + u'/' + id + QStringLiteral(".desktop"));
  ASSERT_FALSE(entry.isEmpty()) << "no desktop entry " << id.toStdString() << ".desktop";
  EXPECT_EQ(entry.value("Icon"), id) << "the task bar looks the icon up by the entry";

  const Metainfo meta = ReadMetainfo(kPackaging + u'/' + id + QStringLiteral(".metainfo.xml"));
  EXPECT_EQ(meta.id, id);
  EXPECT_EQ(meta.launchable, id + QStringLiteral(".desktop"));
}

TEST_F(Identity, NameIsTheCommandAndTheX11Class) {
  const auto entry = DesktopEntry(kPackaging + u'/' + QGuiApplication::desktopFileName() +
                                  QStringLiteral(".desktop"));
  const QString name = QCoreApplication::applicationName();
  EXPECT_EQ(name, entry.value("Exec").section(u' ', 0, 0));
  // Qt names the X11 window class after the application name.
  EXPECT_EQ(name, entry.value("StartupWMClass"));
  EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
  // Reverse of the id's domain part: de.quorvantel.Binomial <-> quorvantel.de.
  const QStringList parts = QGuiApplication::desktopFileName().split(u'.');
  ASSERT_GE(parts.size(), 3);
  EXPECT_EQ(QCoreApplication::organizationDomain(), parts[1] + u'.' + parts[0]);
}

TEST_F(Identity, VersionIsTheNewestReleaseOfMetainfoAndChangelog) {
  const QString version = QCoreApplication::applicationVersion();
  EXPECT_EQ(version, QStringLiteral(BINOMIAL_PROJECT_VERSION));
  const Metainfo meta = ReadMetainfo(kPackaging + u'/' + QGuiApplication::desktopFileName() +
                                     QStringLiteral(".metainfo.xml"));
  EXPECT_EQ(meta.newestRelease, version);

  QFile changelog(kPackaging + QStringLiteral("/changelog"));
  ASSERT_TRUE(changelog.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString head = QString::fromUtf8(changelog.readLine());
  EXPECT_TRUE(head.startsWith(QStringLiteral("binomial (") + version + QStringLiteral(") ")))
      << head.toStdString();
}

// Qt appends a display name to every window title; the titles stay as they are.
TEST_F(Identity, NoDisplayNameIsSet) {
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

}  // namespace
