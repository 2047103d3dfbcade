<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Texts</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+40"/>
        <source>„%1“</source>
        <extracomment>The quotation marks around a value the user gave.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 %2 ist nicht erlaubt; erlaubt ist %3.</source>
        <translation>%1 %2 is not allowed; allowed is %3.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>eine Zahl von 0 bis 1 mit höchstens vier Nachkommastellen, mit Komma oder Punkt, oder ein Bruch a/b mit b von 1 bis 1000, etwa 0,3, 0.1667 oder 1/6</source>
        <translation>a number from 0 to 1 with at most four decimals, with a point or a comma, or a fraction a/b with b from 1 to 1000, such as 0.3, 0,1667 or 1/6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt</source>
        <translation>C = 1, 2, 3, 1.64, 1.96 or 2.58, with a point or a comma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S,A mit der Seite S zweiseitig, links oder rechts und α = A Prozent von 0,1 bis 50, mit Komma oder Punkt, etwa zweiseitig,5 oder links,2.5</source>
        <translation>S,A with the side S zweiseitig (two-sided), links (left) or rechts (right) and α = A per cent from 0.1 to 50, with a point or a comma, such as zweiseitig,5 or links,2.5</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>--stapel %1 ist nicht erlaubt; erlaubt ist eine Textdatei, die sich lesen lässt.</source>
        <translation>--stapel %1 is not allowed; allowed is a text file that can be read.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../app/Stapel.cpp" line="+58"/>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ein Anführungszeichen &quot; ist nicht geschlossen; erlaubt sind Wörter, getrennt durch Leerzeichen, und &quot;...&quot; um ein Wort mit Leerzeichen.</source>
        <translation>a quotation mark &quot; is not closed; allowed are words apart by spaces, and &quot;...&quot; around a word with spaces.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ist in einer Zeile von --stapel nicht erlaubt; erlaubt sind die Optionen eines Diagramms mit --export DATEI.</source>
        <translation>%1 is not allowed in a line of --stapel; allowed are the options of one chart with --export FILE.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--export DATEI fehlt; erlaubt ist eine Zeile, die eine Datei schreibt.</source>
        <translation>--export FILE is missing; allowed is a line that writes a file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--stapel %1 ist nicht erlaubt; erlaubt ist eine Datei mit mindestens einer Zeile, die ein Diagramm schreibt.</source>
        <translation>--stapel %1 is not allowed; allowed is a file with at least one line that writes a chart.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+145"/>
        <source>eine ganze Zahl von 1 bis 200</source>
        <translation>a whole number from 1 to 200</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>eine ganze Zahl von 35 bis 500</source>
        <translation>a whole number from 35 to 500</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A-B aus ganzen Zahlen mit 0 ≤ A ≤ B ≤ n, hier n = %1</source>
        <translation>A-B of whole numbers with 0 ≤ A ≤ B ≤ n, here n = %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--sigma %1 und --annahme %2 sind zusammen nicht erlaubt; erlaubt ist eine der beiden Markierungen.</source>
        <translation>--sigma %1 and --annahme %2 together are not allowed; allowed is one of the two markings.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--alternative %1 ist ohne --annahme nicht erlaubt; erlaubt ist --alternative nur mit --annahme.</source>
        <translation>--alternative %1 without --annahme is not allowed; allowed is --alternative only with --annahme.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--oc ist ohne --alternative nicht erlaubt; erlaubt ist --oc nur mit --annahme und --alternative.</source>
        <translation>--oc without --alternative is not allowed; allowed is --oc only with --annahme and --alternative.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine ganze Zahl von 1 bis 1000000</source>
        <translation>a whole number from 1 to 1000000</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>eine ganze Zahl von 0 bis 18446744073709551615</source>
        <translation>a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--seed %1 ist ohne --simulation nicht erlaubt; erlaubt ist --seed nur mit --simulation.</source>
        <translation>--seed %1 without --simulation is not allowed; allowed is --seed only with --simulation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de oder en</source>
        <translation>de or en</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>eine ganze Zahl von 1 bis 4 oder auto</source>
        <translation>a whole number from 1 to 4 or auto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--stapel ist nur allein erlaubt; die übrigen Optionen stehen in den Zeilen der Datei.</source>
        <translation>--stapel is allowed only alone; the other options stand in the file&apos;s lines.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>eine Datei mit der Endung .png, .svg oder .pdf</source>
        <translation>a file ending in .png, .svg or .pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export %1 ist nicht erlaubt; erlaubt ist eine Datei, die sich schreiben lässt. %2</source>
        <translation>--export %1 is not allowed; allowed is a file that can be written. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--tabelle ist mit --export nicht erlaubt; erlaubt ist --tabelle nur, wenn das Programm Fenster zeigt.</source>
        <translation>--tabelle with --export is not allowed; allowed is --tabelle only when the program shows windows.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--sicher ist ohne --mindestens nicht erlaubt; erlaubt ist --sicher nur mit --mindestens.</source>
        <translation>--sicher without --mindestens is not allowed; allowed is --sicher only with --mindestens.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 ist mit %2 nicht erlaubt; erlaubt ist %2 nur mit -n und -p.</source>
        <translation>%1 with %2 is not allowed; allowed is %2 only with -n and -p.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist mit %2 nicht erlaubt; erlaubt ist %2 nur mit -p und --sicher.</source>
        <translation>%1 with %2 is not allowed; allowed is %2 only with -p and --sicher.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>eine Wahrscheinlichkeit in Prozent über 0 und unter 100, mit Komma oder Punkt, etwa 90 oder 97,5</source>
        <translation>a probability in per cent above 0 and below 100, with a point or a comma, such as 90 or 97.5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>eine Zahl von 0 bis 1 mit bis zu vier Stellen oder ein Bruch a/b mit 1 ≤ b ≤ 1000, etwa 0,3 oder 1/6</source>
        <translation>a number from 0 to 1 with up to four decimals or a fraction a/b with 1 ≤ b ≤ 1000, such as 0.3 or 1/6</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>eine ganze Zahl von 1 bis 10000</source>
        <translation>a whole number from 1 to 10000</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mindestens braucht --sicher Q: die Wahrscheinlichkeit in Prozent.</source>
        <translation>--mindestens needs --sicher Q: the probability in per cent.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Aufruf: binomial [Optionen]
%1

Optionen:
</source>
        <translation>Usage: binomial [options]
%1

