// The real program's command line: help and version without a display, every
// kind of bad input refused with one German line and status 2 and nothing
// written, and exported charts equal to the window moved there by hand.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Unit1/Ranges.h"
#include "Unit10/Unit10.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "Unit9/Unit9.h"
#include "app/CommandLine.h"
#include "app/Options.h"
#include "vcl/Menus.h"
#include "vcl/ScrollBar.h"

namespace {

// What one finished run leaves behind, filled by Program, Shell and Localized and compared whole
// by the tests. The status starts at -1, a value no expectation here asks for, so a run that could
// not start or did not end in time cannot pass for a good export (0), a failed write (1) or a
// refusal (2).
struct Result {
  int status = -1;
  std::string out, err;
};

// The program in a folder of its own, without any display, with German texts.
Result Program(const QStringList& args, const QString& folder, const QString& prefix = {},
               const QString& program = BINOMIAL_EXE) {
  // The child starts from a copy of the test's own environment, taken at this call. Tests further
  // down rely on that: they set SOURCE_DATE_EPOCH or ASAN_OPTIONS with qputenv, and the next
  // Program call hands it on.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without a runtime folder, as root's shell often is: Qt would complain of it.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
    env.remove(name);
  // LC_ALL outranks LC_MESSAGES and LANG, so those two settings of the machine do not decide the
  // language. The expected lines of nearly the whole file are German and depend on this.
  env.insert("LC_ALL", "de_DE.UTF-8");
  QProcess p;
  p.setProcessEnvironment(env);
  // Relative names such as out.png or blatt.txt therefore land in the caller's temporary folder,
  // where FilesIn can look for them, and vanish with it.
  p.setWorkingDirectory(folder);
  if (prefix.isEmpty()) {
    p.start(program, args);
  } else {
    // The prefix is a command that starts the program in its turn. Its first word is run, its
    // other words follow, then the program's path and its arguments: "setpriv --reuid=65534"
    // becomes setpriv with --reuid=65534, binomial, --export and so on. The split is at single
    // blanks, so no word of a prefix may contain one.
    QStringList all = prefix.split(' ');
    const QString first = all.takeFirst();
    p.start(first, all + QStringList{program} + args);
  }
  // False after 60 seconds, but also when the program could not be started at all. Both give the
  // default Result with status -1 and empty texts; a process still running is killed when p is
  // destroyed.
  if (!p.waitForFinished(60000)) return {};
  // An exit code means something only after a normal exit. A crash is turned into -1, so it cannot
  // be mistaken for one of the program's own status values.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// A shell script in the same environment, the program as its $0.
Result Shell(const QString& script, const QString& folder) {
  // After "sh -c script" the next argument becomes $0. A script can thus write exec "$0" without
  // quoting the path itself, and exec lets the program take the shell's place, so the status read
  // is the program's own.
  return Program({"-c", script, BINOMIAL_EXE}, folder, {}, "/bin/sh");
}

// Hidden files count, since the program's temporary files begin with a dot and a leftover one has
// to show up. Folders are not listed, and without QDir::System neither are pipes or links that
// lead nowhere; a test about those must look at the name itself. The names come sorted.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The German text, since Program sets the locale. The temporary folder is only there to give the
// run a working directory and is gone on return.
std::string Help() {
  QTemporaryDir dir;
  return Program({"--help"}, dir.path()).out;
}

TEST(CommandLine, HelpAndVersionWithoutADisplay) {
  QTemporaryDir dir;
  const Result help = Program({"--help"}, dir.path());
  EXPECT_EQ(help.status, 0) << help.err;
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with the usage line and the summary, without searching the rest.
  EXPECT_EQ(help.out.rfind("Aufruf: binomial [Optionen]\n" + ProgramSummary() + "\n", 0), 0u);
  // The descriptions come from the option table linked into the test, while the output comes from
  // the separate program. A description has to appear in one unbroken piece; names.back() is the
  // option's last name, without dashes.
  for (const OptionText& o : ProgramOptions())
    EXPECT_NE(help.out.find(o.description), std::string::npos) << o.names.back();
  EXPECT_EQ(Program({"-h"}, dir.path()).out, help.out);

  const Result version = Program({"--version"}, dir.path());
  EXPECT_EQ(version.status, 0);
  // The two literals are joined by the compiler, so the expected text carries the version the test
  // was built with. A program left over from an earlier build with another version fails here.
  EXPECT_EQ(version.out, "binomial " BINOMIAL_VERSION "\n") << "the project's version";
  EXPECT_EQ(version.err, "");
}

// The program under a locale's variables only (none of the test's own), with
// the arguments given.
Result Localized(const std::vector<std::pair<QString, QString>>& variables,
                 const QStringList& args) {
  // Unlike Program, this also drops the four variables that choose a language before it adds the
  // case's own, so a result can be traced to the variables listed in the case.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                           "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    env.remove(name);
  for (const auto& [name, value] : variables) env.insert(name, value);
  QProcess p;
  p.setProcessEnvironment(env);
  // No working folder is set, so a file written by such a run would land in the folder the test
  // was started from. The callers pass only arguments that print help or are refused.
  p.start(BINOMIAL_EXE, args);
  if (!p.waitForFinished(60000)) return {};
  return {p.exitCode(), p.readAllStandardOutput().toStdString(),
          p.readAllStandardError().toStdString()};
}

TEST(CommandLine, HelpAndErrorsSpeakTheLocalesLanguageUnlessSpracheChoosesOne) {
  const std::string english = "Usage: binomial [options]\n";
  const std::string german = "Aufruf: binomial [Optionen]\n";
  // The cases fix what outranks what. LANGUAGE=en beats LANG=de_DE.UTF-8 and gives English;
  // LC_ALL=de_CH.UTF-8 beats LANG=en_GB.UTF-8 and gives German; --sprache beats the locale. The
  // option counts before --help as well as after it, so the language has to be settled before the
  // help is printed.
  const struct {
    std::vector<std::pair<QString, QString>> variables;
    QStringList args;
    std::string first;
  } cases[] = {
      {{{"LANG", "en_US.UTF-8"}}, {"--help"}, english},
      {{{"LANG", "de_DE.UTF-8"}}, {"--help"}, german},
      {{{"LANG", "de_AT.UTF-8"}}, {"--help"}, german},
      // Every language but German reads English.
      {{{"LANG", "fr_FR.UTF-8"}}, {"--help"}, english},
      {{{"LANG", "C.UTF-8"}}, {"--help"}, english},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, {"--help"}, german},
      {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, {"--help"}, english},
      {{{"LANG", "en_US.UTF-8"}}, {"--sprache", "de", "--help"}, german},
      {{{"LANG", "de_DE.UTF-8"}}, {"--help", "--sprache", "en"}, english},
  };
  for (const auto& c : cases) {
    const Result r = Localized(c.variables, c.args);
    SCOPED_TRACE(c.variables.front().second.toStdString() + " " + c.args.join(' ').toStdString());
    EXPECT_EQ(r.status, 0) << r.err;
    // substr shortens itself when the output is shorter than the expected line, so an empty output
    // fails the comparison and does not throw.
    EXPECT_EQ(r.out.substr(0, c.first.size()), c.first);
  }

  const Result help = Localized({{"LANG", "en_US.UTF-8"}}, {"--help"});
  // The leading line break and blanks belong to the check: an option starts two blanks in and its
  // description stands in column 24 after them. The value's name is translated along with the
  // text, DATEI to FILE and SPRACHE to LANGUAGE.
  for (const char* line :
       {"\n  -n N                  Number of trials, a whole number from 1 to 200 (default 20).\n",
        "\n  --sprache LANGUAGE    Chooses the language, de (German) or en (English)",
        "\n  --export FILE         Saves the chart as PNG, SVG or PDF"})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;
  // The test process itself holds the German texts. Finding one of them in the English help means
  // an option whose description has no translation.
  for (const OptionText& o : ProgramOptions())
    EXPECT_EQ(help.out.find(o.description), std::string::npos) << "German: " << o.names.back();

  // The last error below quotes this option's description, so the expected line follows the table
  // when its wording changes. Both calls of ProgramOptions must refer to one lasting container, or
  // begin and end would not belong together and the iterator would not outlive the statement.
  const auto sprache =
      std::find_if(ProgramOptions().begin(), ProgramOptions().end(),
                   [](const OptionText& o) { return o.names.back() == "sprache"; });
  // Must stay ahead of the table below, which dereferences the iterator while it is being built.
  ASSERT_NE(sprache, ProgramOptions().end());
  // Whole lines are compared because more than the words changes with the language: English quotes
  // a value as “0”, German as „0“. The value the user typed and the option's name stay as they
  // are.
  const struct {
    std::vector<std::pair<QString, QString>> variables;
    QStringList args;
    std::string err;
  } errors[] = {
      {{{"LANG", "en_US.UTF-8"}},
       {"-n", "0"},
       "binomial: -n “0” is not allowed; allowed is a whole number from 1 to 200.\n"},
      {{{"LANG", "de_DE.UTF-8"}},
       {"-n", "0"},
       "binomial: -n „0“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 200.\n"},
      {{{"LANG", "en_US.UTF-8"}},
       {"--sprache", "fr"},
       "binomial: --sprache “fr” is not allowed; allowed is de or en.\n"},
      {{{"LANG", "de_DE.UTF-8"}},
       {"--sprache"},
       "binomial: --sprache braucht einen Wert SPRACHE: " + sprache->description + "\n"},
  };
  for (const auto& c : errors) {
    const Result r = Localized(c.variables, c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, ReadmeShowsTheHelpAsTheProgramPrintsIt) {
  QFile readme(README_FILE);
  // The help must stand in the README as one unbroken run of bytes. After a change to an option's
  // text this test fails until the README is brought up to date, and its message prints the text
  // to paste.
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  EXPECT_TRUE(readme.readAll().contains(QByteArray::fromStdString(Help())))
      << "README.md lacks the output of binomial --help:\n"
      << Help();
}

// The help, the manual page and the scroll bars' hints write the ranges out
// in words; they must say the ranges the bars have.
TEST_F(MainWindowTest, HelpAndHintsNameTheRangesOfTheBars) {
  // The leading blank keeps a longer number from matching at its end: " 1 bis 200" is not found in
  // "11 bis 200".
  const auto fromTo = [](int min, int max) {
    return " " + std::to_string(min) + " bis " + std::to_string(max);
  };
  // Looks an option up by its last name. An unknown name gives an empty text, in which no range
  // can be found, so a renamed option fails the test instead of slipping through.
  const auto help = [](const char* name) {
    for (const OptionText& o : ProgramOptions())
      if (o.names.back() == name) return o.description;
    return std::string();
  };
  const struct {
    const char* option;
    const TScrollBar* bar;
  } table[] = {{"n", f->ScrollBar1}, {"y-achse", f->ScrollBar2}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.option);
    const std::string range = fromTo(t.bar->Min(), t.bar->Max());
    EXPECT_NE(help(t.option).find(range), std::string::npos) << help(t.option);
    EXPECT_NE(t.bar->Hint().find(range), std::string::npos) << t.bar->Hint();
  }
  // Ties the bars to the constants in Unit1 as well. Together with the loop above, the help text,
  // the hint, the bar and the constant must agree, so a changed limit has to be carried through
  // all four.
  EXPECT_EQ(fromTo(f->ScrollBar1->Min(), f->ScrollBar1->Max()), fromTo(Unit1::kMinN, Unit1::kMaxN));
  EXPECT_EQ(fromTo(f->ScrollBar2->Min(), f->ScrollBar2->Max()),
            fromTo(Unit1::kMinYScale, Unit1::kMaxYScale));
}

TEST(CommandLine, BadInputIsRefusedWithOneLineStatusTwoAndNothingWritten) {
  // The ends of the expected lines that several cases share. They are written out here and not
  // taken from the program, so a changed wording in the program has to be changed here too.
  const std::string formN = "erlaubt ist eine ganze Zahl von 1 bis 200.";
  const std::string formP =
      "erlaubt ist eine Zahl von 0 bis 1 mit höchstens vier Nachkommastellen, mit Komma oder "
      "Punkt, oder ein Bruch a/b mit b von 1 bis 1000, etwa 0,3, 0.1667 oder 1/6.";
  // Left open at the end because the upper limit is the n of the same command line. "-n 10
  // --bereich 3-11" is refused with n = 10, while "--bereich 8-3" without -n is measured against
  // the default 20.
  const std::string formRange = "erlaubt ist A-B aus ganzen Zahlen mit 0 ≤ A ≤ B ≤ n, hier n = ";
  // The whole list in the order the program prints it. A new option has to be added at its place,
  // or the three cases of an unknown option fail.
  const std::string options =
      "erlaubt sind -h, --help, -v, --version, -n, -p, --y-achse, --bereich, --gauss, "
      "--poisson, --hell, --kumuliert, --sigma, --annahme, --alternative, --oc, --tabelle, "
      "--zuruecksetzen, --simulation, --seed, --export, --stapel, --sprache, --vergroessern, "
      "--quantil, --mindestens, --sicher.";
  const std::string formSigma =
      "erlaubt ist C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt.";
  // The side ends at the first comma, because the percentage may hold a decimal comma of its own.
  // "zweiseitig,2,5" thus means 2,5 %, "rechts,0,05" means 0,05 % and is below 0,1, "rechts,50,5"
  // is above 50, and "zweiseitig,2,5,1" leaves "2,5,1", which is no number.
  const std::string formAnnahme =
      "erlaubt ist S,A mit der Seite S zweiseitig, links oder rechts und α = A Prozent von 0,1 "
      "bis 50, mit Komma oder Punkt, etwa zweiseitig,5 oder links,2.5.";
  // Many values lie just past a limit: 201 for n, 34 and 501 for the y axis, 1/1001 for the
  // denominator, 18446744073709551616 for the seed, one more than 64 bits hold. Others are in
  // range but badly formed: " 1/6" with a blank, 0,33333 with five decimals, 1e-1. Control
  // characters come back as \x1b or \n in the message, which keeps a refusal on one line. The name
  // of 300 letters plus .png exceeds the 255 bytes common Linux file systems allow.
  const struct {
    QStringList args;
    std::string line;
  } cases[] = {
      {{"--farbe"}, "unbekannte Option „--farbe“; " + options},
      {{"-x"}, "unbekannte Option „-x“; " + options},
      {{"--N", "5"}, "unbekannte Option „--N“; " + options},
      {{"bild.png"},
       "unerwartetes Argument „bild.png“; das Programm nimmt nur Optionen, siehe binomial --help."},
      {{"-n", "0"}, "-n „0“ ist nicht erlaubt; " + formN},
      {{"-n", "201"}, "-n „201“ ist nicht erlaubt; " + formN},
      {{"-n", "zwanzig"}, "-n „zwanzig“ ist nicht erlaubt; " + formN},
      {{"-n", "2.5"}, "-n „2.5“ ist nicht erlaubt; " + formN},
      {{"-n", "-3"}, "-n „-3“ ist nicht erlaubt; " + formN},
      {{"-n", "99999999999"}, "-n „99999999999“ ist nicht erlaubt; " + formN},
      {{"-p", "1,01"}, "-p „1,01“ ist nicht erlaubt; " + formP},
      {{"-p", "0,33333"}, "-p „0,33333“ ist nicht erlaubt; " + formP},
      {{"-p", "1e-1"}, "-p „1e-1“ ist nicht erlaubt; " + formP},
      {{"-p", "1/1001"}, "-p „1/1001“ ist nicht erlaubt; " + formP},
      {{"-p", "7/6"}, "-p „7/6“ ist nicht erlaubt; " + formP},
      {{"-p", "1/0"}, "-p „1/0“ ist nicht erlaubt; " + formP},
      {{"-p", " 1/6"}, "-p „ 1/6“ ist nicht erlaubt; " + formP},
      {{"--annahme", "links,5", "--alternative", "0,3x"},
       "--alternative „0,3x“ ist nicht erlaubt; " + formP},
      {{"--annahme", "links,5", "--alternative", "2/1"},
       "--alternative „2/1“ ist nicht erlaubt; " + formP},
      {{"--alternative", "0,3"},
       "--alternative „0,3“ ist ohne --annahme nicht erlaubt; erlaubt ist --alternative nur mit "
       "--annahme."},
      {{"--sigma", "2", "--alternative", "0,3"},
       "--alternative „0,3“ ist ohne --annahme nicht erlaubt; erlaubt ist --alternative nur mit "
       "--annahme."},
      {{"--annahme", "links,5", "--oc"},
       "--oc ist ohne --alternative nicht erlaubt; erlaubt ist --oc nur mit --annahme und "
       "--alternative."},
      {{"--oc", "--oc"}, "--oc ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--y-achse", "34"},
       "--y-achse „34“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 35 bis 500."},
      {{"--y-achse", "501"},
       "--y-achse „501“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 35 bis 500."},
      {{"--bereich", "8-3"}, "--bereich „8-3“ ist nicht erlaubt; " + formRange + "20."},
      {{"-n", "10", "--bereich", "3-11"},
       "--bereich „3-11“ ist nicht erlaubt; " + formRange + "10."},
      {{"--bereich", "3"}, "--bereich „3“ ist nicht erlaubt; " + formRange + "20."},
      {{"--simulation", "0"},
       "--simulation „0“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 1000000."},
      {{"--simulation", "1000001"},
       "--simulation „1000001“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 1000000."},
      {{"--simulation", "10", "--seed", "-1"},
       "--seed „-1“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 0 bis "
       "18446744073709551615."},
      {{"--simulation", "10", "--seed", "18446744073709551616"},
       "--seed „18446744073709551616“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 0 bis "
       "18446744073709551615."},
      {{"--seed", "5"},
       "--seed „5“ ist ohne --simulation nicht erlaubt; erlaubt ist --seed nur mit --simulation."},
      {{"--vergroessern", "5"},
       "--vergroessern „5“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 4 oder "
       "auto."},
      {{"--vergroessern", "1,5"},
       "--vergroessern „1,5“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 4 oder "
       "auto."},
      {{"-n"},
       "-n braucht einen Wert N: Anzahl der Stufen, eine ganze Zahl von 1 bis 200 (sonst 20)."},
      {{"-n20"},
       "„-n20“ ist nicht erlaubt; erlaubt ist nur die Form „-n N“, Option und Wert getrennt."},
      {{"--y-achse=100"},
       "„--y-achse=100“ ist nicht erlaubt; erlaubt ist nur die Form „--y-achse Y“, Option und Wert "
       "getrennt."},
      {{"-n", "5", "-n", "6"}, "-n ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--hell", "--hell"}, "--hell ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"-h", "--help"}, "--help ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--sigma", "2,5"}, "--sigma „2,5“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", "1,65"}, "--sigma „1,65“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", "0"}, "--sigma „0“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", "1,641"}, "--sigma „1,641“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", "zwei"}, "--sigma „zwei“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", ""}, "--sigma „“ ist nicht erlaubt; " + formSigma},
      {{"--sigma", "2", "--sigma", "2"},
       "--sigma ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--sigma"},
       "--sigma braucht einen Wert C: Markiert die σ-Umgebung μ ± C·σ als Summationsbereich, C = "
       "1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt."},
      {{"--sigma=2"},
       "„--sigma=2“ ist nicht erlaubt; erlaubt ist nur die Form „--sigma C“, Option und Wert "
       "getrennt."},
      {{"--annahme", "zweiseitig"}, "--annahme „zweiseitig“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "beidseitig,5"}, "--annahme „beidseitig,5“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "linksseitig,5"},
       "--annahme „linksseitig,5“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "Links,5"}, "--annahme „Links,5“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "rechts,"}, "--annahme „rechts,“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "rechts,0,05"}, "--annahme „rechts,0,05“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "rechts,50,5"}, "--annahme „rechts,50,5“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "zweiseitig,2,5,1"},
       "--annahme „zweiseitig,2,5,1“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", ",5"}, "--annahme „,5“ ist nicht erlaubt; " + formAnnahme},
      {{"--annahme", "links,5", "--annahme", "rechts,5"},
       "--annahme ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--sigma", "2", "--annahme", "zweiseitig,2,5"},
       "--sigma „2“ und --annahme „zweiseitig,2,5“ sind zusammen nicht erlaubt; erlaubt ist eine "
       "der beiden Markierungen."},
      {{"--annahme", "links,5", "--sigma", "1.96"},
       "--sigma „1.96“ und --annahme „links,5“ sind zusammen nicht erlaubt; erlaubt ist eine der "
       "beiden Markierungen."},
      {{"--tabelle", "--tabelle"},
       "--tabelle ist mehrfach angegeben; jede Option ist nur einmal erlaubt."},
      {{"--tabelle", "--export", "bild.png"},
       "--tabelle ist mit --export nicht erlaubt; erlaubt ist --tabelle nur, wenn das Programm "
       "Fenster zeigt."},
      {{"--export", "bild.bmp"},
       "--export „bild.bmp“ ist nicht erlaubt; erlaubt ist eine Datei mit der Endung .png, .svg "
       "oder .pdf."},
      {{"--export", "bild"},
       "--export „bild“ ist nicht erlaubt; erlaubt ist eine Datei mit der Endung .png, .svg oder "
       ".pdf."},
      {{"--export", "fehlt/bild.png"},
       "--export „fehlt/bild.png“ ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben "
       "lässt. Der Ordner existiert nicht."},
      {{"--export", "."},
       "--export „.“ ist nicht erlaubt; erlaubt ist eine Datei mit der Endung .png, .svg oder "
       ".pdf."},
      {{"-n", "\x1b]0;TITEL\a"}, "-n „\\x1b]0;TITEL\\x07“ ist nicht erlaubt; " + formN},
      {{"--bereich", "1-\n2"}, "--bereich „1-\\n2“ ist nicht erlaubt; " + formRange + "20."},
      {{"--export", "a\nb.bmp"},
       "--export „a\\nb.bmp“ ist nicht erlaubt; erlaubt ist eine Datei mit der Endung .png, "
       ".svg oder .pdf."},
      {{"--export", QString(300, 'x') + ".png"},
       "--export „" + std::string(300, 'x') +
           ".png“ ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben lässt. Der Name "
           "ist zu lang."},
      {{"--export", "ordner.png"},
       "--export „ordner.png“ ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben lässt. "
       "Unter diesem Namen steht ein Ordner."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QTemporaryDir dir;
    // Needed by the case that exports to ordner.png, a name already taken by a folder. The other
    // cases are not disturbed, since FilesIn does not list folders.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.png"));
    // Every case would export if it were accepted: nothing may appear.
    const QStringList args =
        c.args.contains("--export") ? c.args : QStringList{"--export", "out.png"} + c.args;
    // The added export stands before the case's own words. Behind them it would be swallowed in
    // cases such as a bare "-n", where --export would become the missing value and another error
    // would be reported.
    const Result r = Program(args, dir.path());
    EXPECT_EQ(r.status, 2);
    // The whole of stderr is compared, so a second line, for example a warning of Qt's, fails the
    // case as well.
    EXPECT_EQ(r.err, "binomial: " + c.line + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
  }
}

