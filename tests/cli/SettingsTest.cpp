// What stays between runs, in the real settings files: the user's own file in
// XDG_CONFIG_HOME over a school's preset in XDG_CONFIG_DIRS (both folders of
// this test's own, set by the test's environment), applied to a new main window
// as at the program's start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit5/Unit5.h"
#include "Unit8/Unit8.h"
#include "app/ProgramIdentity.h"
#include "app/Settings.h"
#include "app/Windows.h"
#include "vcl/Application.h"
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

// The other windows: each takes its remembered place at its first showing
// where it fits the screen; one not shown in a run keeps what it had, and a
// place off the screen or a broken file leaves a window where it would open
// without settings.
TEST_F(SettingsTest, OtherWindowsTakeTheirPlacesAgainInsideTheScreen) {
  struct Run {
    Run() {
      CreateProgramWindows(*Application);
      ApplySettings(*Form1, TIniFile());
      Form1->Show();
    }
    ~Run() { DestroyProgramWindows(*Application); }
    void Store() {
      TIniFile settings;
      StoreSettings(*Form1, settings);
      settings.UpdateFile();
    }
  };
  struct Place {
    int left, top;
  };
  const auto at = [](const TForm* w) { return Place{w->WindowLeft(), w->WindowTop()}; };
  Place tableAlone, infoAlone;
  {
    Run run;
    Form1->ZeigeTabelle();
    tableAlone = at(Form1->Tabelle());
    Form3->Show();
    infoAlone = at(Form3);
  }
  {
    Run run;
    Form2->Show();
    ASSERT_TRUE(Form2->MoveInside(600, 300));
    Form1->ZeigeTabelle();
    ASSERT_TRUE(Form1->Tabelle()->MoveInside(1000, 200));
    Form1->ZeigeHandbuch();
    ASSERT_TRUE(Form1->Handbuch()->MoveInside(50, 60));
    run.Store();
  }
  {
    Run run;
    Form2->Show();
    Form1->ZeigeTabelle();
    Form1->ZeigeHandbuch();
    Form3->Show();
    EXPECT_EQ(at(Form2).left, 600);
    EXPECT_EQ(at(Form2).top, 300);
    EXPECT_EQ(at(Form1->Tabelle()).left, 1000);
    EXPECT_EQ(at(Form1->Tabelle()).top, 200);
    EXPECT_EQ(at(Form1->Handbuch()).left, 50);
    EXPECT_EQ(at(Form1->Handbuch()).top, 60);
    EXPECT_EQ(at(Form3).left, infoAlone.left) << "no place of its own";
    EXPECT_EQ(at(Form3).top, infoAlone.top);
    // Shown again within the run, a window stays where the user left it.
    ASSERT_TRUE(Form2->MoveInside(400, 250));
    Form2->Hide();
    Form2->Show();
    EXPECT_EQ(at(Form2).left, 400);
    Form1->Tabelle()->Hide();
    run.Store();
  }
  {
    // Not shown in this run: the calculator keeps its place in the file.
    Run run;
    run.Store();
  }
  EXPECT_EQ(TIniFile().ReadInteger("Einzelberechnung", "Links", 0), 400);
  EXPECT_EQ(TIniFile().ReadInteger("Wertetabelle", "Oben", 0), 200);

  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const char* file :
       {"[Wertetabelle]\nLinks=1700\nOben=200\n", "[Wertetabelle]\nLinks=-400\nOben=200\n",
        "[Wertetabelle\nLinks=1000\nOben=200\n"}) {
    SCOPED_TRACE(file);
    Remove();
    Write(user_, file);
    // A time of its own, so that Qt reads it anew (see FactorFromTheUserOverTheSchool).
    static auto time = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(user_.toStdString(), time += std::chrono::seconds(1));
    Run run;
    Form1->ZeigeTabelle();
    const TForm* table = Form1->Tabelle();
    EXPECT_EQ(at(table).left, tableAlone.left);
    EXPECT_EQ(at(table).top, tableAlone.top);
    EXPECT_TRUE(area.contains(QRect(at(table).left, at(table).top, table->ClientWidth() + 8,
                                    table->ClientHeight() + 27)));
  }
}

// The factor for a start without --vergroessern: a number from 1 to 4 or
// auto, the user's over the school's; anything else is no factor at all.
TEST_F(SettingsTest, FactorFromTheUserOverTheSchool) {
  const struct {
    const char* name;
    std::string school, user;
    int factor;
    bool automatic;
  } cases[] = {
      {"none", "", "", 0, false},
      {"the school's auto", "[Ansicht]\nVergroesserung=auto\n", "", 0, true},
      {"the user's 1 over the school's auto", "[Ansicht]\nVergroesserung=auto\n",
       "[Ansicht]\nVergroesserung=1\n", 1, false},
      {"4", "", "[Ansicht]\nVergroesserung=4\n", 4, false},
      {"5 is no factor", "", "[Ansicht]\nVergroesserung=5\n", 0, false},
      {"0 is no factor", "", "[Ansicht]\nVergroesserung=0\n", 0, false},
      {"a word", "", "[Ansicht]\nVergroesserung=zwei\n", 0, false},
      {"a broken file", "", "[Ansicht\nVergroesserung=2\n", 0, false},
  };
  // Qt reads a settings file again only when its size or time changed: each
  // case's files get a time of their own.
  const auto base = std::filesystem::file_time_type::clock::now();
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Remove();
    const auto time = base + std::chrono::seconds(++index);
    for (const auto& [path, text] : {std::pair{system_, c.school}, std::pair{user_, c.user}}) {
      if (text.empty()) continue;
      Write(path, text);
      std::filesystem::last_write_time(path.toStdString(), time);
    }
    const ScaleSetting read = ReadScale(TIniFile());
    EXPECT_EQ(read.factor, c.factor);
    EXPECT_EQ(read.automatic, c.automatic);
  }
  Remove();
  {
    TIniFile settings;
    StoreScale(settings, 3);
    settings.UpdateFile();
  }
  EXPECT_EQ(ReadScale(TIniFile()).factor, 3);
}

}  // namespace
