#pragma once
// The main window: the binomial bar chart with its summation range, and the
// normal and Poisson approximations laid over it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Unit1/Palette.h"
#include "probability/Anteil.h"
#include "probability/Markings.h"
#include "vcl/Buttons.h"
#include "vcl/Dialogs.h"
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"

class TForm5;
struct TGezeichnet;
struct TBarLayer;
class TForm6;
class TForm8;
class TForm7;
class TForm9;
class TForm10;
class TForm12;
class TForm13;
class TPopupMenu;
class TMainMenu;
class TMenuItem;
class TMetafile;
class TBitmap;

class TForm1 : public TForm {
 public:
  TForm1();

  // In declaration order; created in the stored order (see the constructor).
  TBitBtn* BitBtn1;        // "Einzelberechnung": opens the calculator
  TImage* Image1;          // the chart picture
  TScrollBar* ScrollBar1;  // n
  TScrollBar* ScrollBar3;  // p in hundredths
  TEdit* Edit1;            // n as text
  TEdit* Edit3;            // p as text
  TScrollBar* ScrollBar2;  // y scale: pixels per 0.1 of probability
  TScrollBar* ScrollBar4;  // lower limit
  TScrollBar* ScrollBar5;  // upper limit
  TEdit* Edit2;            // lower limit as text
  TEdit* Edit4;            // upper limit as text
  TEdit* Edit5;            // the summed probability
  TGroupBox* GroupBox1;    // "Summation": both limits and the sum
  TLabel* Label6;          // "untere Grenze:"
  TLabel* Label7;          // "obere Grenze:"
  TLabel* Label5;          // "Summe="
  TGroupBox* GroupBox2;    // "Anzahl der Stufen": n
  TLabel* Label1;          // "n="
  TGroupBox* GroupBox3;    // "Einzelwahrscheinlichkeit": p
  TLabel* Label8;          // "p="
  TGroupBox* GroupBox4;    // "y-Achse": the y scale
  TImage* Image2;          // the normal overlay
  TBitBtn* BitBtn3;        // "Gauss-Verteilung ein"
  TBitBtn* BitBtn4;        // "Gauss-Verteilung aus"
  TBitBtn* BitBtn5;        // "Poisson-Verteilung ein"
  TBitBtn* BitBtn6;        // "Poisson-Verteilung aus"
  TImage* Image3;          // the Poisson overlay
  TImage* Image4;          // the normal formula panel, with the variance
  TImage* Image5;          // the Poisson formula panel
  TBitBtn* BitBtn2;        // "Info": opens the Info window
  TBevel* Bevel1;          // the frame around the chart
  TBitBtn* BitBtn7;        // "QUORVANTEL": opens the about window
  TLabel* Label9;          // under the chart: what the marking is, while one is active

  // The chart's context menu; other features add their items to it.
  TPopupMenu* PopupMenu1;
  TMenuItem* Kopieren1;   // "Diagramm kopieren"
  TMenuItem* Speichern1;  // "Diagramm speichern …"
  TMenuItem* Drucken1;    // "Drucken …"
  TMenuItem* Farben1;     // "Farben für Papier und Beamer"
  TMenuItem* Tabelle1;    // "Wertetabelle …"
  TMenuItem* Sigma1;      // "σ-Umgebung markieren", a submenu of the six neighbourhoods
  TMenuItem* Annahme1;    // "Annahmebereich markieren", a submenu of five levels and:
  TMenuItem* Alpha1;      // "anderes α …"

  // p beyond hundredths, a test's error of the second kind, the cumulated view.
  TMenuItem* GenauP1;      // "p genau eingeben …": a fraction or four decimal places
  TMenuItem* Fehler2Art1;  // "Fehler 2. Art …": the true p1 for the marked test
  TMenuItem* OC1;          // "Operationscharakteristik …", the window of beta(p)
  TMenuItem* Kumuliert1;   // "Kumuliert": the bars show P(X <= k), a check item
  TMenuItem* Umkehr1;      // "Umkehraufgaben …"
  TMenuItem* Vertrauen1;   // "Vertrauensintervall …"