// The inverse tasks answer on stdout in one German line and open no window;
// what they cannot take is refused as every other option is.
TEST(CommandLine, InverseTasksAnswerInOneLineWithoutAWindow) {
  // First row: with p = 1/6 the chance of at least one hit in n trials is 1 − (5/6)^n. For n = 12
  // that is 0,887843, for n = 13 it is 0,906536, so 13 is the first to reach 90 %. The last row
  // leaves out -p and gets p = 0,5; there P(X ≥ 3) is exactly 0,5 at n = 5, and equality counts as
  // reached. Answers are printed with a decimal comma even when the input had a point.
  const struct {
    QStringList args;
    std::string out;
  } answers[] = {
      {{"--mindestens", "1", "--sicher", "90", "-p", "1/6"},
       "p = 1/6, mindestens 1 Treffer, q = 90 %; kleinstes n mit P(X ≥ 1) ≥ q: n = 13 "
       "(P(X ≥ 1) = 0,906536, bei n = 12 nur 0,887843)"},
      {{"--quantil", "90", "-n", "20", "-p", "0.3"},
       "B(20; 0,3), q = 90 %; kleinstes k mit P(X ≤ k) ≥ q: k = 9 (P(X ≤ 9) = 0,952038, "
       "P(X ≤ 8) = 0,886669); größtes k mit P(X ≤ k) ≤ q: k = 8 (P(X ≤ 8) = 0,886669, "
       "P(X ≤ 9) = 0,952038)"},
      // A tie: F(0) = 1/4 is q itself and answers both.
      {{"--quantil", "25", "-n", "2", "-p", "1/2"},
       "B(2; 0,5), q = 25 %; kleinstes k mit P(X ≤ k) ≥ q: k = 0 (P(X ≤ 0) = 0,25); größtes k "
       "mit P(X ≤ k) ≤ q: k = 0 (P(X ≤ 0) = 0,25, P(X ≤ 1) = 0,75)"},
      // Far beyond the chart's n; digits enough to tell both from q.
      {{"-p", "0,001", "--mindestens", "1", "--sicher", "99,99 %"},
       "p = 0,001, mindestens 1 Treffer, q = 99,99 %; kleinstes n mit P(X ≥ 1) ≥ q: n = 9206 "
       "(P(X ≥ 1) = 0,99990003, bei n = 9205 nur 0,99989993)"},
      {{"--mindestens", "3", "--sicher", "50"},
       "p = 0,5, mindestens 3 Treffer, q = 50 %; kleinstes n mit P(X ≥ 3) ≥ q: n = 5 "
       "(P(X ≥ 3) = 0,5, bei n = 4 nur 0,3125)"},
  };
  for (const auto& c : answers) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QTemporaryDir dir;
    const Result r = Program(c.args, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
  }

  // Both ends are excluded, so 0 and 100 are refused. Being inside the range is not enough:
  // 90,0000001 is turned down for its seven decimals with the same line.
  const std::string prozent =
      "erlaubt ist eine Wahrscheinlichkeit in Prozent über 0 und unter 100, mit Komma oder "
      "Punkt, etwa 90 oder 97,5.";
  // Which options go together is part of the rule: --quantil takes -n and -p, --mindestens takes
  // -p and needs --sicher. With --quantil, n keeps the chart's limit of 200, although --mindestens
  // may answer with a far larger n. The refusal of -p is worded differently here than formP in the
  // chart's test, so the two texts have to be kept up separately.
  const struct {
    QStringList args;
    std::string line;
  } refused[] = {
      {{"--quantil", "0"}, "--quantil „0“ ist nicht erlaubt; " + prozent},
      {{"--quantil", "100"}, "--quantil „100“ ist nicht erlaubt; " + prozent},
      {{"--quantil", "neunzig"}, "--quantil „neunzig“ ist nicht erlaubt; " + prozent},
      {{"--quantil", "90", "-n", "201"},
       "-n „201“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 200."},
      {{"--quantil", "90", "-p", "1/0"},
       "-p „1/0“ ist nicht erlaubt; erlaubt ist eine Zahl von 0 bis 1 mit bis zu vier Stellen "
       "oder ein Bruch a/b mit 1 ≤ b ≤ 1000, etwa 0,3 oder 1/6."},
      {{"--quantil", "90", "--gauss"},
       "--gauss ist mit --quantil nicht erlaubt; erlaubt ist --quantil nur mit -n und -p."},
      {{"--quantil", "90", "--export", "bild.png"},
       "--export ist mit --quantil nicht erlaubt; erlaubt ist --quantil nur mit -n und -p."},
      {{"--quantil", "90", "--mindestens", "1", "--sicher", "90"},
       "--mindestens ist mit --quantil nicht erlaubt; erlaubt ist --quantil nur mit -n und -p."},
      {{"--mindestens", "1", "--sicher", "90", "-n", "5"},
       "-n ist mit --mindestens nicht erlaubt; erlaubt ist --mindestens nur mit -p und --sicher."},
      {{"--mindestens", "3"},
       "--mindestens braucht --sicher Q: die Wahrscheinlichkeit in Prozent."},
      {{"--sicher", "90"},
       "--sicher ist ohne --mindestens nicht erlaubt; erlaubt ist --sicher nur mit "
       "--mindestens."},
      {{"--mindestens", "0", "--sicher", "90"},
       "--mindestens „0“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 10000."},
      {{"--mindestens", "10001", "--sicher", "90"},
       "--mindestens „10001“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis 10000."},
      {{"--mindestens", "2", "--sicher", "90,0000001"},
       "--sicher „90,0000001“ ist nicht erlaubt; " + prozent},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QTemporaryDir dir;
    const Result r = Program(c.args, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "binomial: " + c.line + "\n");
    // A refusal leaves stdout empty, so a caller that reads the answer from there does not take an
    // error text for a result.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FilesIn(dir.path()), QStringList());
  }
}

