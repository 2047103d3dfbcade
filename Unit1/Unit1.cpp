/*
 * Builds the main window of the binomial chart and turns the user's moves into redrawn pictures.
 * The constructor creates the controls and both menus first and binds the handlers last. From then
 * on the scroll bars hold the state: a change handler writes the bar's text field, lets a marking
 * adjust the limits, and then has the chart, the two approximations and the value table follow.
 * The distribution passes to the drawing code through the globals n and p, which ReadDistribution
 * refills from the bars, so they are copies and not the place to change a value. Counters tell the
 * limit and p handlers whether the program or the user moved a bar; only the user's move cancels a
 * marking or a typed p.
 */
#include "Unit1/Unit1.h"

#include <iterator>
#include <string>
#include <string_view>

#include "Unit1/BarLayer.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Ranges.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "vcl/Menus.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"

// The constructor does not set this pointer; it stays null until the code that creates the window
// assigns it.
TForm1* Form1 = nullptr;

namespace Unit1 {
// Refilled by ReadDistribution at the start of an overlay's drawing; with the bar's range it lies
// between 1 and 200. The 0 here only holds until the first read.
std::uint32_t n = 0;
// The double nearest to the chosen p. Where the exact fraction matters, as for a marking's limits,
// the code asks PAnteil instead.
double p = 0;
// Handed to the simulation, for its own window and for the line it writes at the top of the chart.
double summe = 0;
}  // namespace Unit1

namespace {
const TFont kEdit5Font{.Name = "Arial", .Height = 13, .Bold = true, .Color = clWindowText};
const TFont kBitBtn7Font{.Name = "Arial", .Height = 11, .Bold = true, .Color = clBlue};

// The markings' submenus, one row per item; "-" is a line between groups.
struct SigmaZeile {
  const char* caption;
  // The multiple of σ in hundredths, so that it stays a whole number: 1,96σ is 196. The 0 of a
  // separator row is never used, because such a row gets no handler.
  int c100;
};
// One row carries the whole choice of a test, side and level together; the click handler keeps a
// copy of it and passes both on to MarkiereAnnahme.
struct AnnahmeZeile {
  const char* caption;
  Seite seite;
  // The level as a fraction, numerator first: 5 % is {5, 100}. The separator's {0, 1} is only a
  // filler with a nonzero denominator.
  Alpha alpha;
};
// clang-format off
const SigmaZeile kSigmaZeilen[] = {
    {Texts::Mark("μ ± 1σ (≈ 68,3 %)"),  100},
    {Texts::Mark("μ ± 2σ (≈ 95,4 %)"),  200},
    {Texts::Mark("μ ± 3σ (≈ 99,7 %)"),  300},
    {"-",                               0},
    {Texts::Mark("μ ± 1,64σ (≈ 90 %)"), 164},
    {Texts::Mark("μ ± 1,96σ (≈ 95 %)"), 196},
    {Texts::Mark("μ ± 2,58σ (≈ 99 %)"), 258},
};
// The order of the rows is the order in the submenu, and the handlers are later bound by the same
// index. A row may be added or moved here without touching the constructor, as long as its items
// are still created first in the submenu.
const AnnahmeZeile kAnnahmeZeilen[] = {
    {Texts::Mark("zweiseitig, α = 10 %"),  Seite::zweiseitig, {10, 100}},
    {Texts::Mark("zweiseitig, α = 5 %"),   Seite::zweiseitig, {5, 100}},
    {Texts::Mark("zweiseitig, α = 1 %"),   Seite::zweiseitig, {1, 100}},
    {"-",                                  Seite::zweiseitig, {0, 1}},
    {Texts::Mark("linksseitig, α = 5 %"),  Seite::links,      {5, 100}},
    {Texts::Mark("rechtsseitig, α = 5 %"), Seite::rechts,     {5, 100}},
};
// clang-format on
bool IstLinie(const char* caption) { return std::string_view(caption) == "-"; }
}  // namespace

