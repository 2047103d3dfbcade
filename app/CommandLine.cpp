/*
 * Translates between command lines and the program's state, in both directions. ParseCommandLine
 * checks the spelling of the arguments itself, collects their values in a map, lets Qt's parser
 * tell which options are set, and passes both to Check for a start state or to InverseAntwort for
 * a printed answer. Whatever finds a bad value throws a Refusal, which ParseCommandLine alone
 * turns into an error result. Stapel calls ParseCommandLine again for each line of a file.
 * ApplyStartState plays a checked state into the main window, and StateArguments reads one back
 * out in a form the parser accepts. OpenWindows and ReopenWindows do the same for the windows that
 * no option describes in full.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

#include "Unit1/ChartFiles.h"
#include "Unit1/Ranges.h"
#include "Unit1/Unit1.h"
#include "Unit12/Antworten.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "Unit8/Unit8.h"
#include "Unit9/Unit9.h"
#include "app/Options.h"
#include "app/Zoom.h"
#include "vcl/Application.h"
#include "vcl/Files.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Printable.h"
#include "vcl/core/Translate.h"

namespace {

// How the option is written: one dash for a letter, two for a word.
std::string Written(const std::string& name) { return (name.size() == 1 ? "-" : "--") + name; }

// What the user gave, repeated so that a terminal shows it and obeys none of it.
std::string Quoted(const std::string& s) {
  //: The quotation marks around a value the user gave.
  return Fill(Texts::Tr("„%1“"), {Printable(s)});
}

// The option an argument names in its one allowed form, or null.
const OptionText* OptionWritten(const std::string& argument) {
  // The pointer handed back leads into the table and later serves as a key in ParseCommandLine, so
  // ProgramOptions has to return the same lasting table on each call.
  for (const OptionText& o : ProgramOptions())
    for (const std::string& name : o.names)
      if (argument == Written(name)) return &o;
  return nullptr;
}

std::string AllOptions() {
  std::string list;
  for (const OptionText& o : ProgramOptions())
    for (const std::string& name : o.names) list += (list.empty() ? "" : ", ") + Written(name);
  return list;
}

bool IsLanguageCode(const std::string& value) {
  return IsProgramLanguage(QString::fromStdString(value));
}

// Carries the bare sentence. ParseCommandLine adds the "binomial: " in front and the line break,
// so a thrower must add neither.
struct Refusal {
  std::string line;
};

// Never returns, which is why callers go on to use the value right after their test and
// SigmaFaktor can end without a return.
[[noreturn]] void Refuse(const std::string& option, const std::string& value,
                         const std::string& allowed) {
  throw Refusal{Fill(Texts::Tr("%1 %2 ist nicht erlaubt; erlaubt ist %3."),
                     {option, Quoted(value), allowed})};
}

// Values come as the bytes of argv, so that a refusal repeats them exactly.
int WholeNumber(const std::string& option, const std::string& raw, int min, int max,
                const std::string& allowed) {
  // Nine digits at most, so the largest value, 999999999, still fits an int and toInt cannot
  // overflow. Signs, blanks and an empty text fail here; leading zeros pass.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  const QString value = QString::fromStdString(raw);
  if (!digits.match(value).hasMatch()) Refuse(option, raw, allowed);
  const int v = value.toInt();
  if (v < min || v > max) Refuse(option, raw, allowed);
  return v;
}

// A number with up to `wholeDigits` digits before a comma or point and up to
// two after it, in hundredths; none for any other form.
std::optional<int> InHundredths(const std::string& raw, int wholeDigits) {
  // Indexed by wholeDigits - 1, so wholeDigits must be 1, 2 or 3.
  static const QRegularExpression forms[] = {
      QRegularExpression(QStringLiteral("^([0-9]{1})(?:[.,]([0-9]{1,2}))?$")),
      QRegularExpression(QStringLiteral("^([0-9]{1,2})(?:[.,]([0-9]{1,2}))?$")),
      QRegularExpression(QStringLiteral("^([0-9]{1,3})(?:[.,]([0-9]{1,2}))?$"))};
  const auto m = forms[wholeDigits - 1].match(QString::fromStdString(raw));
  if (!m.hasMatch()) return std::nullopt;
  // Padding makes the digits hundredths: "0,3" gives "30" and so 30, "1,64" gives 164, and "2" has
  // no fraction, gets "00" and becomes 200.
  QString fraction = m.captured(2);
  while (fraction.size() < 2) fraction += QLatin1Char('0');
  return m.captured(1).toInt() * 100 + fraction.toInt();
}

// A probability as the p dialog takes it, without blanks around it.
Anteil Probability(const std::string& option, const std::string& raw) {
  const std::string allowed = Texts::Tr(
      "eine Zahl von 0 bis 1 mit höchstens vier Nachkommastellen, mit Komma oder Punkt, "
      "oder ein Bruch a/b mit b von 1 bis 1000, etwa 0,3, 0.1667 oder 1/6");
  const std::optional<Anteil> p = AnteilAusText(raw);
  // A blank anywhere refuses the text, even where AnteilAusText has made a number of it.
  if (!p || raw.find_first_of(" \t") != std::string::npos) Refuse(option, raw, allowed);
  return *p;
}

// 1, 2, 3, 1,64, 1,96 or 2,58 as c100; the menu offers the same six.
int SigmaFaktor(const std::string& raw) {
  // "1.0" becomes 100 and is taken. "1,6" becomes 160, is none of the six and falls through to the
  // refusal, as does a third decimal, which InHundredths does not accept.
  const std::optional<int> c100 = InHundredths(raw, 1);
  if (c100)
    for (int known : {100, 200, 300, 164, 196, 258})
      if (*c100 == known) return *c100;
  Refuse("--sigma", raw, Texts::Tr("C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt"));
}

// S,A: the side ends at the first comma, the level may hold another.
Annahme AnnahmeAus(const std::string& raw) {
  const std::string allowed = Texts::Tr(
      "S,A mit der Seite S zweiseitig, links oder rechts und α = A Prozent von 0,1 bis 50, mit "
      "Komma oder Punkt, etwa zweiseitig,5 oder links,2.5");
  const QString value = QString::fromStdString(raw);
  // "zweiseitig,2,5" splits into "zweiseitig" and "2,5", because only the first comma separates.
  // Without any comma there is no level and the value is refused.
  const int comma = int(value.indexOf(QLatin1Char(',')));
  if (comma < 0) Refuse("--annahme", raw, allowed);
  const QString side = value.left(comma);
  Annahme a{};
  if (side == QLatin1String("zweiseitig"))
    a.seite = Seite::zweiseitig;
  else if (side == QLatin1String("links"))
    a.seite = Seite::links;
  else if (side == QLatin1String("rechts"))
    a.seite = Seite::rechts;
  else
    Refuse("--annahme", raw, allowed);
  const std::optional<Alpha> alpha = AlphaAusProzent(value.mid(comma + 1).toStdString());
  if (!alpha) Refuse("--annahme", raw, allowed);
  a.alpha = *alpha;
  return a;
}

// Each option's value as given, under the option's last name.
using Values = std::map<std::string, std::string>;

// The lines of a --stapel file, each checked as a command line of its own
// that writes one file; the first bad line refuses the whole file.
std::vector<StartState> Stapel(const std::string& file) {
  // Opened as binary, so line ends arrive unchanged on every system; the '\r' of a Windows file is
  // taken off below.
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw Refusal{Fill(Texts::Tr("--stapel %1 ist nicht erlaubt; erlaubt ist eine Textdatei, die "
                                 "sich lesen lässt."),
                       {Quoted(file)})};
  std::vector<StartState> states;
  std::string line;
  const auto refuse = [&](int number, const std::string& why) {
    throw Refusal{
        Fill(Texts::Tr("%1, Zeile %2: %3"), {Printable(file), std::to_string(number), why})};
  };
  // Counts every line, skipped ones too, so the number in a message is the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    bool unclosed = false;
    const std::vector<std::string> words = WordsOfLine(line, unclosed);
    if (unclosed)
      refuse(number, Texts::Tr("ein Anführungszeichen \" ist nicht geschlossen; erlaubt sind "
                               "Wörter, getrennt durch Leerzeichen, und \"...\" um ein Wort mit "
                               "Leerzeichen."));
    // Skips blank lines and comments. The test for an empty first word comes before front(),
    // because a line starting with "" yields a word without characters. Quotes were checked before
    // this, so they must be closed in a comment as well.
    if (words.empty() || (!words.front().empty() && words.front().front() == '#')) continue;
    // These concern the whole run, not one chart. Barring --stapel here also keeps a file from
    // naming itself, which would send Stapel, ParseCommandLine and Check round in circles. The
    // words are matched wherever they stand, even as another option's value.
    for (const char* alone : {"--stapel", "--vergroessern", "--zuruecksetzen", "--sprache", "-h",
                              "--help", "-v", "--version"})
      if (std::find(words.begin(), words.end(), alone) != words.end())
        refuse(number, Fill(Texts::Tr("%1 ist in einer Zeile von --stapel nicht erlaubt; erlaubt "
                                      "sind die Optionen eines Diagramms mit --export DATEI."),
                            {alone}));
    const CommandLine parsed = ParseCommandLine(words);
    if (parsed.kind == CommandLine::Error) {
      std::string why = parsed.text;
      // Takes off the ten characters of the prefix and the line break that ParseCommandLine put
      // on, since `refuse` wraps the sentence in a message of its own.
      if (why.rfind("binomial: ", 0) == 0) why.erase(0, 10);
      if (!why.empty() && why.back() == '\n') why.pop_back();
      refuse(number, why);
    }
    // Also catches a line with --quantil or --mindestens: it parses as an answer, whose state is
    // empty and names no file.
    if (parsed.state.exportFile.empty())
      refuse(number, Texts::Tr("--export DATEI fehlt; erlaubt ist eine Zeile, die eine Datei "
                               "schreibt."));
    states.push_back(parsed.state);
    // Keeps the line's number with its state, so that it is still known after the file has been
    // read.
    states.back().zeile = number;
  }
  // Reached by an empty file and by one holding nothing but comments and blank lines.
  if (states.empty())
    throw Refusal{Fill(Texts::Tr("--stapel %1 ist nicht erlaubt; erlaubt ist eine Datei mit "
                                 "mindestens einer Zeile, die ein Diagramm schreibt."),
                       {Quoted(file)})};
  return states;
}

// Builds the state from the options that are set and throws a Refusal at the first bad value or
// combination. A field whose option is missing stays as StartState made it, which ApplyStartState
// takes as "leave alone".
StartState Check(const QCommandLineParser& parser, const Values& values) {
  StartState s;
  const auto given = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
  // at() throws std::out_of_range for a missing key, which ParseCommandLine does not catch. So ask
  // only after `given`, and only by the option's last name, the key used there.
  const auto value = [&](const char* name) { return values.at(name); };
  if (given("n"))
    s.n = WholeNumber("-n", value("n"), Unit1::kMinN, Unit1::kMaxN,
                      Texts::Tr("eine ganze Zahl von 1 bis 200"));
  if (given("p")) {
    const Anteil p = Probability("-p", value("p"));
    // A p that survives the trip through hundredths fits the scroll bar and is kept as its
    // position. 1/6 does not, so the exact fraction is kept along with the text as typed.
    if (AnteilAusHundertsteln(p.Hundertstel()) == p) {
      s.pHundredths = p.Hundertstel();
    } else {
      s.pGenau = p;
      s.pText = value("p");
    }
  }
  if (given("y-achse"))
    s.yScale = WholeNumber("--y-achse", value("y-achse"), Unit1::kMinYScale, Unit1::kMaxYScale,
                           Texts::Tr("eine ganze Zahl von 35 bis 500"));
  if (given("bereich")) {
    // The bounds are held against the n of the same command line, wherever -n stands in it, or
    // against the starting n if it is missing. "30-60" therefore needs an -n of at least 60 or a
    // starting n that large.
    const int n = s.n.value_or(Unit1::kStartN);
    const std::string allowed = Fill(
        Texts::Tr("A-B aus ganzen Zahlen mit 0 ≤ A ≤ B ≤ n, hier n = %1"), {std::to_string(n)});
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})-([0-9]{1,9})$"));
    const std::string v = value("bereich");
    const auto m = form.match(QString::fromStdString(v));
    if (!m.hasMatch()) Refuse("--bereich", v, allowed);
    const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
    // The pattern admits no minus sign, so A ≥ 0 needs no test.
    if (a > b || b > n) Refuse("--bereich", v, allowed);
    s.lower = a;
    s.upper = b;
  }
  s.gauss = given("gauss");
  s.poisson = given("poisson");
  s.light = given("hell");
  s.kumuliert = given("kumuliert");
  if (given("sigma")) s.sigma100 = SigmaFaktor(value("sigma"));
  if (given("annahme")) s.annahme = AnnahmeAus(value("annahme"));
  // Each of the two would mark a range of its own, and the main window has a single active
  // marking.
  if (s.sigma100 && s.annahme)
    throw Refusal{Fill(Texts::Tr("--sigma %1 und --annahme %2 sind zusammen nicht erlaubt; "
                                 "erlaubt ist eine der beiden Markierungen."),
                       {Quoted(value("sigma")), Quoted(value("annahme"))})};
  if (given("alternative")) {
    if (!s.annahme)
      throw Refusal{Fill(Texts::Tr("--alternative %1 ist ohne --annahme nicht erlaubt; erlaubt ist "
                                   "--alternative nur mit --annahme."),
                         {Quoted(value("alternative"))})};
    s.alternative = Probability("--alternative", value("alternative"));
  }
  s.oc = given("oc");
  // --alternative was already refused without --annahme, so testing for it covers both conditions.
  if (s.oc && !s.alternative)
    throw Refusal{Texts::Tr(
        "--oc ist ohne --alternative nicht erlaubt; erlaubt ist --oc nur mit --annahme und "
        "--alternative.")};
  s.tabelle = given("tabelle");
  s.reset = given("zuruecksetzen");
  if (given("simulation")) {
    const int runs = WholeNumber("--simulation", value("simulation"), 1, 1000000,
                                 Texts::Tr("eine ganze Zahl von 1 bis 1000000"));
    // Without --seed the run starts from the same seed the simulation window shows when it is
    // made, so the same command line gives the same start.
    std::uint64_t seed = kSimulationSeed;
    if (given("seed")) {
      const std::string v = value("seed");
      const std::optional<std::uint64_t> typed = SeedAusText(v);
      // Spaces are refused even where SeedAusText has read a number from the text.
      if (!typed || v.find(' ') != std::string::npos)
        Refuse("--seed", v, Texts::Tr("eine ganze Zahl von 0 bis 18446744073709551615"));
      seed = *typed;
    }
    s.simulation = StartState::Simulation{runs, seed};
  } else if (given("seed")) {
    throw Refusal{Fill(Texts::Tr("--seed %1 ist ohne --simulation nicht erlaubt; erlaubt ist "
                                 "--seed nur mit --simulation."),
                       {Quoted(value("seed"))})};
  }
  // Loaded before the parse (see AskedLanguage); here it is only checked.
  if (given("sprache") && !IsLanguageCode(value("sprache")))
    Refuse("--sprache", value("sprache"), Texts::Tr("de oder en"));
  if (given("vergroessern")) {
    if (value("vergroessern") == "auto")
      s.scaleAuto = true;
    else
      s.scale = WholeNumber("--vergroessern", value("vergroessern"), 1, kMostScale,
                            Texts::Tr("eine ganze Zahl von 1 bis 4 oder auto"));
  }
  // `values` holds the options that take a value, --stapel itself among them. With --sprache
  // beside it the count is 2 − 1 = 1 and passes; with -n beside it the count is 2 and the line is
  // refused.
  if (given("stapel")) {
    // The language is the whole run's, so it may stand beside the file.
    if (values.size() - values.count("sprache") > 1 || s.gauss || s.poisson || s.light ||
        s.tabelle || s.reset)
      throw Refusal{
          Texts::Tr("--stapel ist nur allein erlaubt; die übrigen Optionen stehen in "
                    "den Zeilen der Datei.")};
    s.stapelDatei = value("stapel");
    // Parses the whole file at once, so a bad last line is reported before any chart of the
    // earlier lines is written.
    s.stapel = Stapel(s.stapelDatei);
  }
  if (given("export")) {
    // The name as the system gave it: bytes that are not UTF-8 stay as they are.
    const std::string file = value("export");
    // The extension is judged first, because it decides the kind of file; only then is the path
    // tried for writing.
    if (ChartFileFor(file) == ChartFile::None)
      Refuse("--export", file, Texts::Tr("eine Datei mit der Endung .png, .svg oder .pdf"));
    if (const std::string obstacle = FileWriteObstacle(file); !obstacle.empty())
      throw Refusal{Fill(Texts::Tr("--export %1 ist nicht erlaubt; erlaubt ist eine Datei, die "
                                   "sich schreiben lässt. %2"),
                         {Quoted(file), obstacle})};
    s.exportFile = file;
    if (s.tabelle)
      throw Refusal{
          Texts::Tr("--tabelle ist mit --export nicht erlaubt; erlaubt ist --tabelle nur, wenn das "
                    "Programm Fenster zeigt.")};
  }
  return s;
}

// --quantil and --mindestens answer on stdout without a window: only the
// values they take may come with them.
std::string InverseAntwort(const QCommandLineParser& parser, const Values& values) {
  const auto given = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
  const auto value = [&](const char* name) { return values.at(name); };
  const bool quantil = given("quantil"), mindestens = given("mindestens");
  // ParseCommandLine comes here for any of three options, so with neither of these two set it was
  // --sicher alone.
  if (!quantil && !mindestens)
    throw Refusal{
        Texts::Tr("--sicher ist ohne --mindestens nicht erlaubt; erlaubt ist --sicher nur mit "
                  "--mindestens.")};
  // If both are given, --quantil is taken as the task, and the loop below then refuses
  // --mindestens as an option that does not belong to it.
  const std::string task = quantil ? "--quantil" : "--mindestens";
  for (const OptionText& o : ProgramOptions()) {
    const std::string& name = o.names.back();
    // -p goes with both tasks, -n only with --quantil and --sicher only with --mindestens. Any
    // other option that is set is named in the refusal.
    const bool companion = name == "p" || (quantil ? name == "n" : name == "sicher");
    if (Written(name) != task && !companion && given(name.c_str()))
      throw Refusal{Fill(quantil ? Texts::Tr("%1 ist mit %2 nicht erlaubt; erlaubt ist %2 nur mit "
                                             "-n und -p.")
                                 : Texts::Tr("%1 ist mit %2 nicht erlaubt; erlaubt ist %2 nur mit "
                                             "-p und --sicher."),
                         {Written(name), task})};
  }
  const std::string prozent = Texts::Tr(
      "eine Wahrscheinlichkeit in Prozent über 0 und unter 100, mit Komma oder Punkt, etwa 90 "
      "oder 97,5");
  // Missing values fall back to p = 0,5 here and to n = 20 for --quantil. Only --sicher has no
  // default.
  Anteil p = AnteilAusHundertsteln(50);
  if (given("p")) {
    const auto typed = AnteilAusText(value("p"));
    if (!typed)
      Refuse("-p", value("p"),
             Texts::Tr("eine Zahl von 0 bis 1 mit bis zu vier Stellen oder ein Bruch a/b mit "
                       "1 ≤ b ≤ 1000, etwa 0,3 oder 1/6"));
    p = *typed;
  }
  // German digits whatever the system's locale: the line is the answer itself.
  const std::string separator = DecimalSeparatorText();
  // The separator is a setting of the whole process, not of this call, so each way out below has
  // to put the old one back.
  SetDecimalSeparator(',');
  std::vector<std::string> teile;
  try {
    if (quantil) {
      const int n = given("n") ? WholeNumber("-n", value("n"), 1, 200,
                                             Texts::Tr("eine ganze Zahl von 1 bis 200"))
                               : 20;
      const auto q = SicherheitAusProzent(value("quantil"));
      if (!q) Refuse("--quantil", value("quantil"), prozent);
      teile = QuantilAntwort(std::uint32_t(n), p, *q);
    } else {
      const int k = WholeNumber("--mindestens", value("mindestens"), 1, int(kGroesstesN),
                                Texts::Tr("eine ganze Zahl von 1 bis 10000"));
      if (!given("sicher"))
        throw Refusal{
            Texts::Tr("--mindestens braucht --sicher Q: die Wahrscheinlichkeit in Prozent.")};
      const auto q = SicherheitAusProzent(value("sicher"));
      if (!q) Refuse("--sicher", value("sicher"), prozent);
      teile = MindestanzahlAntwort(std::uint32_t(k), p, *q);
    }
  } catch (...) {
    // A refused value throws out of the block above. The separator is restored first, then the
    // same exception goes on to ParseCommandLine, which makes the error text of it.
    SetDecimalSeparator(separator);
    throw;
  }
  SetDecimalSeparator(separator);
  return EineZeile(teile) + "\n";
}

}  // namespace

std::string HelpText() {
  std::string text = Fill(Texts::Tr("Aufruf: binomial [Optionen]\n%1\n\nOptionen:\n"),
                          {Texts::Tr(ProgramSummary())});
  // The names are padded to a column of 22: a left side of 10 bytes gets 12 blanks, so its
  // description starts after 2 + 22 places; one of 21 bytes still gets the minimum of two.
  for (const OptionText& o : ProgramOptions()) {
    std::string left;
    for (const std::string& name : o.names) left += (left.empty() ? "" : ", ") + Written(name);
    if (!o.valueName.empty()) left += " " + Texts::Tr(o.valueName);
    // Columns by characters, not bytes: the table holds no wide letters on the left.
    text += "  " + left + std::string(std::max<std::size_t>(2, 22 - left.size()), ' ') +
            Texts::Tr(o.description) + "\n";
  }
  return text;
}

// Works on the raw arguments, so it finds the language even on a line that ParseCommandLine will
// refuse, and that refusal can then be given in it. An unknown code is passed over here and leaves
// the result empty; Check refuses it later.
std::string AskedLanguage(const std::vector<std::string>& arguments) {
  // i + 1 < size() holds for an empty list as well, where size() - 1 would wrap around, and it
  // leaves out a last argument that has no value after it.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "--sprache" && IsLanguageCode(arguments[i + 1])) return arguments[i + 1];
  return {};
}

// Returns a result in every refused case instead of printing or ending the program. `kind` tells
// the caller whether `text` is help, version, answer or error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const OptionText& o : ProgramOptions()) {
    QStringList names;
    for (const std::string& name : o.names) names << QString::fromStdString(name);
    QCommandLineOption option(names, QString::fromStdString(Texts::Tr(o.description)));
    // A value name is what tells Qt that the option takes a value; without it the next argument
    // would be read as a positional one.
    if (!o.valueName.empty()) option.setValueName(QString::fromStdString(Texts::Tr(o.valueName)));
    parser.addOption(option);
  }
  try {
    // One form per option: "-n 20", "--y-achse 100"; the parser would also take
    // "-n20", "--n" or "--y-achse=100", so they are refused here first.
    std::map<const OptionText*, int> seen;
    // Keyed by the option's last name however it was written, while `seen` counts by table entry.
    // So "-h --help" is one option given twice.
    Values values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string& a = arguments[i];
      const OptionText* o = OptionWritten(a);
      if (!o) {
        // Recognises a known option with its value glued on: "-n20" starts with "-n" and is
        // longer, so the message shows the separated form instead of calling the option unknown.
        for (const OptionText& known : ProgramOptions())
          for (const std::string& name : known.names)
            if (!known.valueName.empty() && a.size() > Written(name).size() &&
                a.compare(0, Written(name).size(), Written(name)) == 0)
              throw Refusal{
                  Fill(Texts::Tr("%1 ist nicht erlaubt; erlaubt ist nur die Form %2, "
                                 "Option und Wert getrennt."),
                       {Quoted(a), Quoted(Written(name) + " " + Texts::Tr(known.valueName))})};
        // A lone "-" is not treated as an option; it gets the message for an unexpected argument.
        if (a.size() > 1 && a[0] == '-')
          throw Refusal{
              Fill(Texts::Tr("unbekannte Option %1; erlaubt sind %2."), {Quoted(a), AllOptions()})};
        throw Refusal{Fill(Texts::Tr("unerwartetes Argument %1; das Programm nimmt nur Optionen, "
                                     "siehe binomial --help."),
                           {Quoted(a)})};
      }
      if (++seen[o] > 1)
        throw Refusal{
            Fill(Texts::Tr("%1 ist mehrfach angegeben; jede Option ist nur einmal erlaubt."),
                 {Written(o->names.back())})};
      // The value is consumed together with its option, so the loop never looks at it as an
      // option: in "-p -n" the second word is p's value, which Probability then refuses.
      if (!o->valueName.empty()) {
        if (i + 1 >= arguments.size())
          throw Refusal{Fill(Texts::Tr("%1 braucht einen Wert %2: %3"),
                             {a, Texts::Tr(o->valueName), Texts::Tr(o->description)})};
        values[o->names.back()] = arguments[++i];  // the value, whatever it looks like
      }
    }
    // Qt skips the first entry as the program's name, so one has to stand there or the first
    // option would be lost.
    QStringList args{QStringLiteral("binomial")};
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    // parse() only reports failure, whereas process() would print and exit by itself. Help and
    // version are therefore answered by hand below.
    if (!parser.parse(args))
      throw Refusal{Texts::Tr("die Befehlszeile ist nicht lesbar; siehe binomial --help.")};
    // Comes after the spelling pass but before the values are checked: "--help -n 999" shows the
    // help, "--help --foo" is still refused.
    if (parser.isSet(QStringLiteral("help"))) return {CommandLine::Help, HelpText(), {}};
    if (parser.isSet(QStringLiteral("version")))
      return {CommandLine::Version, "binomial " BINOMIAL_VERSION "\n", {}};
    // These three bypass Check entirely, so InverseAntwort has to test on its own which options
    // may stand beside them.
    if (parser.isSet(QStringLiteral("quantil")) || parser.isSet(QStringLiteral("mindestens")) ||
        parser.isSet(QStringLiteral("sicher")))
      return {CommandLine::Answer, InverseAntwort(parser, values), {}};
    result.state = Check(parser, values);
  } catch (const Refusal& r) {
    return {CommandLine::Error, "binomial: " + r.line + "\n", {}};
  }
  return result;
}

// Splits at blanks and tabs outside quotation marks: --export "mein Bild.png" gives two words.
// Quotes may also open inside a word, so a"b c"d is the single word ab cd. There is no escape
// character; a backslash is an ordinary one.
std::vector<std::string> WordsOfLine(const std::string& line, bool& error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (const char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      // Set by the quotation mark itself, so that "" counts as an empty word instead of vanishing.
      inWord = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      // exchange hands the finished word over and leaves `word` empty for the next one.
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  error = quoted;
  // With a quote left open nothing is returned, so a caller cannot work with half a line.
  if (error) words.clear();
  return words;
}

// Works through the controls, as a user would, and relies on Check having tested the ranges and
// combinations. The order of the steps is part of the result.
void ApplyStartState(TForm1& f, const StartState& s) {
  // Comes before the bounds below, which Check tested against this n and not against the one the
  // window had.
  if (s.n) f.ScrollBar1->SetPosition(*s.n);
  if (s.pHundredths) f.ScrollBar3->SetPosition(*s.pHundredths);
  if (s.pGenau) f.SetzeP(*s.pGenau, s.pText);
  if (s.yScale) f.ScrollBar2->SetPosition(*s.yScale);
  if (s.upper) f.ScrollBar5->SetPosition(*s.upper);
  if (s.lower) f.ScrollBar4->SetPosition(*s.lower);
  if (s.gauss) f.BitBtn3->Click();
  if (s.poisson) f.BitBtn5->Click();
  if (s.light && !f.Farben1->Checked()) f.Farben1->Click();  // a setting may have chosen it
  if (s.kumuliert) f.Kumuliert1->Click();
  if (s.sigma100) f.MarkiereSigma(*s.sigma100);
  if (s.annahme) f.MarkiereAnnahme(s.annahme->seite, s.annahme->alpha);
  // Belongs to the test marked in the line before; the curve of --oc in turn needs this p₁, hence
  // the order of the three.
  if (s.alternative) f.MarkiereAlternative(*s.alternative);
  if (s.oc) f.ZeigeOC(s.exportFile.empty());
  if (s.simulation) {
    // Has to come first: the next line dereferences the window, which must exist by then.
    f.ZeigeSimulation(s.exportFile.empty());
    TForm7& w = *f.SimulationsFenster();
    w.Edit1->SetText(std::to_string(s.simulation->runs));
    w.Edit2->SetText(std::to_string(s.simulation->seed));
    // Schritt reads both fields and never runs beyond the N it finds there, so they are filled
    // before the call. With N equal to the number asked for, all runs are done in this one step.
    w.Schritt(static_cast<std::uint64_t>(s.simulation->runs));
  }
  if (s.tabelle) f.Tabelle1->Click();
}

namespace {
// 0,3 as "0.30"; 1,96 as "1.96": the forms the parser takes back.
std::string Hundredths(int v) {
  // The pad keeps two decimals: 5 gives "5" and so "0.05", 164 gives "1.64".
  const std::string cents = std::to_string(v % 100);
  return std::to_string(v / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

// α in percent, exactly: its fraction's denominator is 100 times a power of
// ten wherever it came from (the menu, the dialog, the command line).
std::string Percent(Alpha a) {
  // Long division in whole numbers, free of rounding: 25/1000 gives 2500 / 1000 = 2, rest 500, and
  // then 5000 / 1000 = 5, rest 0, so "2.5".
  std::int64_t whole = a.zaehler * 100 / a.nenner, rest = a.zaehler * 100 % a.nenner;
  std::string text = std::to_string(whole);
  if (rest != 0) text += '.';
  // Stops when nothing is left over; the limit of 12 digits ends the loop for a fraction that
  // never comes out even.
  for (int digits = 0; rest != 0 && digits < 12; ++digits) {
    rest *= 10;
    text += char('0' + rest / a.nenner);
    rest %= a.nenner;
  }
  return text;
}

// The words must stay those that AnnahmeAus accepts, since the result is parsed again. The switch
// has no default, so a compiler can warn when a Seite is added.
const char* SideName(Seite s) {
  switch (s) {
    case Seite::links:
      return "links";
    case Seite::rechts:
      return "rechts";
    case Seite::zweiseitig:
      break;
  }
  return "zweiseitig";
}
}  // namespace

// The reverse of ApplyStartState, read from the controls as they stand. What it writes has to pass
// ParseCommandLine, so a new check there may need a change here.
std::vector<std::string> StateArguments(const TForm1& f) {
  std::vector<std::string> a = {
      "-n",        std::to_string(f.ScrollBar1->Position()),
      "-p",        f.PGenau() ? f.PText() : Hundredths(f.ScrollBar3->Position()),
      "--y-achse", std::to_string(f.ScrollBar2->Position())};
  // Exactly one of the three branches writes a marking, which fits the rule in Check that --sigma
  // and --annahme exclude each other. With neither active the two scroll bars give the range.
  const TForm1::Markierung& m = f.AktiveMarkierung();
  if (m.art == TForm1::Markierung::sigma) {
    a.insert(a.end(), {"--sigma", Hundredths(m.c100)});
  } else if (m.art == TForm1::Markierung::test) {
    a.insert(a.end(), {"--annahme", std::string(SideName(m.seite)) + "," + Percent(m.alpha)});
    if (m.p1) a.insert(a.end(), {"--alternative", AnteilText(*m.p1)});
    // Written only together with --alternative, because Check refuses --oc without it, and only
    // while the window is on screen.
    if (m.p1 && f.OCFenster() && f.OCFenster()->Visible()) a.push_back("--oc");
  } else {
    a.insert(a.end(), {"--bereich", std::to_string(f.ScrollBar4->Position()) + "-" +
                                        std::to_string(f.ScrollBar5->Position())});
  }
  if (f.Image2->Visible()) a.push_back("--gauss");
  if (f.Image3->Visible()) a.push_back("--poisson");
  if (f.Farben1->Checked()) a.push_back("--hell");
  if (f.Kumuliert1->Checked()) a.push_back("--kumuliert");
  // A window without runs is left out, because --simulation takes 1 as its least value; the cap in
  // the next line is its greatest. A run of 3 000 000 is therefore written as 1000000.
  if (const TForm7* w = f.SimulationsFenster(); w && w->Visible() && w->Lauf().Durchgaenge() > 0) {
    const std::uint64_t runs = std::min<std::uint64_t>(w->Lauf().Durchgaenge(), 1000000);
    // The seed is that of the counts, not the text in Edit2, which may have been changed since the
    // run began.
    a.insert(a.end(),
             {"--simulation", std::to_string(runs), "--seed", std::to_string(w->Lauf().Seed())});
  }
  if (f.Tabelle() && f.Tabelle()->Visible()) a.push_back("--tabelle");
  return a;
}

namespace {
// The handbook's folder as the catalogue names it (see TForm8::ZeigeSeite).
std::string HandbookFolder() { return Texts::Tr("qrc:/handbuch/"); }
}  // namespace

// "einzelberechnung=50,3,20;info;ueber;simulation=10000;handbuch=fenster.html"
std::string OpenWindows(const TForm1& f) {
  std::string text;
  // Puts ";" before each entry but the first, and "=" only where there is a value. ReopenWindows
  // splits at the same two characters.
  const auto add = [&](const char* name, const std::string& value = {}) {
    text += (text.empty() ? "" : ";") + std::string(name) + (value.empty() ? "" : "=" + value);
  };
  // Each form pointer is tested before use, since a form that has not been created is null and
  // counts as closed.
  if (Form2 && Form2->Visible())
    add("einzelberechnung", std::to_string(Form2->ScrollBar1->Position()) + "," +
                                std::to_string(Form2->ScrollBar2->Position()) + "," +
                                std::to_string(Form2->ScrollBar3->Position()));
  if (Form3 && Form3->Visible()) add("info");
  if (Form4 && Form4->Visible()) add("ueber");
  // The runs come back through --simulation; the number they were to reach, here.
  if (const TForm7* w = f.SimulationsFenster(); w && w->Visible())
    add("simulation", std::to_string(w->ScrollBar1->Position()));
  if (f.Handbuch() && f.Handbuch()->Visible()) {
    // Only the page's name is kept. ZeigeSeite puts the folder in front again, so
    // "qrc:/handbuch/en/fenster.html" is stored as "fenster.html" and opens in the language of the
    // next start. A source outside the folder stays whole.
    std::string page = f.Handbuch()->HtmlView1->Source();
    if (const std::string folder = HandbookFolder(); page.rfind(folder, 0) == 0)
      page.erase(0, folder.size());
    add("handbuch", page);
  }
  return text;
}

// Expects the text of OpenWindows but tolerates any other: unknown names are passed over, and a
// value that is no number or out of range leaves its scroll bar alone.
void ReopenWindows(TForm1& f, const std::string& windows) {
  if (windows.empty()) return;
  // The cases below test Form2, Form3 and Form4 and skip those that are null, so forms still
  // waiting to be created are made first.
  if (Application && !Form2) Application->CreatePendingForms();
  const QStringList parts = QString::fromStdString(windows).split(QLatin1Char(';'));
  for (const QString& part : parts) {
    const QString name = part.section(QLatin1Char('='), 0, 0);
    // Takes everything behind the first "=", so a further "=" stays part of the value.
    const QString value = part.section(QLatin1Char('='), 1);
    if (name == QLatin1String("einzelberechnung") && Form2) {
      const QStringList v = value.split(QLatin1Char(','));
      // n first: k's range follows it; then k and p, as a user would.
      TScrollBar* bars[] = {Form2->ScrollBar1, Form2->ScrollBar2, Form2->ScrollBar3};
      for (int i = 0; i < 3 && i < v.size(); ++i) {
        bool ok = false;
        const int position = v[i].toInt(&ok);
        // Min and Max are read anew in each round, so k is held against the range that the n set
        // just before has given it. Missing entries simply end the loop early.
        if (ok && position >= bars[i]->Min() && position <= bars[i]->Max())
          bars[i]->SetPosition(position);
      }
      Form2->Show();
    } else if (name == QLatin1String("info") && Form3) {
      Form3->Show();
    } else if (name == QLatin1String("ueber") && Form4) {
      // Like the two above, shown only if the form exists by now.
      Form4->Show();
    } else if (name == QLatin1String("simulation") && f.SimulationsFenster()) {
      // Restores the number to be reached, not the runs themselves. The window has to exist
      // already, so a state with --simulation must be applied before this; otherwise the entry is
      // dropped.
      TScrollBar* n = f.SimulationsFenster()->ScrollBar1;
      bool ok = false;
      const int runs = value.toInt(&ok);
      if (ok && runs >= n->Min() && runs <= n->Max()) n->SetPosition(runs);
    } else if (name == QLatin1String("handbuch")) {
      f.ZeigeHandbuch(value.toStdString());
    }
  }
}