// Several charts in one run: each line of the file writes exactly the file
// its line would write as a command line of its own, whatever the lines before
// it left in the windows (a marking, the light palette, both overlays, a
// simulation), and its words stay words: quotes keep blanks, nothing else is
// read into them.
TEST(CommandLine, StapelWritesEachLineAsItsOwnExport) {
  QTemporaryDir dir;
  // The order matters: each line is meant to inherit nothing. g.png names no option but its file,
  // so it must show the start state although n = 200, a range, both overlays and the light palette
  // came before it. The file name has to be the last word and differ from the others, because the
  // comparison below finds the picture by it.
  const std::vector<QStringList> lines = {
      {"-n", "200", "-p", "0,3", "--y-achse", "500", "--gauss", "--poisson", "--bereich", "9-90",
       "--export", "a.png"},
      {"-p", "0.7", "--hell", "--export", "c d.png"},
      {"--export", "g.png"},
      {"-n", "200", "-p", "0,31", "--bereich", "0-200", "--gauss", "--export", "h.pdf"},
      {"-n", "50", "--sigma", "2", "--export", "b.png"},
      {"--annahme", "links,5", "--gauss", "--export", "e;$(x).svg"},
      {"-n", "20", "-p", "0,3", "--bereich", "4-8", "--simulation", "500", "--seed", "7",
       "--export", "f.png"},
      {"--poisson", "--export", "i.png"},
  };

  QFile stapel(dir.filePath("blatt.txt"));
  ASSERT_TRUE(stapel.open(QIODevice::WriteOnly));
  // A comment and an empty line have to be skipped without ending the run or counting as a chart.
  stapel.write("# a worksheet\n\n");
  for (const QStringList& words : lines) {
    QStringList quoted;
    // Only words with a blank are quoted, so "c d.png" is tested with quotes and the rest without.
    // A word that itself held a quote could not be written this way.
    for (const QString& w : words) quoted << (w.contains(' ') ? '"' + w + '"' : w);
    // Two blanks between words and a Windows line end must read like one blank and a plain line
    // end. A carriage return left over would stick to the last word, which is the file name.
    stapel.write((quoted.join("  ") + "\r\n").toUtf8());
  }
  // Closing writes out what QFile still buffers; the program started next would otherwise read an
  // incomplete worksheet.
  stapel.close();
  const Result r = Program({"--stapel", "blatt.txt"}, dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto bytes = [&](const QString& name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  for (const QStringList& words : lines) {
    const QString name = words.last();
    SCOPED_TRACE(name.toStdString());
    const QByteArray batch = bytes(name);
    // The lambda gives an empty array for a file it cannot open. Without this check, two missing
    // files would compare as equal.
    ASSERT_FALSE(batch.isEmpty());
    QStringList alone = words;
    // The prefix goes in front so that the ending, and with it the kind of file, stays the same
    // and the batch's file is not overwritten before it is compared.
    alone.last() = "alone-" + name;
    ASSERT_EQ(Program(alone, dir.path()).status, 0);
    // Comparing bytes works because equal states give equal files, PDFs included, which a later
    // test holds the program to. Nothing in a file may therefore depend on its own name.
    EXPECT_EQ(batch, bytes("alone-" + name));
  }
}

TEST(CommandLine, StapelWithABadLineWritesNothing) {
  // The first case has a good line before the bad one, and a.png must still not appear: all lines
  // have to be checked before the first chart is written. Line numbers count comments and empty
  // lines, so "-n 20" after "# nothing yet" and a blank line is Zeile 3. A worksheet with no chart
  // line is refused without a number, as there is no line to blame.
  const struct {
    const char* text;
    std::string line;
  } cases[] = {
      {"-n 20 --export a.png\n-n 500 --export b.png\n",
       "blatt.txt, Zeile 2: -n „500“ ist nicht erlaubt; erlaubt ist eine ganze Zahl von 1 bis "
       "200."},
      {"# nothing yet\n\n-n 20\n",
       "blatt.txt, Zeile 3: --export DATEI fehlt; erlaubt ist eine Zeile, die eine Datei "
       "schreibt."},
      {"-n 20 --export \"a b.png\n",
       "blatt.txt, Zeile 1: ein Anführungszeichen \" ist nicht geschlossen; erlaubt sind Wörter, "
       "getrennt durch Leerzeichen, und \"...\" um ein Wort mit Leerzeichen."},
      {"--export a.png\n--export b.png --stapel blatt.txt\n",
       "blatt.txt, Zeile 2: --stapel ist in einer Zeile von --stapel nicht erlaubt; erlaubt sind "
       "die Optionen eines Diagramms mit --export DATEI."},
      {"--vergroessern 2 --export a.png\n",
       "blatt.txt, Zeile 1: --vergroessern ist in einer Zeile von --stapel nicht erlaubt; erlaubt "
       "sind die Optionen eines Diagramms mit --export DATEI."},
      // The language is the whole run's.
      {"--sprache en --export a.png\n",
       "blatt.txt, Zeile 1: --sprache ist in einer Zeile von --stapel nicht erlaubt; erlaubt "
       "sind die Optionen eines Diagramms mit --export DATEI."},
      {"--export a.png `touch b` $(touch c)\n",
       "blatt.txt, Zeile 1: unerwartetes Argument „`touch“; das Programm nimmt nur Optionen, siehe "
       "binomial --help."},
      {"--export a.bmp\n",
       "blatt.txt, Zeile 1: --export „a.bmp“ ist nicht erlaubt; erlaubt ist eine Datei mit der "
       "Endung .png, .svg oder .pdf."},
      {"# only a comment\n",
       "--stapel „blatt.txt“ ist nicht erlaubt; erlaubt ist eine Datei mit mindestens einer Zeile, "
       "die ein Diagramm schreibt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QTemporaryDir dir;
    QFile stapel(dir.filePath("blatt.txt"));
    ASSERT_TRUE(stapel.open(QIODevice::WriteOnly));
    stapel.write(c.text);
    stapel.close();
    const Result r = Program({"--stapel", "blatt.txt"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "binomial: " + c.line + "\n");
    // The worksheet is all that may be there: no chart, no temporary file, and no b or c, which
    // would appear if a shell had run the touch commands in one of the cases.
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"blatt.txt"});
  }
  QTemporaryDir dir;
  EXPECT_EQ(Program({"--stapel", "fehlt.txt"}, dir.path()).err,
            "binomial: --stapel „fehlt.txt“ ist nicht erlaubt; erlaubt ist eine Textdatei, die "
            "sich lesen lässt.\n");
  // The file is missing here too, yet the complaint is about the extra option: the rule that
  // --stapel stands alone is applied before the file is read.
  EXPECT_EQ(Program({"--stapel", "fehlt.txt", "-n", "3"}, dir.path()).err,
            "binomial: --stapel ist nur allein erlaubt; die übrigen Optionen stehen in den Zeilen "
            "der Datei.\n");
  // Beside it only the run's language, which its lines then speak.
  EXPECT_EQ(Program({"--sprache", "en", "--stapel", "fehlt.txt"}, dir.path()).err,
            "binomial: --stapel “fehlt.txt” is not allowed; allowed is a text file that can be "
            "read.\n");
}

// Permissions as a user meets them: root writes anywhere, so the program runs
// as nobody then. A file the user may not write stays, even in a folder where
// the rename would be allowed.
TEST(CommandLine, ExportWithoutPermissionIsRefused) {
  // Reading and entering for all, writing for nobody; with it a folder can be listed, but no file
  // can be made in it except by root.
  const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
  const auto everyone = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  const struct {
    const char* name;
    QFile::Permissions folder;
    const char* file;  // made beforehand, read-only
  } cases[] = {
      {"a read-only folder", readable, nullptr},
      {"a folder without search", everyone & ~(QFile::ExeGroup | QFile::ExeOther), nullptr},
      {"a read-only file in a folder open to all", everyone, "bild.svg"},
  };
  // The ids are lowered only when the test runs as root, which then needs the setpriv tool
  // installed; --clear-groups also takes away root's groups, which could still grant access. With
  // an empty prefix Program starts the binary directly.
  const QString prefix = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString folder = dir.filePath("ordner");
    ASSERT_TRUE(QDir().mkdir(folder));
    // Made while the folder still has its default permissions, since the restrictions below could
    // forbid it. The text "alt" shows afterwards whether the program touched the file.
    if (c.file) {
      QFile file(folder + "/" + c.file);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("alt");
      file.close();
      ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // QTemporaryDir makes its folder accessible to its owner alone, so a program running as
    // another user could not even reach ordner inside it. The owner keeps the right to write,
    // which removing the folder later needs.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
    const QStringList before = FilesIn(folder);
    const Result r = Program({"--export", "ordner/bild.svg"}, dir.path(), prefix);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "binomial: --export „ordner/bild.svg“ ist nicht erlaubt; erlaubt ist eine Datei, die "
              "sich schreiben lässt. Es fehlt die Berechtigung, dort zu schreiben.\n");
    // The rights come back before the folder is listed and before QTemporaryDir cleans up, since a
    // folder that cannot be written cannot be emptied. The checks above are EXPECT and not ASSERT,
    // so a failure there still gets here.
    ASSERT_TRUE(QFile::setPermissions(folder, everyone));
    EXPECT_EQ(FilesIn(folder), before);
    if (c.file) {
      QFile file(folder + "/" + c.file);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), "alt");
    }
  }
}

