// What stays between runs, in the real settings files: the user's own file in
// XDG_CONFIG_HOME over a school's preset in XDG_CONFIG_DIRS (both folders of
// this test's own, set by the test's environment), applied to a new main window
// as at the program's start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <memory>
#include <string>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "app/ProgramIdentity.h"
#include "app/Settings.h"
#include "vcl/Events.h"
#include "vcl/IniFile.h"
#include "vcl/Menus.h"

namespace {

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    AnnounceIdentity(ProgramIdentity());
    user_ = QString::fromStdString(TIniFile().FileName());
    system_ = QString::fromLocal8Bit(std::getenv("XDG_CONFIG_DIRS")) + "/" +
              QString::fromStdString(ProgramIdentity().organisation) + "/" +
              QFileInfo(user_).fileName();
    ASSERT_TRUE(user_.startsWith(QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME"))))
        << user_.toStdString();
    Remove();
  }
  void TearDown() override {
    f_.reset();
    Remove();
  }
  void Remove() {
    QFile::remove(user_);
    QFile::remove(system_);
  }
  static void Write(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), qint64(text.size()));
  }
  // A new main window with the settings applied, as the program starts.
  TForm1& Start(std::string* problem = nullptr) {
    f_ = std::make_unique<TForm1>();
    DispatchEvent(f_->OnCreate, f_.get());
    const TIniFile settings;
    if (problem) *problem = settings.Problem();
    ApplySettings(*f_, settings);
    return *f_;
  }

  QString user_, system_;
  std::unique_ptr<TForm1> f_;
};

TEST_F(SettingsTest, SchoolPresetUserFileNonsenseAndBrokenFiles) {
  const struct Case {
    const char* name;
    std::string school, user;
    bool light;
    int left, top;
    bool problem;
  } cases[] = {
      {"no settings: as always", "", "", false, 124, 95, false},
      {"the school's light palette", "[Ansicht]\nHellePalette=true\n", "", true, 124, 95, false},
      {"the user's own choice wins", "[Ansicht]\nHellePalette=true\n",
       "[Ansicht]\nHellePalette=false\n", false, 124, 95, false},
      {"a place that fits the screen", "", "[Hauptfenster]\nLinks=300\nOben=50\n", false, 300, 50,
       false},
      {"a place off every screen", "", "[Hauptfenster]\nLinks=3000\nOben=50\n", false, 124, 95,
       false},
      {"a place half off the screen", "", "[Hauptfenster]\nLinks=1500\nOben=600\n", false, 124, 95,
       false},
      {"nonsense values", "[Ansicht]\nHellePalette=true\n",
       "[Ansicht]\nHellePalette=vielleicht\n[Hauptfenster]\nLinks=links\nOben=5\n", true, 124, 95,
       false},
      {"a broken user file: nothing of it", "[Ansicht]\nHellePalette=true\n",
       "[Ansicht\nHellePalette=true\n[Hauptfenster]\nLinks=300\nOben=50\n", false, 124, 95, true},
      {"a broken preset", "[Ansicht\nHellePalette=true\n", "", false, 124, 95, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Remove();
    if (!c.school.empty()) Write(system_, c.school);
    if (!c.user.empty()) Write(user_, c.user);
    std::string problem;
    TForm1& f = Start(&problem);
    EXPECT_EQ(f.Farben1->Checked(), c.light);
    EXPECT_EQ(f.Palette.Ground, c.light ? kLightPalette.Ground : kScreenPalette.Ground);
    EXPECT_EQ(f.WindowLeft(), c.left);
    EXPECT_EQ(f.WindowTop(), c.top);
    EXPECT_EQ(!problem.empty(), c.problem) << problem;
    if (c.problem) {
      EXPECT_NE(problem.find("nicht lesbar und bleiben unbeachtet"), std::string::npos);
    }
  }
}

TEST_F(SettingsTest, WrittenAtTheEndAndTakenAtTheNextStart) {
  const QString folder = QFileInfo(user_).path() + "/Bilder";
  QDir().mkpath(folder);
  {
    TForm1& f = Start();
    f.Farben1->Click();
    ASSERT_TRUE(f.MoveInside(200, 100));
    f.SaveDialog1.FileName = (folder + "/Versuch.svg").toStdString();
    TIniFile settings;
    StoreSettings(f, settings);
    settings.UpdateFile();
  }
  TForm1& f = Start();
  EXPECT_TRUE(f.Farben1->Checked());
  EXPECT_EQ(f.WindowLeft(), 200);
  EXPECT_EQ(f.WindowTop(), 100);
  EXPECT_EQ(f.SaveDialog1.FileName, (folder + "/Binomialverteilung.png").toStdString());

  // A folder gone since is forgotten: the dialog opens where it always did.
  QDir(folder).removeRecursively();
  EXPECT_EQ(Start().SaveDialog1.FileName, "");
}

TEST_F(SettingsTest, ResetForgetsTheUsersOwnAndKeepsTheSchools) {
  Write(system_, "[Ansicht]\nHellePalette=true\n");
  Write(user_, "[Ansicht]\nHellePalette=false\n[Hauptfenster]\nLinks=300\nOben=50\n");
  ASSERT_FALSE(Start().Farben1->Checked());
  {
    TIniFile settings;
    settings.EraseAll();
    settings.UpdateFile();
  }
  TForm1& f = Start();
  EXPECT_TRUE(f.Farben1->Checked()) << "the school's preset";
  EXPECT_EQ(f.WindowLeft(), 124);
}

}  // namespace
