#!/usr/bin/env bash
# Takes the README's screenshots from the real program in a virtual X server:
# docs/main.png (at start), docs/overlays.png (both overlays on),
# docs/calculator.png, docs/info.png and docs/about.png; docs/table.png (the
# value table) and docs/sigma.png (a marked 2σ-neighbourhood), each from a start
# with the options that show it; docs/marking.png and docs/marking_dragged.png
# (an acceptance region before and after a drag of p), docs/alpha.png (the
# level dialog); docs/simulation.png and docs/simulation_chart.png (a
# simulation's window and its runs on the chart), docs/galton.png (its Galton
# board), docs/handbook.png (the handbook on F1); docs/exactp.png (p typed as
# 1/6 in its dialog), docs/beta.png (a test with its true p1 on the chart),
# docs/oc.png (its operating characteristic), docs/cumulative.png (the
# cumulated bars); docs/umkehr.png (the inverse tasks: the least n of the die),
# docs/vertrauen.png (the confidence interval), docs/table_phi.png (the value
# table with the normal approximation's column); docs/marking_en.png and
# docs/table_en.png (the acceptance region and the table in English); and
# docs/light.png, the chart exported in the light palette.
# There is no window manager, so the pictures show the client areas only (the
# main window's with its menu bar). The
# screen is wide enough for the value table beside the main window.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
docs=$top/docs

if [ "${1:-}" != --in-x ]; then
  BUILD_DIR=$build BUILD_TARGETS=binomial "$top/scripts/build.sh"
  mkdir -p "$docs"
  BUILD_DIR=$build exec xvfb-run -a -s "-screen 0 1440x1024x24" bash "$0" --in-x
fi

# A new user's start: no settings of a run before or of this machine.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME XDG_CONFIG_DIRS=$XDG_CONFIG_HOME
# The texts as a German user sees them (decimal comma).
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$build/app/binomial" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

find_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
  [ -n "$id" ] || { echo "no window named '$1' appeared" >&2; exit 1; }
  echo "$id"
}
# Clicks at client coordinates, then parks the pointer off every window so no
# button is drawn hovered.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  xdotool mousemove 1439 1023
  sleep 0.5
}
# The rows of the main window's menu bar: its client area starts at the first
# row of the teal ground.
bar_height() {
  import -window "$1" -crop 1x64+0+0 +repage -depth 8 txt:- | awk -F'[,:]' '/#008080/ {print $2; exit}'
}
# Window, file, the client size the window must have (a wrong window or a
# half-mapped one shows up here rather than in the README).
shot() {
  sleep 1
  import -window "$1" "$docs/$2"
  local size
  size=$(identify -format %wx%h "$docs/$2")
  [ "$size" = "$3" ] || { echo "docs/$2 is $size, not $3" >&2; exit 1; }
  echo "docs/$2"
}

main=$(find_window '^Binomialverteilung +QUORVANTEL')
sleep 1
bar=$(bar_height "$main")
[ -n "$bar" ] || { echo "no client area under the menu bar" >&2; exit 1; }
shot "$main" main.png 704x$((553 + bar))

click "$main" 76 $((bar + 84))    # Gauss-Verteilung ein
click "$main" 224 $((bar + 84))   # Poisson-Verteilung ein
shot "$main" overlays.png 704x$((553 + bar))

click "$main" 360 $((bar + 84))   # Einzelberechnung
shot "$(find_window 'Berechnungen$')" calculator.png 472x222

# The Info and about windows open with the focus in a text field. A click into
# an empty corner of the main window makes it the active window again, so no
# blinking caret ends up in the pictures.
click "$main" 440 $((bar + 84))   # Info
info=$(find_window '^Info$')
click "$main" 700 $((bar + 540))
shot "$info" info.png 545x328

click "$main" 60 $((bar + 524))   # QUORVANTEL
about=$(find_window '^QUORVANTEL$')
click "$main" 700 $((bar + 540))
shot "$about" about.png 375x95

# Later starts with options; the previous program ends first, so that only
# the new one's windows are found.
restart() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$build/app/binomial" "$@" 2>/dev/null &
  pid=$!
}

restart -n 20 -p 0,3 --annahme zweiseitig,5 --tabelle
shot "$(find_window '^Wertetabelle$')" table.png 552x553

restart -n 100 --sigma 2
shot "$(find_window '^Binomialverteilung +QUORVANTEL')" sigma.png 704x$((553 + bar))

# A live marking: the acceptance region of B(20; 0,3), then the p thumb dragged
# to 0,76 by hand (pressed, moved in steps, released); the region follows.
restart -n 20 -p 0,3 --annahme zweiseitig,5
main=$(find_window '^Binomialverteilung +QUORVANTEL')
shot "$main" marking.png 704x$((553 + bar))
xdotool mousemove --window "$main" 198 $((bar + 48)) mousedown 1
for dx in 2 4 6 8 10 12 14 16 18 20 22 24; do
  xdotool mousemove --window "$main" $((198 + dx)) $((bar + 48))
  sleep 0.05