// A folder of the kernel's takes no files whatever its permissions say: refused
// before anything starts (status 2), with a reason that is true of it.
TEST(CommandLine, ExportIntoTheKernelsFoldersIsRefusedBeforeWriting) {
  QTemporaryDir dir;
  // More than one reason is allowed where the answer depends on how the system is set up: /sys may
  // be mounted for writing, with permissions in the way, or read-only.
  const struct {
    const char* file;
    std::vector<std::string> reasons;  // what the system may say there
  } cases[] = {
      {"/proc/bild.png", {"In diesem Ordner lassen sich keine Dateien anlegen."}},
      {"/sys/bild.png",
       {"Es fehlt die Berechtigung, dort zu schreiben.", "Der Datenträger ist schreibgeschützt."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Result r = Program({"--export", c.file}, dir.path());
    EXPECT_EQ(r.status, 2);
    const std::string head = "binomial: --export „" + std::string(c.file) +
                             "“ ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben "
                             "lässt. ";
    bool known = false;
    // One matching reason is enough, but the whole of stderr has to match it; a mixture of two or
    // an extra line leaves known false.
    for (const std::string& reason : c.reasons) known |= r.err == head + reason + "\n";
    EXPECT_TRUE(known) << r.err;
  }
}

// What lies at the name decides: a link is neither written through nor
// replaced, anything but a plain file stays as it is; all refused at once.
TEST(CommandLine, ExportRefusesATargetThatIsNotAPlainFile) {
  const std::string refused =
      " ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben lässt. ";
  const std::string link =
      "Der Name ist eine Verknüpfung; das Programm schreibt nicht durch sie hindurch.";
  // make puts the obstacle at the name, and kind is the file type that must still be there
  // afterwards. The first link leads to an existing file, the second to none. The pipe also checks
  // that the refusal comes before any ordinary opening: to open a pipe for writing blocks until
  // someone reads, and Program would give up after 60 seconds with status -1.
  const struct {
    const char* name;
    std::function<void(const QString& dir)> make;
    mode_t kind;
    std::string reason;
  } cases[] = {
      {"bild.png", [](const QString& d) { QFile::link(d + "/opfer.txt", d + "/bild.png"); },
       S_IFLNK, link},
      {"bild.svg", [](const QString& d) { QFile::link(d + "/neu.txt", d + "/bild.svg"); }, S_IFLNK,
       link},
      {"bild.pdf",
       [](const QString& d) { ASSERT_EQ(mkfifo(QFile::encodeName(d + "/bild.pdf"), 0644), 0); },
       S_IFIFO,
       "Unter diesem Namen steht keine gewöhnliche Datei (etwa ein Gerät oder eine Pipe)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    // The target of the first link. If the program wrote through the link, this file would hold a
    // picture instead of "Notizen".
    QFile victim(dir.filePath("opfer.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("Notizen");
    victim.close();
    c.make(dir.path());
    const QStringList before = FilesIn(dir.path());
    const Result r = Program({"--export", c.name}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "binomial: --export „" + std::string(c.name) + "“" + refused + c.reason + "\n");
    EXPECT_EQ(FilesIn(dir.path()), before);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "Notizen");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("neu.txt"))) << "a dangling link's target made";
    struct stat target {};
    // lstat looks at the name itself, where stat would follow the link and report its target. It
    // also covers what the listing above cannot, since FilesIn leaves out pipes and links that
    // lead nowhere.
    ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath(c.name)).constData(), &target), 0);
    EXPECT_EQ(target.st_mode & S_IFMT, c.kind) << "what was at the name is still there";
  }
}