// The order inside matters: controls before the menus that are attached to them, the popup menu
// before the main menu that borrows its items, and the handlers after both. The two members set up
// here exist before any control does.
TForm1::TForm1()
    : TForm({.Caption = Texts::Tr("Binomialverteilung") + std::string(40, ' ') + "QUORVANTEL" +
                        std::string(35, ' ') + "R. Tellmar",
             .Left = 124,
             .Top = 95,
             .Width = 712,
             .Height = 580,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true}}),
      gezeichnet_(std::make_unique<TGezeichnet>()),
      balken_(std::make_shared<TBarLayer>()) {
  // The chart's first labels (in a canvas's own face) take as long to draw as
  // the rest of the window takes to build: their glyphs are drawn meanwhile.
  PrepareTexts(TFont{}, Unit1::Beschriftungen(Unit1::kStartN, Unit1::kStartYScale));

  // The stored layout, in creation order. The normal overlay lies at left 2 like
  // the chart, so that its curve meets every bar centre.
  // clang-format off
  Image1     = new TImage(this,      {.Left = 2,   .Top = 104, .Width = 700, .Height = 400, .AccessibleName = Texts::Mark("Balkendiagramm")});
  Image2     = new TImage(this,      {.Left = 2,   .Top = 104, .Width = 700, .Height = 400, .Visible = false, .Transparent = true, .AccessibleName = Texts::Mark("Gauß-Kurve")});
  Image3     = new TImage(this,      {.Left = 2,   .Top = 104, .Width = 700, .Height = 400, .Visible = false, .Transparent = true, .AccessibleName = Texts::Mark("Poisson-Kurve")});
  // Besides the formula picture this canvas takes the variance, which gausszeichnen writes from x
  // = 70, y = 78 to the right edge. A different panel size or picture has to leave that strip
  // free. The path is the same one kScreenPalette names.
  Image4     = new TImage(this,      {.Left = 536, .Top = 368, .Width = 160, .Height = 100, .Visible = false, .Picture = ":/images/normal_panel.png", .Transparent = true, .AccessibleName = Texts::Mark("Formel der Gauß-Näherung")});
  Image5     = new TImage(this,      {.Left = 536, .Top = 264, .Width = 160, .Height = 100, .Visible = false, .Picture = ":/images/poisson_panel.png", .Transparent = true, .AccessibleName = Texts::Mark("Formel der Poisson-Näherung")});
  Bevel1     = new TBevel(this,      {.Left = 2,   .Top = 104, .Width = 700, .Height = 400});
  // TabOrder is given explicitly because it differs from the order of creation: after this button
  // come ScrollBar1, ScrollBar3, Edit1, Edit3 and ScrollBar2 with 1 to 5.
  BitBtn1    = new TBitBtn(this,     {.Left = 304, .Top = 72,  .Width = 113, .Height = 25,  .Caption = Texts::Mark("Einzelberechnung"), .TabOrder = 0, .Hint = Texts::Mark("Öffnet das Fenster für Einzelberechnungen: n!, Binomialkoeffizient, B(n; p; k).")});
  GroupBox1  = new TGroupBox(this,   {.Left = 464, .Top = 0,   .Width = 233, .Height = 97,  .Caption = Texts::Mark("Summation"), .TabOrder = 11});
  // Labels belong to their group box and count from its corner, while bars and fields belong to
  // the window. This label at 8 stands at 464 + 8 = 472, flush with ScrollBar4 at Left 472, so
  // moving a group box means moving its bars and fields by hand.
  Label6     = new TLabel(GroupBox1, {.Left = 8,   .Top = 56,  .Width = 83,  .Height = 14,  .Caption = Texts::Mark("untere Grenze:")});
  Label7     = new TLabel(GroupBox1, {.Left = 8,   .Top = 16,  .Width = 79,  .Height = 14,  .Caption = Texts::Mark("obere Grenze:")});
  Label5     = new TLabel(GroupBox1, {.Left = 168, .Top = 40,  .Width = 49,  .Height = 14,  .Caption = Texts::Mark("Summe=")});
  // The maximum of 200 holds only while the window is built. Later it follows the position of
  // ScrollBar5, which keeps the lower limit from passing the upper one.
  ScrollBar4 = new TScrollBar(this,  {.Left = 472, .Top = 72,  .Width = 97,  .Height = 17,  .TabOrder = 6, .Min = 0, .Max = 200, .Position = 0, .AccessibleName = Texts::Mark("untere Grenze"), .Hint = Texts::Mark("Wählt die untere Grenze des Summationsbereichs, von 0 bis zur oberen Grenze.")});
  Edit2      = new TEdit(this,       {.Left = 576, .Top = 68,  .Width = 41,  .Height = 22,  .TabOrder = 8, .AccessibleName = Texts::Mark("untere Grenze"), .Hint = Texts::Mark("Die untere Grenze des Summationsbereichs.")});
  ScrollBar5 = new TScrollBar(this,  {.Left = 472, .Top = 32,  .Width = 97,  .Height = 17,  .TabOrder = 7, .Min = 0, .Max = 200, .Position = 0, .AccessibleName = Texts::Mark("obere Grenze"), .Hint = Texts::Mark("Wählt die obere Grenze des Summationsbereichs, von 0 bis n.")});
  Edit4      = new TEdit(this,       {.Left = 576, .Top = 28,  .Width = 41,  .Height = 22,  .TabOrder = 9, .AccessibleName = Texts::Mark("obere Grenze"), .Hint = Texts::Mark("Die obere Grenze des Summationsbereichs.")});
  Edit5      = new TEdit(this,       {.Left = 632, .Top = 56,  .Width = 57,  .Height = 24,  .TabOrder = 10, .Font = kEdit5Font, .AccessibleName = Texts::Mark("Summe"), .Hint = Texts::Mark("Die Wahrscheinlichkeit, dass X im Summationsbereich liegt.")});
  GroupBox2  = new TGroupBox(this,   {.Left = 8,   .Top = 0,   .Width = 137, .Height = 65,  .Caption = Texts::Mark("Anzahl der Stufen"), .TabOrder = 12});
  Label1     = new TLabel(GroupBox2, {.Left = 48,  .Top = 18,  .Width = 13,  .Height = 14,  .Caption = "n="});
  Edit1      = new TEdit(this,       {.Left = 80,  .Top = 16,  .Width = 41,  .Height = 22,  .TabOrder = 3, .AccessibleName = "n", .Hint = Texts::Mark("Die Anzahl der Stufen n.")});
  // n never reaches 0, since the range starts at kMinN = 1. The drawing code relies on n being
  // positive, for example when the Poisson line takes its n points.
  ScrollBar1 = new TScrollBar(this,  {.Left = 24,  .Top = 40,  .Width = 105, .Height = 17,  .TabOrder = 1, .Min = Unit1::kMinN, .Max = Unit1::kMaxN, .Position = Unit1::kStartN, .AccessibleName = "n", .Hint = Texts::Mark("Wählt die Anzahl der Stufen n, von 1 bis 200.")});
  GroupBox3  = new TGroupBox(this,   {.Left = 152, .Top = 0,   .Width = 145, .Height = 65,  .Caption = Texts::Mark("Einzelwahrscheinlichkeit"), .TabOrder = 13});
  Label8     = new TLabel(GroupBox3, {.Left = 40,  .Top = 18,  .Width = 13,  .Height = 14,  .Caption = "p="});
  Edit3      = new TEdit(this,       {.Left = 216, .Top = 16,  .Width = 33,  .Height = 22,  .TabOrder = 4, .AccessibleName = "p", .Hint = Texts::Mark("Die Einzelwahrscheinlichkeit p.")});
  // The position is p in hundredths, so 50 stands for p = 0.5. A finer p is kept in genauesP_ and
  // not in this bar.
  ScrollBar3 = new TScrollBar(this,  {.Left = 168, .Top = 40,  .Width = 105, .Height = 17,  .TabOrder = 2, .Min = 0, .Max = 100, .Position = 50, .AccessibleName = "p", .Hint = Texts::Mark("Wählt die Einzelwahrscheinlichkeit p, von 0 bis 1 in Hundertsteln.")});
  GroupBox4  = new TGroupBox(this,   {.Left = 304, .Top = 0,   .Width = 153, .Height = 57,  .Caption = Texts::Mark("y-Achse"), .TabOrder = 14});
  // The position is the height of 0.1 in pixels, and the curves multiply it by ten: at the
  // starting 150 a probability of 0.2 lies 0.2 * 1500 = 300 pixels above the baseline.
  ScrollBar2 = new TScrollBar(this,  {.Left = 329, .Top = 24,  .Width = 105, .Height = 17,  .TabOrder = 5, .Min = Unit1::kMinYScale, .Max = Unit1::kMaxYScale, .Position = Unit1::kStartYScale, .AccessibleName = Texts::Mark("y-Achse"), .Hint = Texts::Mark("Streckt die y-Achse: 0,1 ist 35 bis 500 Pixel hoch.")});
  // The on and off buttons of an approximation share one place, here and for BitBtn5 and BitBtn6.
  // Just one of each pair may be visible, which FormCreate sets up and the click handlers keep.
  BitBtn3    = new TBitBtn(this,     {.Left = 8,   .Top = 72,  .Width = 137, .Height = 25,  .Caption = Texts::Mark("Gauss-Verteilung ein"), .TabOrder = 15, .Hint = Texts::Mark("Legt die Gauß-Näherung über die Balken.")});
  BitBtn4    = new TBitBtn(this,     {.Left = 8,   .Top = 72,  .Width = 137, .Height = 25,  .Caption = Texts::Mark("Gauss-Verteilung aus"), .TabOrder = 16, .Hint = Texts::Mark("Nimmt die Gauß-Näherung wieder weg.")});
  BitBtn5    = new TBitBtn(this,     {.Left = 152, .Top = 72,  .Width = 145, .Height = 25,  .Caption = Texts::Mark("Poisson-Verteilung ein"), .TabOrder = 17, .Hint = Texts::Mark("Legt die Poisson-Näherung über die Balken.")});
  BitBtn6    = new TBitBtn(this,     {.Left = 152, .Top = 72,  .Width = 145, .Height = 25,  .Caption = Texts::Mark("Poisson-Verteilung aus"), .TabOrder = 18, .Hint = Texts::Mark("Nimmt die Poisson-Näherung wieder weg.")});
  BitBtn2    = new TBitBtn(this,     {.Left = 424, .Top = 72,  .Width = 33,  .Height = 25,  .Caption = Texts::Mark("Info"), .TabOrder = 19, .Hint = Texts::Mark("Erklärt, wann die beiden Näherungen gut sind.")});
  BitBtn7    = new TBitBtn(this,     {.Left = 8,   .Top = 512, .Width = 105, .Height = 25,  .Caption = "QUORVANTEL", .TabOrder = 20, .Font = kBitBtn7Font, .Hint = Texts::Mark("Nennt die Sammlung, zu der das Programm gehört.")});
  Label9     = new TLabel(this,      {.Left = 124, .Top = 508, .Width = 576, .Height = 36,  .Visible = false});
  // clang-format on

  // The chart's context menu, one row per item.
  PopupMenu1 = new TPopupMenu(this);
  // clang-format off
  Kopieren1  = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Diagramm kopieren"),            .ShortCut = "Ctrl+C"});
  Speichern1 = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Diagramm speichern …"),         .ShortCut = "Ctrl+S"});
  Drucken1   = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Drucken …"),                    .ShortCut = "Ctrl+P"});
  Farben1    = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Farben für Papier und Beamer"), .ShortCut = "Ctrl+B", .AutoCheck = true});
               new TMenuItem(PopupMenu1, {.Caption = "-"});
  Tabelle1   = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Wertetabelle …"),               .ShortCut = "Ctrl+T"});
  Sigma1     = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("σ-Umgebung markieren")});
  Annahme1   = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Annahmebereich markieren")});
  Umkehr1    = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Umkehraufgaben …")});
  Vertrauen1 = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Vertrauensintervall …")});
  Versuche1  = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Simulation …"),                 .ShortCut = "Ctrl+M"});
  // p beyond hundredths, a test's error of the second kind, the cumulated view.
  Fehler2Art1 = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Fehler 2. Art …")});
  OC1         = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Operationscharakteristik …")});
                new TMenuItem(PopupMenu1, {.Caption = "-"});
  GenauP1     = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("p genau eingeben …")});
  Kumuliert1  = new TMenuItem(PopupMenu1, {.Caption = Texts::Mark("Kumuliert"), .AutoCheck = true});
  // clang-format on
  for (const SigmaZeile& z : kSigmaZeilen) new TMenuItem(Sigma1, {.Caption = z.caption});
  // Separator rows become items too, so that item i of the submenu is row i of the table. The
  // binding at the end of the constructor depends on this.
  for (const AnnahmeZeile& z : kAnnahmeZeilen) new TMenuItem(Annahme1, {.Caption = z.caption});
  // Added after the table's six rows, so these two items take the places 6 and 7 and leave the
  // indices of the rows alone.
  new TMenuItem(Annahme1, {.Caption = "-"});
  Alpha1 = new TMenuItem(Annahme1, {.Caption = Texts::Mark("anderes α …")});
  PopupMenu = PopupMenu1;

  // Several entries below are made from an item of the popup menu, such as *Kopieren1, so that
  // menu has to be complete by now. Handlers are bound further down to the named items only.
  MainMenu1 = new TMainMenu(this);
  // clang-format off
  Datei1            = new TMenuItem(MainMenu1, {.Caption = Texts::Mark("&Datei")});
                      new TMenuItem(Datei1, *Kopieren1);
                      new TMenuItem(Datei1, *Speichern1);
                      new TMenuItem(Datei1, *Drucken1);
                      new TMenuItem(Datei1, {.Caption = "-"});
  Beenden1          = new TMenuItem(Datei1, {.Caption = Texts::Mark("Beenden"), .ShortCut = "Ctrl+Q"});
  Ansicht1          = new TMenuItem(MainMenu1, {.Caption = Texts::Mark("&Ansicht")});
                      new TMenuItem(Ansicht1, *Farben1);
                      new TMenuItem(Ansicht1, *Kumuliert1);
                      new TMenuItem(Ansicht1, {.Caption = "-"});
  Vergroessern1     = new TMenuItem(Ansicht1, {.Caption = Texts::Mark("Vergrößern"), .ShortCut = "Ctrl++"});
  Verkleinern1      = new TMenuItem(Ansicht1, {.Caption = Texts::Mark("Verkleinern"), .ShortCut = "Ctrl+-"});
  Originalgroesse1  = new TMenuItem(Ansicht1, {.Caption = Texts::Mark("Originalgröße"), .ShortCut = "Ctrl+0"});
                      new TMenuItem(Ansicht1, {.Caption = "-"});
                      new TMenuItem(Ansicht1, *Tabelle1);
  Stetigkeit1       = new TMenuItem(Ansicht1, {.Caption = Texts::Mark("Wertetabelle mit Φ-Näherung"), .AutoCheck = true});
  Markieren1        = new TMenuItem(MainMenu1, {.Caption = Texts::Mark("&Markieren")});
                      new TMenuItem(Markieren1, *Sigma1);
                      new TMenuItem(Markieren1, *Annahme1);
                      new TMenuItem(Markieren1, *Fehler2Art1);
                      new TMenuItem(Markieren1, *OC1);
                      new TMenuItem(Markieren1, {.Caption = "-"});
                      new TMenuItem(Markieren1, *GenauP1);
                      new TMenuItem(Markieren1, {.Caption = "-"});
                      new TMenuItem(Markieren1, *Umkehr1);
                      new TMenuItem(Markieren1, *Vertrauen1);
  Fenster1          = new TMenuItem(MainMenu1, {.Caption = Texts::Mark("&Fenster")});
  Einzelberechnung1 = new TMenuItem(Fenster1, {.Caption = Texts::Mark("Einzelberechnung …")});
  Info1             = new TMenuItem(Fenster1, {.Caption = Texts::Mark("Info …")});
                      new TMenuItem(Fenster1, *Versuche1);
  Hilfe1            = new TMenuItem(MainMenu1, {.Caption = Texts::Mark("&Hilfe")});
  Handbuch1         = new TMenuItem(Hilfe1, {.Caption = Texts::Mark("Handbuch"), .ShortCut = "F1"});
                      new TMenuItem(Hilfe1, {.Caption = "-"});
  Ueber1            = new TMenuItem(Hilfe1, {.Caption = Texts::Mark("Über Binomialverteilung …")});
  // clang-format on
  for (TImage* picture : {Image1, Image2, Image3, Image4, Image5}) picture->PopupMenu = PopupMenu1;

  // Bound only now, with every range and position in place, so that no handler
  // runs while the window is built.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  ScrollBar3->OnChange = [this](TObject* s) { ScrollBar3Change(s); };
  ScrollBar2->OnChange = [this](TObject* s) { ScrollBar2Change(s); };
  ScrollBar4->OnChange = [this](TObject* s) { ScrollBar4Change(s); };
  ScrollBar5->OnChange = [this](TObject* s) { ScrollBar5Change(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  Kopieren1->OnClick = [this](TObject* s) { Kopieren1Click(s); };
  Speichern1->OnClick = [this](TObject* s) { Speichern1Click(s); };
  Drucken1->OnClick = [this](TObject* s) { Drucken1Click(s); };
  Farben1->OnClick = [this](TObject* s) { Farben1Click(s); };
  Tabelle1->OnClick = [this](TObject* s) { Tabelle1Click(s); };
  Alpha1->OnClick = [this](TObject* s) { Alpha1Click(s); };
  GenauP1->OnClick = [this](TObject* s) { GenauP1Click(s); };
  Fehler2Art1->OnClick = [this](TObject* s) { Fehler2Art1Click(s); };
  OC1->OnClick = [this](TObject* s) { OC1Click(s); };
  Kumuliert1->OnClick = [this](TObject* s) { Kumuliert1Click(s); };
  Beenden1->OnClick = [this](TObject*) { Close(); };
  // The menu entries share the handlers of the buttons. That works because those handlers ignore
  // their sender.
  Einzelberechnung1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  Info1->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  Ueber1->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  Handbuch1->OnClick = [this](TObject*) { ZeigeHandbuch(); };
  Versuche1->OnClick = [this](TObject* s) { Versuche1Click(s); };
  Umkehr1->OnClick = [this](TObject*) { ZeigeUmkehraufgaben(); };
  // Ticking the item opens the table, as ZeigeTabelle passes the choice on. Unticking only informs
  // a table that already exists and does not create one for it.
  Stetigkeit1->OnClick = [this](TObject*) {
    if (Stetigkeit1->Checked())
      ZeigeTabelle();  // it takes the choice as it is made or shown
    else if (tabelle_)
      tabelle_->SetzeStetigkeitskorrektur(false);
  };
  Vertrauen1->OnClick = [this](TObject*) { ZeigeVertrauensintervall(); };
  // No bounds are checked here: VergroesserungWaehlen drops a factor below 1 and a step up beyond
  // the largest one. It only asks OnVergroesserung for the change; faktor_ itself is set by
  // SetzeVergroesserung.
  Vergroessern1->OnClick = [this](TObject*) { VergroesserungWaehlen(faktor_ + 1); };
  Verkleinern1->OnClick = [this](TObject*) { VergroesserungWaehlen(faktor_ - 1); };
  Originalgroesse1->OnClick = [this](TObject*) { VergroesserungWaehlen(1); };
  // With factor 1 and largest factor 1 all three size items start disabled: there is nothing
  // larger, nothing smaller, and the size is already the original one. A later call with a larger
  // maximum enables enlarging.
  SetzeVergroesserung(1, 1);
  // Index i serves the table and the submenu alike, so the third row, 300, lands on the third
  // item. Separators are skipped.
  for (std::size_t i = 0; i < std::size(kSigmaZeilen); ++i)
    if (const SigmaZeile& z = kSigmaZeilen[i]; !IstLinie(z.caption))
      Sigma1->Items()[i]->OnClick = [this, c100 = z.c100](TObject*) { MarkiereSigma(c100); };
  for (std::size_t i = 0; i < std::size(kAnnahmeZeilen); ++i)
    if (const AnnahmeZeile& z = kAnnahmeZeilen[i]; !IstLinie(z.caption))
      Annahme1->Items()[i]->OnClick = [this, z](TObject*) { MarkiereAnnahme(z.seite, z.alpha); };
}

// Both overlays call this themselves before they draw, so they never depend on another routine
// having read the bars first.
void TForm1::ReadDistribution() {
  Unit1::n = static_cast<std::uint32_t>(ScrollBar1->Position());
  // A typed p wins over the bar, whose steps are hundredths: 0,1667 has no position of its own
  // there, and reading the bar would round it.
  Unit1::p = genauesP_ ? genauesP_->Wert()
                       : static_cast<double>(Unit1::PFromPosition(ScrollBar3->Position()));
}

void TForm1::BitBtn1Click(TObject*) { Form2->Show(); }

// The table comes last because it shows the values the drawing routines have just left in
// gezeichnet_. Both overlays are drawn even while their pictures are hidden, since their columns
// in the table must follow n as well.
void TForm1::ScrollBar1Change(TObject*) {
  // Say n falls from 20 to 10 while the upper limit is 15: the limit is pushed to 10 and its
  // handler runs. With the counter raised, GrenzeBewegt does not take this for the user's move and
  // the marking survives.
  const VomProgramm vomProgramm(grenzenVomProgramm_);  // a lower n carries the limits down
  Edit1->SetText(IntegerText(ScrollBar1->Position()));
  // Before zeichnen, so that a marking's limits for the new n are already in place and the chart
  // is drawn once instead of once more for each limit that moves. Without a marking it does
  // nothing.
  MarkierungVorab();
  zeichnen();
  gausszeichnen();
  poissonzeichnen();
  OCNachfuehren();
  TabelleNachfuehren();
}

void TForm1::ScrollBar3Change(TObject*) {
  // pVomProgramm_ is nonzero while the program itself moves the bar. Without this test, moving the
  // bar to the hundredth near a typed p would throw that p away.
  if (pVomProgramm_ == 0) genauesP_.reset();  // the user's move: back to hundredths
  PGeaendert();
}

// The same sequence as for a new n, with the same need for its order. The wider field reaches from
// 216 to 273, which is exactly where ScrollBar3 ends (168 + 105), and stays inside GroupBox3,
// whose edge is at 297.
void TForm1::PGeaendert() {
  const VomProgramm vomProgramm(grenzenVomProgramm_);
  // Room for "0,1667" while a typed p holds; the hundredths' field as it always was.
  if (const int breite = genauesP_ ? 57 : 33; Edit3->Width() != breite)
    Edit3->SetBounds(Edit3->Left(), Edit3->Top(), breite, Edit3->Height());
  Edit3->SetText(PText());
  MarkierungVorab();
  zeichnen();
  gausszeichnen();
  poissonzeichnen();
  OCNachfuehren();
  TabelleNachfuehren();
}

// Only the heights change. n, p and the limits stay as they are, so neither a marking nor the
// table has to follow.
void TForm1::ScrollBar2Change(TObject*) {
  zeichnen();
  gausszeichnen();
  poissonzeichnen();
}

// The limits leave the overlays alone: they do not depend on them.
void TForm1::ScrollBar4Change(TObject*) {
  // First of all, because a limit moved by hand ends the marking, and the chart drawn below must
  // no longer show it. Moves made by the program leave it in place.
  GrenzeBewegt();
  Edit2->SetText(IntegerText(ScrollBar4->Position()));
  if (grenzenVorab_ > 0) return;  // the chart is drawn once both limits stand
  zeichnen();
  TabelleNachfuehren();
}

void TForm1::ScrollBar5Change(TObject*) {
  // SetzeGrenzen moves this limit before the lower one, so this handler may run while the lower
  // limit still has its old value.
  GrenzeBewegt();
  Edit4->SetText(IntegerText(ScrollBar5->Position()));
  if (grenzenVorab_ > 0) {
    // The lower limit is set next and must fit under its maximum. Going from 5..8 to 12..20,
    // ScrollBar4 would otherwise still end at 8 and could not take 12, as the zeichnen that
    // normally raises it is skipped here.
    ScrollBar4->SetMax(ScrollBar5->Position());  // as zeichnen sets it
    return;
  }
  zeichnen();
  TabelleNachfuehren();
}

// The bars got their starting positions before any handler was bound, so the fields are filled
// here by hand. The overlays are not drawn yet; their buttons do that when they are first switched
// on.
void TForm1::FormCreate(TObject*) {
  Edit1->SetText(IntegerText(ScrollBar1->Position()));
  Edit3->SetText(GeneralText(Unit1::PFromPosition(ScrollBar3->Position())));
  Edit2->SetText(IntegerText(ScrollBar4->Position()));
  Edit4->SetText(IntegerText(ScrollBar5->Position()));
  BitBtn3->Show();
  BitBtn4->Hide();
  BitBtn5->Show();
  BitBtn6->Hide();
  zeichnen();
}

void TForm1::BitBtn2Click(TObject*) { Form3->Show(); }

void TForm1::BitBtn3Click(TObject*) {
  SetDoubleBuffered(true);
  Image2->Show();
  Image4->Show();
  // Needed although the bars redraw the curve even while it is hidden: if no bar has moved since
  // the start, nothing has been drawn on Image2 yet.
  gausszeichnen();
  BitBtn3->Hide();
  BitBtn4->Show();
}

// The curve is only hidden, not discarded, and later moves of the bars keep redrawing it.
void TForm1::BitBtn4Click(TObject*) {
  Image2->Hide();
  Image4->Hide();
  BitBtn3->Show();
  BitBtn4->Hide();
}

void TForm1::BitBtn5Click(TObject*) {
  Image5->Show();
  // Drawn before Image3 appears, so the picture is already up to date when it is shown.
  poissonzeichnen();
  Image3->Show();
  BitBtn5->Hide();
  BitBtn6->Show();
}

void TForm1::BitBtn6Click(TObject*) {
  Image5->Hide();
  Image3->Hide();
  BitBtn5->Show();
  BitBtn6->Hide();
}

void TForm1::BitBtn7Click(TObject*) { Form4->Show(); }