Options:
</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 ist nicht erlaubt; erlaubt ist nur die Form %2, Option und Wert getrennt.</source>
        <translation>%1 is not allowed; allowed is only the form %2, option and value apart.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unbekannte Option %1; erlaubt sind %2.</source>
        <translation>unknown option %1; allowed are %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unerwartetes Argument %1; das Programm nimmt nur Optionen, siehe binomial --help.</source>
        <translation>unexpected argument %1; the program takes only options, see binomial --help.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 ist mehrfach angegeben; jede Option ist nur einmal erlaubt.</source>
        <translation>%1 is given more than once; each option is allowed only once.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 braucht einen Wert %2: %3</source>
        <translation>%1 needs a value %2: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>die Befehlszeile ist nicht lesbar; siehe binomial --help.</source>
        <translation>the command line cannot be read; see binomial --help.</translation>
    </message>
    <message>
        <location filename="../app/Options.cpp" line="+7"/>
        <source>Binomialverteilung als Balkendiagramm, für den Unterricht</source>
        <translation>The binomial distribution as a bar chart, for teaching</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zeigt diese Hilfe und beendet das Programm.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Version und beendet das Programm.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl der Stufen, eine ganze Zahl von 1 bis 200 (sonst 20).</source>
        <translation>Number of trials, a whole number from 1 to 200 (default 20).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Höhe von 0,1 auf der y-Achse in Pixeln, eine ganze Zahl von 35 bis 500 (sonst 150).</source>
        <translation>Height of 0.1 on the y axis in pixels, a whole number from 35 to 500 (default 150).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summiert von der unteren Grenze A bis zur oberen Grenze B, ganze Zahlen mit 0 ≤ A ≤ B ≤ n.</source>
        <translation>Sums from the lower limit A to the upper limit B, whole numbers with 0 ≤ A ≤ B ≤ n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Gauß-Näherung.</source>
        <translation>Shows the normal approximation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Poisson-Näherung.</source>
        <translation>Shows the Poisson approximation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt das Diagramm in den Farben für Papier und Beamer.</source>
        <translation>Shows the chart in the colours for paper and projector.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Balken kumuliert, P(X ≤ k), von 0 bis 1 über die ganze Höhe des Diagramms.</source>
        <translation>Shows the bars cumulated, P(X ≤ k), from 0 to 1 over the chart&apos;s whole height.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markiert die σ-Umgebung μ ± C·σ als Summationsbereich, C = 1; 2; 3; 1,64; 1,96 oder 2,58, mit Komma oder Punkt.</source>
        <translation>Marks the interval μ ± C·σ as the summation range, C = 1, 2, 3, 1.64, 1.96 or 2.58, with a point or a comma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markiert den Annahmebereich als Summationsbereich: Seite S zweiseitig, links oder rechts, α = A Prozent von 0,1 bis 50, mit Komma oder Punkt, etwa zweiseitig,5 oder links,2,5.</source>
        <translation>Marks the acceptance region as the summation range: side S zweiseitig (two-sided), links (left) or rechts (right), significance level α = A per cent from 0.1 to 50, with a point or a comma, such as zweiseitig,5 or links,2.5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das wahre p₁ zum Annahmebereich von --annahme, geschrieben wie P: zeigt B(n; p₁) und den Fehler 2. Art β.</source>
        <translation>The true p₁ for the acceptance region of --annahme, written as P: shows B(n; p₁) and the type II error β.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Öffnet die Operationscharakteristik zu --annahme und --alternative; mit --export wird sie statt des Diagramms gespeichert.</source>
        <translation>Opens the operating characteristic of --annahme and --alternative; with --export it is saved instead of the chart.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Öffnet die Wertetabelle neben dem Hauptfenster.</source>
        <translation>Opens the table of values beside the main window.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vergisst die eigenen Einstellungen (Farben, Vergrößerung, Plätze der Fenster, Ordner); die Vorgaben des Systems gelten weiter.</source>
        <translation>Forgets your own settings (colours, zoom, places of the windows, folder); the system&apos;s defaults still apply.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vergrößert das ganze Programm um den Faktor F, eine ganze Zahl von 1 bis 4, etwa für den Beamer; auto wählt den größten Faktor, mit dem das Hauptfenster auf den Bildschirm passt.</source>
        <translation>Enlarges the whole program by the factor F, a whole number from 1 to 4, for a projector say; auto chooses the largest factor at which the main window fits the screen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gibt das kleinste k mit P(X ≤ k) ≥ Q und das größte k mit P(X ≤ k) ≤ Q für B(n; p) aus, Q in Prozent (mit -n und -p, p auch als Bruch wie 1/6), und endet, ohne ein Fenster zu zeigen.</source>
        <translation>Prints the smallest k with P(X ≤ k) ≥ Q and the largest k with P(X ≤ k) ≤ Q for B(n; p), Q in per cent (with -n and -p, p also as a fraction such as 1/6), and exits without showing a window.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gibt das kleinste n bis 10000 mit P(X ≥ K) ≥ Q aus, K eine ganze Zahl von 1 bis 10000 (mit -p und --sicher Q), und endet, ohne ein Fenster zu zeigen.</source>
        <translation>Prints the smallest n up to 10000 with P(X ≥ K) ≥ Q, K a whole number from 1 to 10000 (with -p and --sicher Q), and exits without showing a window.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Wahrscheinlichkeit Q für --mindestens in Prozent, über 0 und unter 100, mit Komma oder Punkt, etwa 90 oder 97,5.</source>
        <translation>The probability Q for --mindestens in per cent, above 0 and below 100, with a point or a comma, such as 90 or 97.5.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Simuliert N Wiederholungen von n Versuchen mit der Trefferwahrscheinlichkeit p, N eine ganze Zahl von 1 bis 1000000, und zeigt ihre relativen Häufigkeiten im Diagramm und in der Wertetabelle.</source>
        <translation>Simulates N repetitions of n trials with the probability of success p, N a whole number from 1 to 1000000, and shows their relative frequencies in the chart and in the table of values.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Einzelwahrscheinlichkeit von 0 bis 1 mit höchstens vier Nachkommastellen, mit Komma oder Punkt, oder ein Bruch a/b mit b bis 1000: 0,3, 0.1667 oder 1/6 (sonst 0,5).</source>
        <translation>Probability of success from 0 to 1 with at most four decimals, with a point or a comma, or a fraction a/b with b up to 1000: 0.3, 0,1667 or 1/6 (default 0.5).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Startwert der Simulation, eine ganze Zahl von 0 bis 18446744073709551615 (sonst 2026); nur mit --simulation.</source>
        <translation>Seed of the simulation, a whole number from 0 to 18446744073709551615 (default 2026); only with --simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Speichert das Diagramm als PNG, SVG oder PDF (nach der Endung der Datei) und endet, ohne ein Fenster zu zeigen.</source>
        <translation>Saves the chart as PNG, SVG or PDF (by the file&apos;s ending) and exits without showing a window.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schreibt viele Diagramme in einem Lauf: jede Zeile der Datei hält die Optionen für eine Datei wie auf der Befehlszeile, mit --export DATEI; leere Zeilen und Zeilen mit # am Anfang zählen nicht.</source>
        <translation>Writes many charts in one run: each line of the file holds the options for one file as on the command line, with --export FILE; empty lines and lines starting with # do not count.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wählt die Sprache, de (Deutsch) oder en (Englisch); sonst Deutsch, wo die Umgebung deutsch ist, und Englisch in jeder anderen Sprache.</source>
        <translation>Chooses the language, de (German) or en (English); by default German where the environment is German, and English for every other language.</translation>
    </message>
    <message>
        <location filename="../probability/Probability.cpp" line="+35"/>
        <source>n muss größer als k sein!</source>
        <translation>n must be greater than k!</translation>
    </message>
    <message>
        <location filename="../vcl/Dialogs.cpp" line="+63"/>
        <source>Das Drucken ist nicht möglich. %1</source>
        <translation>Printing is not possible. %1</translation>
    </message>
    <message>
        <location filename="../vcl/Events.cpp" line="+17"/>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../vcl/Files.cpp" line="+33"/>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei würde größer, als erlaubt ist.</source>
        <translation>The file would grow larger than allowed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Es fehlt die Berechtigung, dort zu schreiben.</source>
        <translation>There is no permission to write there.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unter diesem Namen steht ein Ordner.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Das Bild ließ sich nicht erzeugen.</source>
        <translation>The picture could not be made.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Der Name ist eine Verknüpfung; das Programm schreibt nicht durch sie hindurch.</source>
        <translation>The name is a link; the program does not write through it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unter diesem Namen steht keine gewöhnliche Datei (etwa ein Gerät oder eine Pipe).</source>
        <translation>This name is not an ordinary file (a device or a pipe, say).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>In diesem Ordner lassen sich keine Dateien anlegen.</source>
        <translation>No files can be made in this folder.</translation>
    </message>
    <message>
        <location filename="../vcl/IniFile.cpp" line="+25"/>
        <source>Die Einstellungen in „%1“ (oder die Vorgaben des Systems) sind nicht lesbar und bleiben unbeachtet.</source>
        <translation>The settings in “%1” (or the system&apos;s defaults) cannot be read and are ignored.</translation>
    </message>
    <message>
        <location filename="../vcl/MessageBox.cpp" line="+22"/>
        <location filename="../Unit10/Unit10.cpp" line="+24"/>
        <location filename="../Unit6/Unit6.cpp" line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../vcl/printing/Printing.cpp" line="+33"/>
        <source>Der Drucker ließ sich nicht öffnen.</source>
        <translation>The printer could not be opened.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Der Druck ließ sich nicht abschließen.</source>
        <translation>The print could not be finished.</translation>
    </message>
    <message>
        <location filename="../vcl/PrintingModule.cpp" line="+41"/>
        <source>Der Programmteil für Drucken und SVG ist diesem Programm nicht genannt.</source>
        <translation>The program&apos;s part for printing and SVG has not been named to this program.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Programmteil für Drucken und SVG ließ sich nicht laden (%1).</source>
        <translation>The program&apos;s part for printing and SVG could not be loaded (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Programmteil für Drucken und SVG „%1“ passt nicht zu dieser Fassung.</source>
        <translation>The program&apos;s part for printing and SVG “%1” does not match this version.</translation>
    </message>
    <message>
        <location filename="../vcl/Startup.cpp" line="+73"/>
        <source>%1: Die Verbindung zum X-Server ist abgebrochen; das Programm endet.</source>
        <translation>%1: The connection to the X server is lost; the program ends.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Für Wayland fehlt Qts Wayland-Plugin (Paket qt6-wayland); unter XWayland startet das Programm auch mit QT_QPA_PLATFORM=xcb.</source>
        <translation>Qt&apos;s Wayland plugin is missing for Wayland (package qt6-wayland); under XWayland the program also starts with QT_QPA_PLATFORM=xcb.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kein Bildschirm gefunden: weder Wayland noch X11 ist erreichbar.</source>
        <translation>No display found: neither Wayland nor X11 can be reached.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt.</source>
        <translation>No display found: DISPLAY is not set.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kein Bildschirm gefunden: der X-Server %1 antwortet nicht (%2 Sekunden gewartet).</source>
        <translation>No display found: the X server %1 does not answer (waited %2 seconds).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kein Bildschirm gefunden: der X-Server %1 ist nicht erreichbar.</source>
        <translation>No display found: the X server %1 cannot be reached.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>es ist gar keine Schrift installiert, die Texte bleiben leer</source>
        <translation>no font at all is installed, the texts stay empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die Texte erscheinen in der serifenlosen Schrift des Systems</source>
        <translation>the texts appear in the system&apos;s sans-serif font</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: Die Schrift Liberation Sans ist nicht installiert (Paket fonts-liberation2); %2.</source>
        <translation>%1: The font Liberation Sans is not installed (package fonts-liberation2); %2.</translation>
    </message>
    <message>
        <location filename="../Unit1/ChartExport.cpp" line="+113"/>
        <location filename="../Unit9/Unit9.cpp" line="+237"/>
        <source>Nur PNG, SVG und PDF sind möglich (die Endung .png, .svg oder .pdf).</source>
        <translation>Only PNG, SVG and PDF are possible (the ending .png, .svg or .pdf).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Diagramm ließ sich nicht als „%1“ speichern. %2</source>
        <translation>The chart could not be saved as “%1”. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Das Diagramm ließ sich nicht drucken. %1</source>
        <translation>The chart could not be printed. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Diagramm speichern</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit9/Unit9.cpp" line="-168"/>
        <source>PNG-Bild</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit9/Unit9.cpp" line="+1"/>
        <source>SVG-Zeichnung</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit9/Unit9.cpp" line="+1"/>
        <source>PDF-Dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <location filename="../Unit1/Alternative.cpp" line="+24"/>
        <source>Der Fehler 2. Art gehört zu einem Test: erst einen Annahmebereich markieren (Annahmebereich markieren), dann das wahre p₁ eingeben.</source>
        <translation>The type II error belongs to a test: first mark an acceptance region (Mark acceptance region), then enter the true p₁.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../Unit1/Marking.cpp" line="+38"/>
        <source>linksseitig</source>
        <translation>left-tailed</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit1/Marking.cpp" line="+2"/>
        <source>rechtsseitig</source>
        <translation>right-tailed</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit1/Marking.cpp" line="+2"/>
        <location filename="../Unit6/Unit6.cpp" line="-6"/>
        <source>zweiseitig</source>
        <translation>two-tailed</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fehler 2. Art</source>
        <translation>Type II error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H₀: p₀ = %1; n = %2; A = [%3; %4]; das wahre p:</source>
        <translation>H₀: p₀ = %1; n = %2; A = [%3; %4]; the true p:</translation>
    </message>
    <message>
        <location filename="../Unit1/Marking.cpp" line="+9"/>
        <source>68,3 %</source>
        <translation>68.3 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>95,4 %</source>
        <translation>95.4 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>99,7 %</source>
        <translation>99.7 %</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Annahmebereich A = [%1; %2], Ablehnungsbereich %3</source>
        <translation>Acceptance region A = [%1; %2], rejection region %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>α = %1 % %2, tatsächliche Irrtumswahrscheinlichkeit P(X ∉ A) = %3</source>
        <translation>α = %1 % %2, actual probability of a type I error P(X ∉ A) = %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fehler 2. Art bei p₁ = %1: β = P₁(X ∈ A) = %2</source>
        <translation>Type II error at p₁ = %1: β = P₁(X ∈ A) = %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>μ = %1, σ = %2, [μ − %3; μ + %3] = [%4; %5], P = %6 (Näherung ≈ %7)</source>
        <translation>μ = %1, σ = %2, [μ − %3; μ + %3] = [%4; %5], P = %6 (approximately %7)</translation>
    </message>
    <message>
        <location filename="../Unit1/Unit1.cpp" line="+43"/>
        <source>μ ± 1σ (≈ 68,3 %)</source>
        <translation>μ ± 1σ (≈ 68.3 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>μ ± 2σ (≈ 95,4 %)</source>
        <translation>μ ± 2σ (≈ 95.4 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>μ ± 3σ (≈ 99,7 %)</source>
        <translation>μ ± 3σ (≈ 99.7 %)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>μ ± 1,64σ (≈ 90 %)</source>
        <translation>μ ± 1.64σ (≈ 90 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>μ ± 1,96σ (≈ 95 %)</source>
        <translation>μ ± 1.96σ (≈ 95 %)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>μ ± 2,58σ (≈ 99 %)</source>
        <translation>μ ± 2.58σ (≈ 99 %)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zweiseitig, α = 10 %</source>
        <translation>two-tailed, α = 10 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zweiseitig, α = 5 %</source>
        <translation>two-tailed, α = 5 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zweiseitig, α = 1 %</source>
        <translation>two-tailed, α = 1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>linksseitig, α = 5 %</source>
        <translation>left-tailed, α = 5 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rechtsseitig, α = 5 %</source>
        <translation>right-tailed, α = 5 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Binomialverteilung</source>
        <translation>Binomial distribution</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Balkendiagramm</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gauß-Kurve</source>
        <translation>Normal curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson-Kurve</source>
        <translation>Poisson curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formel der Gauß-Näherung</source>
        <translation>Formula of the normal approximation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formel der Poisson-Näherung</source>
        <translation>Formula of the Poisson approximation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einzelberechnung</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Öffnet das Fenster für Einzelberechnungen: n!, Binomialkoeffizient, B(n; p; k).</source>
        <translation>Opens the calculator window: n!, binomial coefficient, B(n; p; k).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summation</source>
        <translation>Summation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>untere Grenze:</source>
        <translation>lower limit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obere Grenze:</source>
        <translation>upper limit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summe=</source>
        <translation>Sum=</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>untere Grenze</source>
        <translation>lower limit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Wählt die untere Grenze des Summationsbereichs, von 0 bis zur oberen Grenze.</source>
        <translation>Chooses the lower limit of the summation range, from 0 to the upper limit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die untere Grenze des Summationsbereichs.</source>
        <translation>The lower limit of the summation range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>obere Grenze</source>
        <translation>upper limit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Wählt die obere Grenze des Summationsbereichs, von 0 bis n.</source>
        <translation>Chooses the upper limit of the summation range, from 0 to n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die obere Grenze des Summationsbereichs.</source>
        <translation>The upper limit of the summation range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Wahrscheinlichkeit, dass X im Summationsbereich liegt.</source>
        <translation>The probability that X lies in the summation range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl der Stufen</source>
        <translation>Number of trials</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Anzahl der Stufen n.</source>
        <translation>The number of trials n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wählt die Anzahl der Stufen n, von 1 bis 200.</source>
        <translation>Chooses the number of trials n, from 1 to 200.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einzelwahrscheinlichkeit</source>
        <translation>Probability of success</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Einzelwahrscheinlichkeit p.</source>
        <translation>The probability of success p.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit2/Unit2.cpp" line="+38"/>
        <source>Wählt die Einzelwahrscheinlichkeit p, von 0 bis 1 in Hundertsteln.</source>
        <translation>Chooses the probability of success p, from 0 to 1 in hundredths.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>y-Achse</source>
        <translation>y axis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Streckt die y-Achse: 0,1 ist 35 bis 500 Pixel hoch.</source>
        <translation>Stretches the y axis: 0.1 is 35 to 500 pixels high.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gauss-Verteilung ein</source>
        <translation>Normal distribution on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Legt die Gauß-Näherung über die Balken.</source>
        <translation>Lays the normal approximation over the bars.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gauss-Verteilung aus</source>
        <translation>Normal distribution off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nimmt die Gauß-Näherung wieder weg.</source>
        <translation>Takes the normal approximation away again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson-Verteilung ein</source>
        <translation>Poisson distribution on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Legt die Poisson-Näherung über die Balken.</source>
        <translation>Lays the Poisson approximation over the bars.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson-Verteilung aus</source>
        <translation>Poisson distribution off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nimmt die Poisson-Näherung wieder weg.</source>
        <translation>Takes the Poisson approximation away again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit3/Unit3.cpp" line="+40"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erklärt, wann die beiden Näherungen gut sind.</source>
        <translation>Explains when the two approximations are good.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit4/Unit4.cpp" line="+27"/>
        <source>Nennt die Sammlung, zu der das Programm gehört.</source>
        <translation>Names the collection the program belongs to.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Diagramm kopieren</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagramm speichern …</source>
        <translation>Save chart …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit9/Unit9.cpp" line="-12"/>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farben für Papier und Beamer</source>
        <translation>Colours for paper and projector</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wertetabelle …</source>
        <translation>Table of values …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>σ-Umgebung markieren</source>
        <translation>Mark σ interval</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit6/Unit6.cpp" line="-12"/>
        <source>Annahmebereich markieren</source>
        <translation>Mark acceptance region</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Umkehraufgaben …</source>
        <translation>Inverse problems …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertrauensintervall …</source>
        <translation>Confidence interval …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation …</source>
        <translation>Simulation …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler 2. Art …</source>
        <translation>Type II error …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operationscharakteristik …</source>
        <translation>Operating characteristic …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>p genau eingeben …</source>
        <translation>Enter p exactly …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kumuliert</source>
        <translation>Cumulative</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>anderes α …</source>
        <translation>other α …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wertetabelle mit Φ-Näherung</source>
        <translation>Table of values with Φ approximation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Markieren</source>
        <translation>&amp;Mark</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einzelberechnung …</source>
        <translation>Calculator …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info …</source>
        <translation>Info …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit8/Unit8.cpp" line="+21"/>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über Binomialverteilung …</source>
        <translation>About Binomial distribution …</translation>
    </message>
    <message>
        <location filename="../Unit2/Unit2.cpp" line="-24"/>
        <source>Binomialverteilung - Berechnungen</source>
        <translation>Binomial distribution - calculator</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nCr=</source>
        <translation>nCr=</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Formel des Erwartungswerts: μ = n·p</source>
        <translation>Formula of the expected value: μ = n·p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formel der Standardabweichung: σ = Wurzel aus n·p·(1−p)</source>
        <translation>Formula of the standard deviation: σ = square root of n·p·(1−p)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erwartungswert:</source>
        <translation>Expected value:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standardabweichung:</source>
        <translation>Standard deviation:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formel der Binomialwahrscheinlichkeit: B n,p von k</source>
        <translation>Formula of the binomial probability: B n,p of k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formel des Binomialkoeffizienten: n über k</source>
        <translation>Formula of the binomial coefficient: n choose k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wählt die Anzahl der Stufen n, von 0 bis 200.</source>
        <translation>Chooses the number of trials n, from 0 to 200.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Anzahl der Stufen n.</source>
        <translation>Shows the number of trials n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wählt die Anzahl der Treffer k, von 0 bis n.</source>
        <translation>Chooses the number of successes k, from 0 to n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Anzahl der Treffer k.</source>
        <translation>Shows the number of successes k.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeigt die Einzelwahrscheinlichkeit p.</source>
        <translation>Shows the probability of success p.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binomialkoeffizient n über k</source>
        <translation>Binomial coefficient n choose k</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt den Binomialkoeffizienten n über k.</source>
        <translation>Shows the binomial coefficient n choose k.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n Fakultät</source>
        <translation>n factorial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt n Fakultät, das Produkt 1·2·…·n.</source>
        <translation>Shows n factorial, the product 1·2·…·n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binomialwahrscheinlichkeit</source>
        <translation>Binomial probability</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt die Wahrscheinlichkeit B(n; p; k) für genau k Treffer.</source>
        <translation>Shows the probability B(n; p; k) of exactly k successes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erwartungswert</source>
        <translation>Expected value</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt den Erwartungswert μ = n·p.</source>
        <translation>Shows the expected value μ = n·p.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standardabweichung</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt die Standardabweichung σ = √(n·p·(1−p)).</source>
        <translation>Shows the standard deviation σ = √(n·p·(1−p)).</translation>
    </message>
    <message>
        <location filename="../Unit3/Unit3.cpp" line="-27"/>
        <source>Für große n , bzw. für npq &gt; 9 , 
werden die Werte der 
Binomialverteilung durch die 
Gaußkurve gut angenähert. Man 
sieht, dass die Gauß-Näherung 
auch für kleine Werte von n noch 
brauchbar ist.Die Gauß-Kurve ist 
auch für kleine n eine &apos;Kurve&apos;, da 
das Argument x eine reelle Zahl ist 
- die Zwischenwerte werden 
berechnet. Dadurch läuft das 
Programm bei eingeschalteter 
Gauß-Kurve etwas &apos;zäh&apos;.

Die Poisson-Verteilung ist nur für 
sehr kleine p und große n sinnvoll. 
Die Verteilung ist für kleine n 
einStreckenzug, da das 
Funktionsargument k eine 
natürlicheZahl ist und somit keine 
Zwischenwerte berechnet werden 
können.</source>
        <translation>For large n, or for npq &gt; 9, 
the values of the binomial 
distribution are approximated 
well by the normal curve. One 
sees that the normal 
approximation is still useful 
for small values of n. The 
normal curve is a &apos;curve&apos; even 
for small n, because its 
argument x is a real number: 
the values in between are 
computed. This makes the 
program a little &apos;slow&apos; while 
the normal curve is on.

The Poisson distribution is 
only useful for very small p 
and large n. For small n it is 
a polygonal line, because its 
argument k is a natural 
number, so no values in 
between can be computed.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Briefmarke mit Jakob Bernoulli</source>
        <translation>Stamp with Jakob Bernoulli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wann die Näherungen gut sind</source>
        <translation>When the approximations are good</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Erklärt, wann die Gauß- und die Poisson-Näherung gut sind.</source>
        <translation>Explains when the normal and the Poisson approximation are good.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zehnmarkschein mit Carl Friedrich Gauß</source>
        <translation>Ten-mark note with Carl Friedrich Gauß</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Bildnis von Siméon Denis Poisson</source>
        <translation>Portrait of Siméon Denis Poisson</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Jakob Bernoulli </source>
        <translation>Jakob Bernoulli </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>schweizer Mathematiker</source>
        <translation>Swiss mathematician</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bildunterschrift Bernoulli</source>
        <translation>Caption Bernoulli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nennt die Lebensdaten von Jakob Bernoulli.</source>
        <translation>Gives the dates of Jakob Bernoulli&apos;s life.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carl Friedrich Gauß </source>
        <translation>Carl Friedrich Gauß </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deutscher Mathematiker</source>
        <translation>German mathematician</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bildunterschrift Gauß</source>
        <translation>Caption Gauß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nennt die Lebensdaten von Carl Friedrich Gauß.</source>
        <translation>Gives the dates of Carl Friedrich Gauß&apos;s life.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Siméon Denis Poisson </source>
        <translation>Siméon Denis Poisson </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>französischer Mathematiker</source>
        <translation>French mathematician</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bildunterschrift Poisson</source>
        <translation>Caption Poisson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nennt die Lebensdaten von Siméon Denis Poisson.</source>
        <translation>Gives the dates of Siméon Denis Poisson&apos;s life.</translation>
    </message>
    <message>
        <location filename="../Unit4/Unit4.cpp" line="-15"/>
        <source>QUORVANTEL ist ein Sammlung von über 40 Programmen zum 
Physik- und Mathematikunterricht. Mehr darüber unter:     </source>
        <translation>QUORVANTEL is a collection of more than 40 programs for 
teaching physics and mathematics. More about it at:     </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Über QUORVANTEL</source>
        <translation>About QUORVANTEL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internetadresse</source>
        <translation>Web address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Internetadresse der Sammlung, zum Markieren und Kopieren.</source>
        <translation>The collection&apos;s web address, to select and copy.</translation>
    </message>
    <message>
        <location filename="../Unit5/Unit5.cpp" line="+23"/>
        <source>φ (Dichte)</source>
        <translation>φ (density)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Poisson</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Φ mit Stetigkeitskorrektur</source>
        <translation>Φ, continuity corr.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Wertetabelle</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt für jedes k die Wahrscheinlichkeiten und ihre Näherungen, den Summationsbereich rot.</source>
        <translation>Shows for every k the probabilities and their approximations, the summation range in red.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: größte Abweichung %2 bei k = %3</source>
        <translation>%1: largest deviation %2 at k = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gauß-Näherung: nicht definiert, σ = 0</source>
        <translation>Normal approximation: not defined, σ = 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gauß-Näherung</source>
        <translation>Normal approximation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson-Näherung</source>
        <translation>Poisson approximation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Faustregel n·p·(1−p) &gt; 9: n·p·(1−p) = %1, erfüllt</source>
        <translation>Rule of thumb n·p·(1−p) &gt; 9: n·p·(1−p) = %1, met</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faustregel n·p·(1−p) &gt; 9: n·p·(1−p) = %1, nicht erfüllt</source>
        <translation>Rule of thumb n·p·(1−p) &gt; 9: n·p·(1−p) = %1, not met</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Faustregel Poisson n ≥ 50 und p ≤ 0,1: n = %1, p = %2, erfüllt</source>
        <translation>Rule of thumb Poisson n ≥ 50 and p ≤ 0.1: n = %1, p = %2, met</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faustregel Poisson n ≥ 50 und p ≤ 0,1: n = %1, p = %2, nicht erfüllt</source>
        <translation>Rule of thumb Poisson n ≥ 50 and p ≤ 0.1: n = %1, p = %2, not met</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Summe P(%1 ≤ X ≤ %2) = %3</source>
        <translation>Sum P(%1 ≤ X ≤ %2) = %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, mit Φ genähert %2</source>
        <translation>%1, by Φ approximately %2</translation>
    </message>
    <message>
        <location filename="../Unit6/Unit6.cpp" line="-4"/>
        <source>α muss eine Zahl von 0,1 bis 50 (Prozent) sein, mit Komma oder Punkt, zum Beispiel 2,5.</source>
        <translation>α must be a number from 0.1 to 50 (per cent), with a point or a comma, for example 2.5.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wählt den zweiseitigen Test, der auf beiden Seiten ablehnt.</source>
        <translation>Chooses the two-tailed test, which rejects on both sides.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>linksseitig (H₁: p kleiner)</source>
        <translation>left-tailed (H₁: p smaller)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wählt den linksseitigen Test, der bei wenigen Treffern ablehnt.</source>
        <translation>Chooses the left-tailed test, which rejects at few successes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rechtsseitig (H₁: p größer)</source>
        <translation>right-tailed (H₁: p greater)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wählt den rechtsseitigen Test, der bei vielen Treffern ablehnt.</source>
        <translation>Chooses the right-tailed test, which rejects at many successes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>α in %:</source>
        <translation>α in %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>α in Prozent</source>
        <translation>α in per cent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Das Signifikanzniveau α in Prozent, von 0,1 bis 50.</source>
        <translation>The significance level α in per cent, from 0.1 to 50.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Markiert den Annahmebereich dieses Tests.</source>
        <translation>Marks the acceptance region of this test.</translation>
    </message>
    <message>
        <location filename="../Unit10/Unit10.cpp" line="-18"/>
        <source>Die Wahrscheinlichkeit muss von 0 bis 1 sein: eine Dezimalzahl mit höchstens vier Nachkommastellen (0,1667) oder ein Bruch a/b mit b von 1 bis 1000 (1/6).</source>
        <translation>The probability must be from 0 to 1: a decimal with at most four decimal places (0.1667) or a fraction a/b with b from 1 to 1000 (1/6).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wahrscheinlichkeit</source>
        <translation>Probability</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>etwa 1/6 oder 0,1667</source>
        <translation>such as 1/6 or 0.1667</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Unit6/Unit6.cpp" line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Unit6/Unit6.cpp" line="+0"/>
        <source>Schließt den Dialog, ohne zu markieren.</source>
        <translation>Closes the dialog without marking.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1,%2</source>
        <extracomment>A decimal number in the α dialog&apos;s hint, its whole and its fractional digits: German writes a comma whatever the locale.</extracomment>
        <translation>%1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 heißt %1 %, nicht %2 %</source>
        <translation>%1 means %1 %, not %2 %</translation>
    </message>
    <message>
        <location filename="../Unit7/Unit7.cpp" line="+17"/>
        <source>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein!</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N muss eine ganze Zahl von 1 bis 1000000 sein!</source>
        <translation>N must be a whole number from 1 to 1000000!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>h(%1 ≤ X ≤ %2) = %3 bei N = %4; P = %5</source>
        <translation>h(%1 ≤ X ≤ %2) = %3 at N = %4; P = %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>relative Häufigkeit gegen N</source>
        <translation>relative frequency against N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederholungen N</source>
        <translation>Repetitions N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Zahl N der Wiederholungen, bis zu der die Simulation läuft.</source>
        <translation>The number N of repetitions the simulation runs up to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wählt die Zahl N der Wiederholungen, von 1 bis 1 000 000.</source>
        <translation>Chooses the number N of repetitions, from 1 to 1 000 000.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startwert (Seed)</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Der Startwert der Zufallszahlen: derselbe Startwert gibt dieselben Ergebnisse.</source>
        <translation>The seed of the random numbers: the same seed gives the same results.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fügt eine Wiederholung hinzu.</source>
        <translation>Adds one repetition.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fügt 10 Wiederholungen hinzu.</source>
        <translation>Adds 10 repetitions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fügt 100 Wiederholungen hinzu.</source>
        <translation>Adds 100 repetitions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fügt 1 000 Wiederholungen hinzu.</source>
        <translation>Adds 1 000 repetitions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laufen lassen</source>
        <translation>Run</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fügt laufend Wiederholungen hinzu, bis N erreicht ist.</source>
        <translation>Keeps adding repetitions until N is reached.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hält die laufende Simulation an.</source>
        <translation>Stops the running simulation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neu beginnen</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verwirft alle Wiederholungen und beginnt mit dem Startwert von vorn.</source>
        <translation>Drops every repetition and starts again from the seed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Galton-Brett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt die Wiederholungen als Kugeln auf einem Galton-Brett.</source>
        <translation>Shows the repetitions as balls on a Galton board.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Häufigkeit gegen N</source>
        <translation>Frequency against N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt wieder die relative Häufigkeit gegen N.</source>
        <translation>Shows the relative frequency against N again.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Wiederholungen: %1 von %2, Einzelversuche: %3</source>
        <translation>Repetitions: %1 of %2, single trials: %3</translation>
    </message>
    <message>
        <location filename="../Unit8/Unit8.cpp" line="-15"/>
        <source>Binomialverteilung - Handbuch</source>
        <translation>Binomial distribution - handbook</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Eine Seite des Handbuchs; ihre Verweise führen zu den anderen.</source>
        <translation>A page of the handbook; its links lead to the others.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="+126"/>
        <location filename="../Unit8/Unit8.cpp" line="+6"/>
        <source>qrc:/handbuch/</source>
        <extracomment>The folder of the handbook&apos;s pages: a translation names the folder of its own pages (e.g. &quot;qrc:/handbuch/en/&quot;); the German ones are the default.</extracomment>
        <translation>qrc:/handbuch/en/</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+43"/>
        <source>Das Hauptfenster (%1 × %2 Pixel) passt auch in Originalgröße nicht ganz auf den Bildschirm (frei sind %3 × %4).</source>
        <translation>The main window (%1 × %2 pixels) does not wholly fit the screen even at actual size (%3 × %4 are free).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Das Programm ließ sich nicht neu starten: %1.</source>
        <translation>The program could not be started anew: %1.</translation>
    </message>
    <message>
        <location filename="../Unit1/GenauesP.cpp" line="+45"/>
        <location filename="../Unit10/Unit10.cpp" line="-14"/>
        <source>p genau eingeben</source>
        <translation>Enter p exactly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B(n; p) mit n = %1: p als Bruch a/b oder mit vier Stellen</source>
        <translation>B(n; p), n = %1: p as a fraction a/b or with four decimals</translation>
    </message>
    <message>
        <location filename="../Unit12/Antworten.cpp" line="+43"/>
        <source>kleinstes k mit P(X ≤ k) ≥ q: k = %1 (%2)</source>
        <translation>smallest k with P(X ≤ k) ≥ q: k = %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>größtes k mit P(X ≤ k) ≤ q: k = %1 (%2)</source>
        <translation>largest k with P(X ≤ k) ≤ q: k = %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kein k hat P(X ≤ k) ≤ q: schon %1</source>
        <translation>no k has P(X ≤ k) ≤ q: already %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>p = %1, mindestens %2 Treffer, q = %3</source>
        <translation>p = %1, at least %2 successes, q = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mit p = 0 gibt es keinen Treffer</source>
        <translation>with p = 0 there is no success</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>auch n = %1 reicht nicht: P(X ≥ %2) = %3</source>
        <translation>even n = %1 is not enough: P(X ≥ %2) = %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kleinstes n mit P(X ≥ %1) ≥ q: n = %2 (P(X ≥ %1) = %3, bei n = %4 nur %5)</source>
        <translation>smallest n with P(X ≥ %1) ≥ q: n = %2 (P(X ≥ %1) = %3, at n = %4 only %5)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>n = %1, k = %2, q = %3, p in Tausendsteln</source>
        <translation>n = %1, k = %2, q = %3, p in thousandths</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, bei p = %2 nur %3</source>
        <translation>%1, at p = %2 only %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>größtes p mit P(X ≤ %1) ≥ q: p = %2 (P(X ≤ %1) = %3)</source>
        <translation>largest p with P(X ≤ %1) ≥ q: p = %2 (P(X ≤ %1) = %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kleinstes p mit P(X ≥ %1) ≥ q: p = %2 (P(X ≥ %1) = %3)</source>
        <translation>smallest p with P(X ≥ %1) ≥ q: p = %2 (P(X ≥ %1) = %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>kein p gibt P(X ≥ %1) ≥ q: mehr als n Treffer gibt es nicht</source>
        <translation>no p gives P(X ≥ %1) ≥ q: there are no more than n successes</translation>
    </message>
    <message>
        <location filename="../Unit12/Unit12.cpp" line="+13"/>
        <source>q muss eine Zahl über 0 und unter 100 (Prozent) sein, etwa 90 oder 97,5.</source>
        <translation>q must be a number above 0 and below 100 (per cent), such as 90 or 97.5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p muss eine Zahl von 0 bis 1 sein, mit bis zu vier Stellen, oder ein Bruch wie 1/6.</source>
        <translation>p must be a number from 0 to 1, with up to four decimals, or a fraction such as 1/6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../Unit13/Unit13.cpp" line="+98"/>
        <source>n muss eine ganze Zahl von 1 bis 10 000 sein.</source>
        <translation>n must be a whole number from 1 to 10 000.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Umkehraufgaben</source>
        <translation>Inverse problems</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../Unit13/Unit13.cpp" line="-45"/>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzahl der Versuche n, für das Quantil und für p (bis 10 000).</source>
        <translation>The number of trials n, for the quantile and for p (up to 10 000).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p =</source>
        <translation>p =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Trefferwahrscheinlichkeit p, als Dezimalzahl oder als Bruch wie 1/6.</source>
        <translation>The probability of success p, as a decimal or as a fraction such as 1/6.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit13/Unit13.cpp" line="+2"/>
        <source>k =</source>
        <translation>k =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Anzahl der Treffer k, für die Mindestanzahl und für p.</source>
        <translation>The number of successes k, for the least number and for p.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>q in %:</source>
        <translation>q in %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>q in Prozent</source>
        <translation>q in per cent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Wahrscheinlichkeit q in Prozent, etwa 90 oder 97,5.</source>
        <translation>The probability q in per cent, such as 90 or 97.5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantil: kleinstes k mit P(X ≤ k) ≥ q und größtes k mit P(X ≤ k) ≤ q (n, p)</source>
        <translation>Quantile: smallest k with P(X ≤ k) ≥ q and largest k with P(X ≤ k) ≤ q (n, p)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sucht die Quantile von B(n; p) zur Wahrscheinlichkeit q.</source>
        <translation>Finds the quantiles of B(n; p) for the probability q.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mindestanzahl: kleinstes n mit P(X ≥ k) ≥ q (p, k)</source>
        <translation>Least number of trials: smallest n with P(X ≥ k) ≥ q (p, k)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sucht das kleinste n, mit dem mindestens k Treffer die Wahrscheinlichkeit q erreichen.</source>
        <translation>Finds the smallest n with which at least k successes reach the probability q.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>größtes p mit P(X ≤ k) ≥ q, kleinstes p mit P(X ≥ k) ≥ q (n, k)</source>
        <translation>largest p with P(X ≤ k) ≥ q, smallest p with P(X ≥ k) ≥ q (n, k)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sucht das größte und das kleinste p in Tausendsteln zu n, k und q.</source>
        <translation>Finds the largest and the smallest p in thousandths for n, k and q.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit13/Unit13.cpp" line="+8"/>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Diagramm zeigen</source>
        <translation>Show in the chart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stellt n und p im Hauptfenster ein und markiert den Bereich der Antwort.</source>
        <translation>Sets n and p in the main window and marks the answer&apos;s range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../Unit13/Unit13.cpp" line="+2"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schließt den Dialog; das Diagramm bleibt, wie es ist.</source>
        <translation>Closes the dialog; the chart stays as it is.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>k muss eine ganze Zahl von 1 bis 10 000 sein.</source>
        <translation>k must be a whole number from 1 to 10 000.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>k muss eine ganze Zahl von 0 bis 10 000 sein.</source>
        <translation>k must be a whole number from 0 to 10 000.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>n = %1 kann das Diagramm nicht zeigen: es reicht bis n = 200.</source>
        <translation>The chart cannot show n = %1: it goes up to n = 200.</translation>
    </message>
    <message>
        <location filename="../Unit13/Unit13.cpp" line="-47"/>
        <source>90 % (c = 1,64)</source>
        <translation>90 % (c = 1.64)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechnet mit c = 1,64, der Sicherheit 90 %.</source>
        <translation>Calculates with c = 1.64, the confidence level 90 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>95 % (c = 1,96)</source>
        <translation>95 % (c = 1.96)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechnet mit c = 1,96, der Sicherheit 95 %.</source>
        <translation>Calculates with c = 1.96, the confidence level 95 %.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>99 % (c = 2,58)</source>
        <translation>99 % (c = 2.58)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechnet mit c = 2,58, der Sicherheit 99 %.</source>
        <translation>Calculates with c = 2.58, the confidence level 99 %.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Vertrauensintervall</source>
        <translation>Confidence interval</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Anzahl der Versuche n, bis 10 000.</source>
        <translation>The number of trials n, up to 10 000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die beobachtete Anzahl der Treffer k, von 0 bis n.</source>
        <translation>The observed number of successes k, from 0 to n.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sicherheit</source>
        <translation>Confidence level</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>c =</source>
        <translation>c =</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechnet mit dem eigenen c im Feld daneben.</source>
        <translation>Calculates with your own c in the field beside it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ein eigenes c von 0,01 bis 5, mit bis zu zwei Stellen.</source>
        <translation>Your own c from 0.01 to 5, with up to two decimals.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>p-Achse mit dem Vertrauensintervall</source>
        <translation>p axis with the confidence interval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließt den Dialog.</source>
        <translation>Closes the dialog.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>c muss eine Zahl von 0,01 bis 5 sein, mit bis zu zwei Stellen.</source>
        <translation>c must be a number from 0.01 to 5, with up to two decimals.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>k muss eine ganze Zahl von 0 bis n sein.</source>
        <translation>k must be a whole number from 0 to n.</translation>
    </message>
    <message>
        <location filename="../Unit13/VertrauenText.cpp" line="+23"/>
        <source>k = %1 Treffer bei n = %2, c = %3: k liegt in [μ − c·σ; μ + c·σ] für p von %4 bis %5</source>
        <translation>k = %1 successes at n = %2, c = %3: k lies in [μ − c·σ; μ + c·σ] for p from %4 to %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vertrauensintervall [%1; %2], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)</source>
        <translation>Confidence interval [%1; %2], the solutions of (k − n·p)² = c²·n·p·(1 − p)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kein Hundertstel besteht die σ-Regel: zwischen den Enden liegt keins.</source>
        <translation>No hundredth passes the σ rule: none lies between the ends.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die σ-Regel in Hundertsteln (wie die Markierung im Diagramm) gilt für p = %1 bis %2.</source>
        <translation>The σ rule in hundredths (as the chart&apos;s marking) holds for p = %1 to %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 liegt genau auf dem Rand und gehört dazu.</source>
        <translation>%1 lies exactly on the boundary and belongs to it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist gerundet: genau %2, also besteht %3 die Regel knapp nicht.</source>
        <translation>%1 is rounded: exactly %2, so %3 just fails the rule.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Enden des Intervalls sind keine Hundertstel; die Regel bestehen genau die Hundertstel dazwischen.</source>
        <translation>The interval&apos;s ends are no hundredths; exactly the hundredths between them pass the rule.</translation>
    </message>
    <message>
        <location filename="../Unit9/Unit9.cpp" line="-18"/>
        <location line="+9"/>
        <location line="+23"/>
        <location line="+126"/>
        <location line="+2"/>
        <source>Operationscharakteristik</source>
        <translation>Operating characteristic</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>Gütefunktion 1 − β(p)</source>
        <translation>Power function 1 − β(p)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt die Wahrscheinlichkeit, H₀ abzulehnen.</source>
        <translation>Shows the probability of rejecting H₀.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operationscharakteristik β(p)</source>
        <translation>Operating characteristic β(p)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeigt die Wahrscheinlichkeit, H₀ beizubehalten.</source>
        <translation>Shows the probability of keeping H₀.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kurve kopieren</source>
        <translation>Copy curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kurve speichern …</source>
        <translation>Save curve …</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kurve speichern</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Kurve ließ sich nicht drucken. %1</source>
        <translation>The curve could not be printed. %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kein Test mit einem wahren p₁ markiert: erst einen
Annahmebereich markieren, dann „Fehler 2. Art …“.</source>
        <translation>No test with a true p₁ is marked: first mark an
acceptance region, then “Type II error …”.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1 − β(p) = P(H₀ ablehnen)</source>
        <translation>1 − β(p) = P(reject H₀)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>β(p) = P(H₀ beibehalten)</source>
        <translation>β(p) = P(keep H₀)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>n = %1, A = [%2; %3], α = %4 %5;  %6(p₀) = %7, %6(p₁) = %8</source>
        <translation>n = %1, A = [%2; %3], α = %4 %5;  %6(p₀) = %7, %6(p₁) = %8</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: n = %2, A = [%3; %4], p₀ = %5, p₁ = %6</source>
        <translation>%1: n = %2, A = [%3; %4], p₀ = %5, p₁ = %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gütefunktion</source>
        <translation>Power function</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Die Kurve ließ sich nicht als „%1“ speichern. %2</source>
        <translation>The curve could not be saved as “%1”. %2</translation>
    </message>
    <message>
        <location filename="../probability/ExpLog.cpp" line="+133"/>
        <source>binomial: Die Bibliothek %1 für die genauen Rundungen ließ sich nicht laden: %2</source>
        <translation>binomial: The library %1 for the exact roundings could not be loaded: %2</translation>
    </message>
</context>
</TS>