// The name's bytes as the system gave them, also where they are not UTF-8;
// a refusal repeats them quoted.
TEST(CommandLine, ExportTakesTheNameAsItsBytes) {
  QTemporaryDir dir;
  // A QString cannot carry these names unchanged, so they are passed as octal escapes, and the
  // shell's printf turns them into bytes just before the program starts. \377\376 is not valid
  // UTF-8 at all, and \374 is the ü of Latin-1.
  const auto shell = [&](const QString& script) { return Shell(script, dir.path()); };
  for (const char* bytes : {"\\377\\376.png", "Sch\\374ler.pdf"}) {
    SCOPED_TRACE(bytes);
    const Result r = shell(QString("exec \"$0\" --export \"$(printf '%1')\"").arg(bytes));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }
  // Listed as bytes: Qt's own listing cannot name these files.
  std::vector<std::string> names;
  // The standard library hands the names over as raw bytes, in no particular order, hence the
  // sorting before the comparison. std::string compares bytes as unsigned, so "S" (0x53) comes
  // before 0xff.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Sch\xfcler.pdf", "\xff\xfe.png"}));
  // Removed by their bytes here, since a cleanup that goes through Qt's names could not address
  // these files.
  for (const std::string& name : names)
    std::filesystem::remove(dir.path().toStdString() + "/" + name);

  // Octal 374 is 252, hexadecimal fc, so the message shows the byte as \xfc. The folder fehlt is
  // missing on purpose, to get a refusal that has to repeat the name.
  const Result r = shell("exec \"$0\" --export \"$(printf 'fehlt/Sch\\374ler.png')\"");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "binomial: --export „fehlt/Sch\\xfcler.png“ ist nicht erlaubt; erlaubt ist eine Datei, "
            "die sich schreiben lässt. Der Ordner existiert nicht.\n");
}