done
xdotool mouseup 1
xdotool mousemove 1439 1023
shot "$main" marking_dragged.png 704x$((553 + bar))

# The dialog for a level of one's choice, "2,5" typed over its field.
restart -n 41 -p 0,4
main=$(find_window '^Binomialverteilung +QUORVANTEL')
xdotool windowfocus "$main"
sleep 0.3
xdotool key shift+F10
sleep 0.4
xdotool key Down Down Down Down Down Down Down Right Up Return
dialog=$(find_window '^Annahmebereich markieren$')
xdotool type --delay 80 "2,5"
shot "$dialog" alpha.png 288x197

restart -n 20 -p 0,3 --bereich 4-8 --simulation 10000 --seed 7
shot "$(find_window '^Simulation$')" simulation.png 460x409
shot "$(find_window '^Binomialverteilung +QUORVANTEL')" simulation_chart.png 704x$((553 + bar))

restart -n 12 --simulation 200 --seed 7
sim=$(find_window '^Simulation$')
click "$sim" 80 388   # Galton-Brett
shot "$sim" galton.png 460x409

# p typed exactly: the dialog from the end of the context menu, "1/6" typed.
restart -n 60
main=$(find_window '^Binomialverteilung +QUORVANTEL')
xdotool windowfocus "$main"
sleep 0.3
xdotool key shift+F10
sleep 0.4
xdotool key Up Up Return
dialog=$(find_window '^p genau eingeben$')
xdotool type --delay 80 "1/6"
shot "$dialog" exactp.png 328x133

# A test of p0 = 1/6 and its true p1 = 1/3: on the chart, then the OC window.
restart -n 60 -p 1/6 --annahme zweiseitig,5 --alternative 1/3
shot "$(find_window '^Binomialverteilung +QUORVANTEL')" beta.png 704x$((553 + bar))
restart -n 60 -p 1/6 --annahme zweiseitig,5 --alternative 1/3 --oc
shot "$(find_window '^Operationscharakteristik$')" oc.png 592x473

restart -n 40 --bereich 15-25 --kumuliert
shot "$(find_window '^Binomialverteilung +QUORVANTEL')" cumulative.png 704x$((553 + bar))

# The handbook, opened with F1 in the main window.
xdotool key Escape
restart
main=$(find_window '^Binomialverteilung +QUORVANTEL')
xdotool windowfocus "$main"
sleep 0.3
xdotool key F1
shot "$(find_window 'Handbuch$')" handbook.png 600x520

# The inverse tasks from the context menu, the classic die typed in; the last
# click chooses the task, so that no caret blinks in the picture.
restart -n 20 -p 0,5
main=$(find_window '^Binomialverteilung +QUORVANTEL')
xdotool windowfocus "$main"
sleep 0.3
xdotool key shift+F10
sleep 0.4
xdotool key Down Down Down Down Down Down Down Down Return
dialog=$(find_window '^Umkehraufgaben$')
xdotool mousemove --window "$dialog" 180 19 click --repeat 3 1
xdotool type --delay 80 "1/6"
xdotool mousemove --window "$dialog" 288 19 click --repeat 3 1
xdotool type --delay 80 "1"
click "$dialog" 20 83   # Mindestanzahl
shot "$dialog" umkehr.png 632x303

# The confidence interval of 40 hits out of 100; the click on the chosen level
# takes the focus out of the field.
restart -n 100 -p 0,4
main=$(find_window '^Binomialverteilung +QUORVANTEL')
xdotool windowfocus "$main"
sleep 0.3
xdotool key shift+F10
sleep 0.4
xdotool key Down Down Down Down Down Down Down Down Down Return
dialog=$(find_window '^Vertrauensintervall$')
click "$dialog" 150 65   # 95 %
shot "$dialog" vertrauen.png 632x345

# The value table with the normal approximation's column, chosen in the menu bar.
restart -n 20 -p 0,3 --bereich 4-8 --tabelle
main=$(find_window '^Binomialverteilung +QUORVANTEL')
table=$(find_window '^Wertetabelle$')
xdotool windowfocus "$main"
sleep 0.3
xdotool key alt+a
sleep 0.4
xdotool key Down Down Return
shot "$table" table_phi.png 552x553

# An English user's start (only LANG says so): the acceptance region of
# B(20; 0.3) with its caption, and the value table beside it.
restart_english() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$build/app/binomial" "$@" 2>/dev/null &
  pid=$!
}
restart_english -n 20 -p 0,3 --annahme zweiseitig,5 --tabelle
shot "$(find_window '^Table of values$')" table_en.png 552x553
shot "$(find_window '^Binomial distribution +QUORVANTEL')" marking_en.png 704x$((553 + bar))

# Exported, not photographed: the same pixels, no display needed.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$build/app/binomial" --export "$docs/light.png" \
  -n 30 -p 0,3 --bereich 5-10 --gauss --poisson --hell 2>/dev/null
echo docs/light.png