  // The menu bar: every action of the window, the context menu's own shared
  // with it (one action each: the same keys, check mark and handler).
  TMainMenu* MainMenu1;
  TMenuItem* Datei1;             // "Datei": copy, save, print, quit
  TMenuItem* Beenden1;           // "Beenden"
  TMenuItem* Ansicht1;           // "Ansicht": the palette, the value table
  TMenuItem* Stetigkeit1;        // "Wertetabelle mit Φ-Näherung", a check item
  TMenuItem* Markieren1;         // "Markieren": the markings' submenus
  TMenuItem* Fenster1;           // "Fenster": the calculator, the Info window
  TMenuItem* Einzelberechnung1;  // "Einzelberechnung …", as BitBtn1
  TMenuItem* Info1;              // "Info …", as BitBtn2
  TMenuItem* Hilfe1;             // "Hilfe"
  TMenuItem* Handbuch1;          // "Handbuch", F1
  TMenuItem* Ueber1;             // "Über Binomialverteilung …", as BitBtn7
  TMenuItem* Versuche1;          // "Simulation …"
  TMenuItem* Vergroessern1;      // "Vergrößern", Ctrl++
  TMenuItem* Verkleinern1;       // "Verkleinern", Ctrl+-
  TMenuItem* Originalgroesse1;   // "Originalgröße", Ctrl+0
  // The whole program's factor (1 to 4): the window only asks for another
  // one; the program, which alone can change it, does the rest.
  std::function<void(int faktor)> OnVergroesserung;
  // The factor shown and the largest that fits the screen: the three items follow.
  void SetzeVergroesserung(int faktor, int groesster);
  int Vergroesserung() const { return faktor_; }
  TSaveDialog SaveDialog1{this};
  TPrintDialog PrintDialog1{this};
  // The colours the three drawing routines use.
  TChartPalette Palette = kScreenPalette;