// Two exports of one state are the same bytes; a PDF names no time of its
// making unless SOURCE_DATE_EPOCH gives one.
TEST(CommandLine, ExportsOfOneStateAreTheSameBytes) {
  QTemporaryDir dir;
  const auto bytes = [&](const char* name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  for (const char* name : {"a.pdf", "a.png", "a.svg"}) {
    ASSERT_EQ(Program({"-n", "30", "--export", name}, dir.path()).status, 0);
    QThread::msleep(1100);  // another second on the clock
    // Read before the second run, which writes to the same name and replaces the file. The pause
    // above exceeds a second, so a time noted to the second would make the two differ.
    const QByteArray first = bytes(name);
    ASSERT_EQ(Program({"-n", "30", "--export", name}, dir.path()).status, 0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(bytes(name), first) << name;
  }
  // This relies on SOURCE_DATE_EPOCH being unset around the test, since Program passes the
  // environment on.
  EXPECT_FALSE(bytes("a.pdf").contains("/CreationDate"));
  // Set only for the one run and removed before the assertion, which could leave the test early
  // and let the date leak into later ones. 1700000000 seconds after the start of 1970 is 14
  // November 2023, 22:13:20 UTC, which the PDF writes as 20231114221320Z; the Z makes it
  // independent of the local time zone.
  qputenv("SOURCE_DATE_EPOCH", "1700000000");
  const int status = Program({"--export", "b.pdf"}, dir.path()).status;
  qunsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(bytes("b.pdf").contains("/CreationDate (D:20231114221320Z)"));
  QProcess info;
  // A second opinion from a real PDF reader: finding the bytes does not prove that the date stands
  // where a reader looks. The pdfinfo tool has to be installed for this.
  info.start("pdfinfo", {dir.filePath("b.pdf")});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
  EXPECT_TRUE(info.readAllStandardOutput().contains("2023")) << "the date where a reader finds it";
}

// A power cut leaves the old file or the new one: the new file reaches the
// disk before its rename, the folder's entry after it. Seen in the calls the
// program makes.
TEST(CommandLine, ExportFlushesTheFileBeforeItsRenameAndTheFolderAfter) {
  QTemporaryDir dir;
  // LeakSanitizer cannot work under ptrace; the sanitizer build leaves it out here.
  const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
  // Added behind the options already there, with a colon between, so that a sanitizer build keeps
  // its other settings. The old value is put back right after the run.
  qputenv("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
  // Here strace is the program that Program starts, and the real one is among its arguments. -f
  // follows threads and child processes too, and -o writes the calls into a file, away from
  // stderr. strace ends with the status of the program it watched, so the check for 0 still speaks
  // about the export.
  const Result r = Program({"-f", "-e", "trace=openat,fsync,rename", "-o", "calls", BINOMIAL_EXE,
                            "--export", "bild.png"},
                           dir.path(), {}, "strace");
  qputenv("ASAN_OPTIONS", sanitizer);
  ASSERT_EQ(r.status, 0) << r.err;
  QFile log(dir.filePath("calls"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString calls = QString::fromUtf8(log.readAll());
  // The last temporary file is the one renamed into place.
  static const QRegularExpression open(
      QStringLiteral("openat\\(AT_FDCWD, \"(\\./\\.binomial-[0-9a-f]+)\".*O_CREAT.* = (\\d+)"));
  QString temp, fd;
  qsizetype opened = -1;
  // Each match overwrites the one before, so the loop ends with the name, descriptor and position
  // of the last temporary file opened. The position is needed because descriptor numbers are used
  // again after a close.
  for (auto m = open.globalMatch(calls); m.hasNext();) {
    const auto match = m.next();
    temp = match.captured(1);
    fd = match.captured(2);
    opened = match.capturedStart(0);
  }
  ASSERT_FALSE(temp.isEmpty()) << calls.toStdString();
  // Looks for a rename that succeeded, from that temporary name to the final one. If there is
  // none, the result is -1 and the two searches starting from it mean nothing; the assertion on
  // rename ends the test before they are used.
  const qsizetype rename = calls.indexOf("rename(\"" + temp + "\", \"bild.png\") = 0");
  const auto fsync = [](const QString& descriptor) {
    return QRegularExpression("fsync\\(" + descriptor + "\\)\\s*= 0");  // strace pads
  };
  // Searches backwards from the rename, so an fsync after it cannot be taken for the one that has
  // to come before.
  const qsizetype fileFlushed = calls.lastIndexOf(fsync(fd), rename);
  const qsizetype openedFolder = calls.indexOf(
      QRegularExpression(QStringLiteral("openat\\(AT_FDCWD, \"\\.\", O_RDONLY")), rename);
  ASSERT_GE(rename, 0) << calls.toStdString();
  // An fsync with the same descriptor number before the temporary file was opened belongs to
  // another file, hence the comparison with opened. The full order asked for is open, fsync,
  // rename, open the folder, fsync the folder.
  EXPECT_GT(fileFlushed, opened) << "no fsync of the file before its rename";
  ASSERT_GT(openedFolder, rename) << calls.toStdString();
  // The pattern does not cross a line end, so the descriptor is read from the very call that
  // opened the folder and not from a later one.
  static const QRegularExpression folderFd(QStringLiteral("O_DIRECTORY[^\\n]* = (\\d+)"));
  const QString folder = folderFd.match(calls, openedFolder).captured(1);
  // Starts at the folder's opening, because its descriptor may have the same number the temporary
  // file had, whose fsync lies before the rename.
  EXPECT_GT(calls.indexOf(fsync(folder), openedFolder), openedFolder)
      << "no fsync of the folder after the rename";
}

// A write that fails after it began is status 1 with its reason; the old
// file stays as it was and no temporary file is left. The shell's file size
// limit stops the write part way (SIGXFSZ ignored, so write() fails).
TEST(CommandLine, ExportThatFailsWhileWritingKeepsTheOldFile) {
  QTemporaryDir dir;
  QFile old(dir.filePath("bild.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("alt");
  old.close();
  const Result r = Shell("trap '' XFSZ; ulimit -f 1; exec \"$0\" --export bild.png", dir.path());
  // The limit is one block, less than the chart needs. Without the trap the signal would kill the
  // program and there would be no message to check; an ignored signal stays ignored across exec,
  // so the program sees a failing write instead. Status 1 sets this apart from input refused
  // beforehand, which is 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "binomial: Das Diagramm ließ sich nicht als „bild.png“ speichern. Die Datei würde "
            "größer, als erlaubt ist.\n");
  // Hidden names are listed too, so a temporary file left behind by the broken write would show up
  // here.
  EXPECT_EQ(FilesIn(dir.path()), QStringList{"bild.png"});
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "alt");
}

TEST(CommandLine, ExportWritesEachKindWithoutADisplay) {
  QTemporaryDir dir;
  // The capital ending checks that the kind of file is recognised whatever the case of its
  // letters.
  for (const char* name : {"b.png", "b.svg", "b.PDF"}) {
    SCOPED_TRACE(name);
    const Result r = Program({"-n", "30", "--gauss", "--export", name}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "") << "nothing to say after a good export";
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(8);
    // endsWith does respect case, so b.PDF matches neither of the first two and reaches the last
    // branch, which is the one meant for it. The eight bytes read above are enough for the longest
    // of these signatures.
    const QByteArray expected = QByteArray(name).endsWith("png")   ? QByteArray("\x89PNG")
                                : QByteArray(name).endsWith("svg") ? QByteArray("<?xml")
                                                                   : QByteArray("%PDF");
    EXPECT_TRUE(head.startsWith(expected)) << head.toStdString();
  }
}

// A program copied away from its printing module still writes pictures and
// PDF files; an SVG file it refuses with the reason, and writes nothing.
TEST(CommandLine, ExportWithoutThePrintingModuleSaysWhy) {
  QTemporaryDir dir;
  const QString alone = dir.filePath("binomial");
  // QFile::copy takes the permissions along, so the copy can be run. The folder holds nothing
  // else, in particular no libbinomial-printing.so next to it.
  ASSERT_TRUE(QFile::copy(BINOMIAL_EXE, alone));
  for (const char* name : {"b.png", "b.pdf"}) {
    const Result r = Program({"--export", name}, dir.path(), {}, alone);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  }
  const Result r = Program({"--export", "b.svg"}, dir.path(), {}, alone);
  EXPECT_EQ(r.status, 1);
  const std::string said =
      "binomial: Das Diagramm ließ sich nicht als „b.svg“ speichern. Der Programmteil für "
      "Drucken und SVG ließ sich nicht laden (";
  // Searched and not compared whole, since the text in the brackets comes from the attempt to load
  // the module and is not spelled out here; only the module's name has to be in it.
  EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("libbinomial-printing.so"), std::string::npos) << r.err;
  // The listing is sorted, and the copied program itself is part of it. That b.svg is absent shows
  // the failed export left no empty file behind.
  EXPECT_EQ(FilesIn(dir.path()), (QStringList{"b.pdf", "b.png", "binomial"}));
}

// ---------------------------------------------------------------- the same state by hand

class ExportedState : public MainWindowTest {
 protected:
  void TearDown() override {
    // Tabelle() is null in the tests that open no table. The table is hidden before the base class
    // tears down, while f can still be used.
    if (f->Tabelle()) f->Tabelle()->Hide();
    MainWindowTest::TearDown();
  }
};

// Sends key presses to the bar's widget, as a user would, and does not set the position directly.
// One arrow key moves a bar by one step, Home and End go to its limits; the counts in the cases
// below are distances from the start values.
void Keys(TScrollBar* bar, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) QTest::keyClick(bar->Handle(), key);
}

TEST_F(ExportedState, PngEqualsTheWindowMovedThereByKeysAndClicks) {
  // Each row describes one state twice, as options and as actions. The start state is n = 20, p =
  // 0,5 and a y scale of 150, so 80 steps to the right make n = 100 and 20 steps to the left make
  // p = 0,3. If a default changes, the numbers of steps have to change with it.
  const struct {
    const char* name;
    QStringList args;
    std::function<void(TForm1&)> byHand;
  } cases[] = {
      {"start", {}, [](TForm1&) {}},
      {"n = 1", {"-n", "1"}, [](TForm1& f) { Keys(f.ScrollBar1, Qt::Key_Home); }},
      {"n = 200, both overlays",
       {"-n", "200", "--gauss", "--poisson"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_End);
         QTest::mouseClick(f.BitBtn3->Handle(), Qt::LeftButton);
         QTest::mouseClick(f.BitBtn5->Handle(), Qt::LeftButton);
       }},
      {"p = 0", {"-p", "0"}, [](TForm1& f) { Keys(f.ScrollBar3, Qt::Key_Home); }},
      {"range and y scale",
       {"-p", "0.3", "--y-achse", "35", "--bereich", "3-8"},
       [](TForm1& f) {
         // The p bar counts hundredths: 50 less 20 is 30, that is 0,3. The upper bound
         // (ScrollBar5) goes to 8 before the lower one (ScrollBar4) goes to 3, so the lower is at
         // no moment above the upper.
         Keys(f.ScrollBar3, Qt::Key_Left, 20);
         Keys(f.ScrollBar2, Qt::Key_Home);
         Keys(f.ScrollBar5, Qt::Key_Right, 8);
         Keys(f.ScrollBar4, Qt::Key_Right, 3);
       }},
      {"2σ at n = 100",
       {"-n", "100", "--sigma", "2"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 80);
         // The factor is passed in hundredths, 200 for 2σ and 196 for 1,96σ.
         f.MarkiereSigma(200);
       }},
      {"1,96σ after a range, which it replaces",
       {"-n", "60", "-p", "0.3", "--bereich", "0-3", "--sigma", "1,96"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 40);
         Keys(f.ScrollBar3, Qt::Key_Left, 20);
         // The range 0 to 3 is set first and then replaced by the marking. The command line gives
         // both options too, so the picture shows that --sigma wins over --bereich.
         Keys(f.ScrollBar5, Qt::Key_Right, 3);
         f.MarkiereSigma(196);
       }},
      {"two-sided at 5 %",
       {"-n", "100", "--annahme", "zweiseitig,5"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 80);
         f.MarkiereAnnahme(Seite::zweiseitig, {5, 100});
       }},
      {"left-sided at 2,5 % with the normal curve",
       {"-n", "50", "-p", "0,4", "--annahme", "links,2,5", "--gauss"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 30);
         Keys(f.ScrollBar3, Qt::Key_Left, 10);
         QTest::mouseClick(f.BitBtn3->Handle(), Qt::LeftButton);
         // The level is a fraction, 25/1000 for the 2,5 % that the option writes with a decimal
         // comma. The normal curve is switched on before the marking here and named after it in
         // the options; the picture must not depend on that order.
         f.MarkiereAnnahme(Seite::links, {25, 1000});
       }},
      {"a simulation in the light palette, no window shown",
       {"-n", "10", "-p", "0,3", "--bereich", "2-4", "--y-achse", "100", "--simulation", "1000",
        "--seed", "2026", "--hell"},
       [](TForm1& f) {
         // Ten steps back from 20 give n = 10, twenty from 50 give p = 0,3, and fifty from 150
         // give the y scale of 100.
         Keys(f.ScrollBar1, Qt::Key_Left, 10);
         Keys(f.ScrollBar3, Qt::Key_Left, 20);
         Keys(f.ScrollBar2, Qt::Key_Left, 50);
         Keys(f.ScrollBar5, Qt::Key_Right, 4);
         Keys(f.ScrollBar4, Qt::Key_Right, 2);
         f.Farben1->Click();
         f.Versuche1->Click();
         TForm7& w = *f.SimulationsFenster();
         w.Edit2->SetText("2026");
         QTest::mouseClick(w.BitBtn4->Handle(), Qt::LeftButton);
         // Makes sure the click really did the 1000 runs; otherwise a differing picture would not
         // tell whether the simulation or the drawing was at fault.
         ASSERT_EQ(w.Lauf().Durchgaenge(), 1000u);
       }},
      {"p = 1/6, a test and its true p1",
       {"-n", "60", "-p", "1/6", "--annahme", "zweiseitig,5", "--alternative", "1/3"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 40);
         // 1/6 is not a whole number of hundredths, so the bar cannot reach it and the value is
         // typed into the dialog. The same dialog serves p₁ a few lines below, after Fehler2Art1
         // has opened it for that purpose.
         f.GenauP1->Click();
         f.PEingabe()->Edit1->SetText("1/6");
         QTest::mouseClick(f.PEingabe()->BitBtn1->Handle(), Qt::LeftButton);
         f.MarkiereAnnahme(Seite::zweiseitig, {5, 100});
         f.Fehler2Art1->Click();
         f.PEingabe()->Edit1->SetText("1/3");
         QTest::mouseClick(f.PEingabe()->BitBtn1->Handle(), Qt::LeftButton);
       }},
      {"cumulated in the light palette, a range",
       {"-n", "40", "--bereich", "15-25", "--hell", "--kumuliert"},
       [](TForm1& f) {
         Keys(f.ScrollBar1, Qt::Key_Right, 20);
         Keys(f.ScrollBar5, Qt::Key_Right, 25);
         Keys(f.ScrollBar4, Qt::Key_Right, 15);
         f.Farben1->Click();
         f.Kumuliert1->Click();
       }},
      {"light palette",
       {"--hell", "--gauss"},
       [](TForm1& f) {
         QTest::mouseClick(f.BitBtn3->Handle(), Qt::LeftButton);
         // The palette is switched by its shortcut here, and a shortcut reaches only a window that
         // is active, hence showing it and waiting. The check that follows tells a lost key press
         // from a wrong picture.
         f.Show();
         f.Handle()->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(f.Handle()));
         QTest::keyClick(f.ScrollBar1->Handle(), Qt::Key_B, Qt::ControlModifier);
         ASSERT_TRUE(f.Farben1->Checked());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const Result r = Program(c.args + QStringList{"--export", "chart.png"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Brought to one pixel format, so that the comparison is about colours and not about how the
    // PNG happens to store them.
    const QImage exported = QImage(dir.filePath("chart.png")).convertToFormat(QImage::Format_RGB32);
    // The steps in byHand are counted from the start values, so the traces of the case before have
    // to go first.
    Restart();
    c.byHand(*f);
    const QImage shown = ShownChart();
    ASSERT_EQ(exported.size(), QSize(700, 400));
    EXPECT_TRUE(exported == shown) << "the exported chart differs from the window's";
  }
}

// --oc with --export saves the OC window's picture, as the window shows it.
TEST_F(ExportedState, OcExportIsTheOcWindowsPicture) {
  QTemporaryDir dir;
  const Result r = Program({"-n", "50", "-p", "0,1667", "--annahme", "rechts,5", "--alternative",
                            "0,3", "--oc", "--export", "oc.png"},
                           dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  // The same options without --export are now applied in this process, which opens the window
  // itself. Its canvas can then be compared with the file the separate program wrote.
  const CommandLine line = ParseCommandLine(
      {"-n", "50", "-p", "0,1667", "--annahme", "rechts,5", "--alternative", "0,3", "--oc"});
  ASSERT_EQ(line.kind, CommandLine::Start) << line.text;
  ApplyStartState(*f, line.state);
  // Shows that the typed p is kept with all four decimals and not rounded to the hundredths of the
  // bar.
  EXPECT_EQ(f->Edit3->Text(), "0,1667");
  TForm9* oc = f->OCFenster();
  ASSERT_NE(oc, nullptr);
  EXPECT_TRUE(oc->Visible());
  const QImage exported = QImage(dir.filePath("oc.png")).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(PictureIs(*oc->Image1->Canvas(), exported));
  // The fixture's TearDown hides only the table, so a test that opens another window has to hide
  // it itself.
  oc->Hide();
}

// The table is a window: the command line is applied in-process, as main does.
TEST_F(ExportedState, TabelleOpensTheTableBesideTheMainWindowWithTheMarking) {
  const CommandLine plain = ParseCommandLine({"-n", "30", "--sigma", "1"});
  ASSERT_EQ(plain.kind, CommandLine::Start) << plain.text;
  ApplyStartState(*f, plain.state);
  EXPECT_EQ(f->Tabelle(), nullptr) << "no table without the option";

  Restart();
  const CommandLine line = ParseCommandLine({"-n", "30", "--sigma", "1", "--tabelle"});
  ASSERT_EQ(line.kind, CommandLine::Start) << line.text;
  ApplyStartState(*f, line.state);
  TForm5* t = f->Tabelle();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Visible());
  EXPECT_GE(t->Left(), f->Left() + f->Width()) << "beside the main window, not over it";
  // One row for each number of hits from 0 to 30, so row k stands for k hits in the loop below.
  EXPECT_EQ(t->StringGrid1->RowCount(), 31);
  // p and the factor are given in hundredths: n = 30, p = 0,5, one σ. With μ = 15 and σ = √7,5 ≈
  // 2,74 the range is 15 ± 2,74. The marked rows and the caption are both measured against the
  // bounds this returns.
  const Grenzen g = SigmaUmgebung(30, 50, 100);
  for (int k = 0; k <= 30; ++k)
    EXPECT_EQ(t->StringGrid1->RowMarked(k), g.untere <= k && k <= g.obere) << k;
  // The sum is compared with the main window's own field, so the two windows cannot show different
  // numbers for one marking.
  EXPECT_EQ(t->Label1->Caption(), "Summe P(" + std::to_string(g.untere) + " ≤ X ≤ " +
                                      std::to_string(g.obere) + ") = " + f->Edit5->Text());
}

// --simulation opens the window with its fields typed and its runs done; the
// table, opened after it, has their columns.
TEST_F(ExportedState, SimulationRunsInTheWindowBeforeTheTableOpens) {
  const CommandLine line = ParseCommandLine(
      {"-n", "10", "-p", "0,3", "--simulation", "1000", "--seed", "2026", "--tabelle"});
  ASSERT_EQ(line.kind, CommandLine::Start) << line.text;
  ApplyStartState(*f, line.state);
  TForm7* w = f->SimulationsFenster();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Edit1->Text(), "1000");
  // The counts that follow belong to this seed. There are eleven, for 0 to 10 hits, and they add
  // up to the 1000 runs. They pin the random sequence: a change to the generator or to how it is
  // used shows up here.
  EXPECT_EQ(w->Edit2->Text(), "2026");
  EXPECT_EQ(w->Lauf().Anzahlen(),
            (std::vector<std::uint64_t>{22, 107, 227, 296, 196, 108, 39, 4, 1, 0, 0}));
  // Must hold before a cell of column 6 is read. Row 3 of that column is the count for three hits,
  // the same 296 as in the list above; a table opened before the runs were done would not have it.
  ASSERT_EQ(f->Tabelle()->StringGrid1->ColCount(), 8);
  EXPECT_EQ(f->Tabelle()->StringGrid1->CellText(6, 3), "296");
  // Not covered by TearDown, and Restart is about to replace the main window's state.
  w->Hide();
  // Without a seed the window's own start value.
  Restart();
  const CommandLine ohne = ParseCommandLine({"--simulation", "5"});
  ASSERT_EQ(ohne.kind, CommandLine::Start) << ohne.text;
  ApplyStartState(*f, ohne.state);
  // Leaving out --seed is not a random start: the fixed default is used, so such a run can be
  // repeated as well.
  EXPECT_EQ(f->SimulationsFenster()->Lauf().Seed(), kSimulationSeed);
  EXPECT_EQ(f->SimulationsFenster()->Lauf().Durchgaenge(), 5u);
  f->SimulationsFenster()->Hide();
}

}  // namespace