  void BitBtn1Click(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void zeichnen();
  void ScrollBar3Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void ScrollBar4Change(TObject* Sender);
  void ScrollBar5Change(TObject* Sender);
  void FormCreate(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void gausszeichnen();
  void poissonzeichnen();
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void BitBtn5Click(TObject* Sender);
  void BitBtn6Click(TObject* Sender);
  void BitBtn7Click(TObject* Sender);

  void Kopieren1Click(TObject* Sender);
  void Speichern1Click(TObject* Sender);
  void Drucken1Click(TObject* Sender);
  void Farben1Click(TObject* Sender);
  void Tabelle1Click(TObject* Sender);
  void Alpha1Click(TObject* Sender);
  void GenauP1Click(TObject* Sender);
  void Fehler2Art1Click(TObject* Sender);
  void OC1Click(TObject* Sender);
  void Kumuliert1Click(TObject* Sender);

  // p as every routine takes it: a typed one while it holds, else the scroll
  // bar's hundredths. PWert() is its nearest double, the p of the drawing.
  Anteil PAnteil() const;
  double PWert() const { return PAnteil().Wert(); }
  bool PGenau() const { return genauesP_.has_value(); }
  // p set exactly, shown in the p field as typed; the scroll bar goes to the
  // nearest hundredth, and its first move returns to hundredths. A hundredth
  // is simply the scroll bar's position.
  void SetzeP(Anteil p, const std::string& text);
  // p as the texts name it: as typed while a typed p holds.
  std::string PText() const;

  // Draws everything again in these colours, the formula panels included.
  void SetPalette(const TChartPalette& palette);
  // The 700 x 400 pixels of the chart as the window composes them, without the frame.
  TBitmap ChartBitmap();
  // The same chart as a vector drawing, drawn by the same routines in `palette`.
  TMetafile ChartDrawing(const TChartPalette& palette);
  // "B(n; p)" with the range and its sum, for the printed page and the files.
  std::string ChartTitle() const;
  // PNG, SVG or PDF by the extension; empty on success, else the German message.
  std::string SaveChart(const std::string& path);
  std::string PrintChart(TPrinter& printer);

  // The school markings: they only set the summation limits, upper first, as a
  // user would, so that everything follows as for any move of a limit. A
  // marking stays active while n and p move, and is formed anew for them; a
  // limit touched ends it and leaves the range as it stands.
  void MarkiereSigma(int c100);  // 100, 200, 300, 164, 196 or 258: c = c100 / 100
  void MarkiereAnnahme(Seite seite, Alpha alpha);
  // For the marked test (false without one): the error of the second kind at
  // the true p1, until the marking ends.
  bool MarkiereAlternative(Anteil p1);
  struct Markierung {
    enum Art { keine, sigma, test } art = keine;
    int c100 = 0;
    Seite seite = Seite::zweiseitig;
    Alpha alpha = {0, 1};
    // A test's alternative: beta = P_p1(X in A), B(n; p1) drawn beside B(n; p0).
    std::optional<Anteil> p1 = {};
  };
  const Markierung& AktiveMarkierung() const { return markierung_; }
  // What the active marking is, in words, for the limits as they stand: one or
  // two parts, none without a marking. Joined by ", " they make one line.
  std::vector<std::string> MarkierungsTeile() const;
  // The value table window, made at its first use; later calls only show it.
  void ZeigeTabelle();
  TForm5* Tabelle() const { return tabelle_.get(); }
  // The dialog for an acceptance region at any level; it marks on "OK".
  void ZeigeAnderesAlpha();
  TForm6* AnderesAlpha() const { return anderesAlpha_.get(); }
  // The handbook, made at its first use, at its overview or at `seite`
  // ("fenster.html#wertetabelle").
  void ZeigeHandbuch(const std::string& seite = {});
  TForm8* Handbuch() const { return handbuch_.get(); }
  // The simulation window, made at its first use. While it is shown (or, with
  // `fenster` false, applied for an export) the chart and the table show its
  // counts.
  void ZeigeSimulation(bool fenster = true);
  TForm7* SimulationsFenster() const { return simulation_.get(); }
  void Versuche1Click(TObject* Sender);
  // The dialog for a probability: p itself, or p1 of the marked test.
  void ZeigePEingabe();
  // `dannOC`: the OC window opens once p1 is taken.
  void ZeigeAlternativeEingabe(bool dannOC = false);
  TForm10* PEingabe() const { return pEingabe_.get(); }
  // The window of the marked test's operating characteristic, made at its
  // first use; `fenster` false applies it without showing it (an export).
  void ZeigeOC(bool fenster = true);
  TForm9* OCFenster() const { return oc_.get(); }
  // The inverse tasks, made at their first use, with n and p of the chart.
  // Their answer is shown by moving n, p and the limits as a user would; the
  // German reason where the chart cannot show it, else empty.
  void ZeigeUmkehraufgaben();
  TForm12* Umkehraufgaben() const { return umkehr_.get(); }
  // The confidence interval, made at its first use, with the chart's n and
  // the outcome nearest μ as k.
  void ZeigeVertrauensintervall();
  TForm13* Vertrauensintervall() const { return vertrauen_.get(); }

  ~TForm1() override;

 private:
  // Sets n and p from their scroll bars; each drawing routine calls it first.
  void ReadDistribution();

  Markierung markierung_;
  int faktor_ = 1, groessterFaktor_ = 1;
  void VergroesserungWaehlen(int faktor);
  // Above 0 while the program moves the limits (a marking, n carrying them
  // down): only a user's move of a limit ends the marking.
  int grenzenVomProgramm_ = 0;
  struct VomProgramm {
    explicit VomProgramm(int& tiefe) : tiefe_(tiefe) { ++tiefe_; }
    ~VomProgramm() { --tiefe_; }
    int& tiefe_;
  };
  void SetzeGrenzen(Grenzen g);
  // The marking formed for n and p as they stand: `neu` when it was just chosen.
  void MarkierungAnwenden(bool neu);
  void GrenzeBewegt();  // a limit moved: by the user, that ends the marking
  // n or p moved: the marking's limits set first, the chart drawn only after
  // (once, not once for each limit as well).
  void MarkierungVorab();
  Grenzen GrenzenFuer(std::uint32_t n) const;  // the active marking's limits at this n and p
  int grenzenVorab_ = 0;                       // above 0 while MarkierungVorab sets them
  // Draws the marking's lines into the chart and shows its words under it.
  void MarkierungZeichnen(int pitch);
  // Deletes the windows where they are complete types, so this header needs
  // neither of theirs.
  struct Loescher {
    void operator()(TForm5* f) const;
    void operator()(TForm6* f) const;
    void operator()(TForm8* f) const;
    void operator()(TForm7* f) const;
    void operator()(TForm9* f) const;
    void operator()(TForm10* f) const;
    void operator()(TForm12* f) const;
    void operator()(TForm13* f) const;
  };
  std::unique_ptr<TForm5, Loescher> tabelle_;
  // The values the drawing routines drew, for the table. The table follows
  // once all three have drawn.
  std::unique_ptr<TGezeichnet> gezeichnet_;
  std::shared_ptr<TBarLayer> balken_;  // see BarLayer.h
  void TabelleNachfuehren();
  std::unique_ptr<TForm6, Loescher> anderesAlpha_;
  std::unique_ptr<TForm8, Loescher> handbuch_;
  std::unique_ptr<TForm7, Loescher> simulation_;
  std::unique_ptr<TForm12, Loescher> umkehr_;
  std::unique_ptr<TForm13, Loescher> vertrauen_;
  bool simulationGezeigt_ = false;
  std::optional<Anteil> genauesP_;
  std::string genauesPText_;
  int pVomProgramm_ = 0;  // above 0 while SetzeP moves the p scroll bar
  void PGeaendert();      // everything that follows p
  std::unique_ptr<TForm10, Loescher> pEingabe_;
  std::unique_ptr<TForm9, Loescher> oc_;
  void OCNachfuehren();  // the OC window follows the marking, where it is open
  // B(n; p1) as outlines beside the bars, its acceptance region filled
  // lightly; drawn after the bars (at their tops `tops`) but only where they
  // are not, so that B(n; p0) keeps its colours. `oben`: its own tops.
  void AlternativeZeichnen(TCanvas& c, int pitch, int halfWidth, const std::vector<int>& oben,
                           const std::vector<int>& tops);
  // The same at outcome k alone, over the bar whose top is `bar`.
  void AlternativeSpalte(TCanvas& c, int pitch, int halfWidth, std::uint32_t k, int top, int bar);
  // B(n; p1)'s tops on the chart (the baseline for none); empty without a test and its p1.
  std::vector<int> AlternativeOben(int yscale) const;
  // B(n; p1) term by term, formed anew only when n or p1 changed (not while p0 is dragged).
  const std::vector<Extended>& Alternativwerte() const;
  mutable std::vector<Extended> alternativwerte_;
  mutable std::uint32_t alternativN_ = 0;
  mutable double alternativP_ = -1;
  // The relative frequencies over the bars and their line at the top.
  void SimulationZeichnen(TCanvas& c, int pitch, int halfWidth, int lower, int upper, int yscale);
  void SimulationNachfuehren();  // the counts changed or were hidden
  void SimulationsSpalten();     // the table's columns of the counts, while they are shown
};

extern TForm1* Form1;

// Shared by the three drawing routines; each sets n and p before use.
namespace Unit1 {
extern std::uint32_t n;
extern double p;
extern double summe;

// The labels zeichnen writes for n and this y scale, grid first, each once.
std::vector<std::string> Beschriftungen(std::uint32_t n, int yscale);
}  // namespace Unit1
