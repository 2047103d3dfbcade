#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects there:
# the program, a valid desktop entry and metainfo that point at each other and at
# the program, and the icon at every size of the hicolor theme.
# Arguments: build directory, cmake, the 32-pixel source icon.
set -euo pipefail
build=$1 cmake=$2 source_icon=$3
id=de.quorvantel.Binomial
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
program=$prefix/bin/binomial
for f in "$desktop" "$metainfo" "$prefix/share/doc/binomial/copyright"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$program" ] || fail "not installed as an executable: bin/binomial"

if [ -f "$desktop" ]; then
  # Hints are advice (Education and Science are both main categories on purpose).
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -v ': hint: ' <<<"$out" | grep -q .; then
    fail "desktop-file-validate: $out"
  fi

  # Keys of the main group; the projector start is an action of its own group.
  key() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop"; }
  action_key() { sed -n "/^\[Desktop Action beamer\]/,/^\[D/s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = Binomialverteilung ] || fail "Name is '$(key Name)'"
  [ "$(key 'Name\[de\]')" = Binomialverteilung ] || fail "Name[de] is '$(key 'Name\[de\]')'"
  [ -n "$(key Comment)" ] || fail "no neutral Comment"
  [ -n "$(key 'Comment\[de\]')" ] || fail "no German Comment"
  [ "$(key Categories)" = "Education;Math;Science;Qt;" ] || fail "Categories is '$(key Categories)'"

  # The menu starts the Exec command through PATH: it must be the installed program.
  exec_cmd=$(key Exec | awk '{print $1}')
  found=$(PATH="$prefix/bin" command -v "$exec_cmd" || true)
  [ "$found" = "$program" ] || fail "Exec '$exec_cmd' does not resolve to bin/binomial under the prefix"

  # Qt names the windows' class after the program file; launchers match on it.
  [ "$(key StartupWMClass)" = "$(basename "$exec_cmd")" ] ||
    fail "StartupWMClass '$(key StartupWMClass)' is not the program's window class '$(basename "$exec_cmd")'"

  [ "$(key Actions)" = "beamer;" ] || fail "Actions is '$(key Actions)'"
  [ "$(action_key Name)" = "Binomialverteilung (Beamer)" ] || fail "the projector action is named '$(action_key Name)'"
  [ "$(action_key Exec)" = "$exec_cmd --vergroessern 2" ] || fail "the projector action runs '$(action_key Exec)'"

  icon_name=$(key Icon)
  [ "$icon_name" = "$id" ] || fail "Icon is '$icon_name', not the application id"
fi

if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch the installed desktop entry"
  grep -q "<binary>$(basename "$program")</binary>" "$metainfo" || fail "metainfo does not provide the binary"
  grep -q '<summary xml:lang="de">' "$metainfo" || fail "metainfo has no German summary"
  grep -q '<p xml:lang="de">' "$metainfo" || fail "metainfo has no German description"
fi

# Scaled without smoothing: every size keeps the program icon's colours and adds none.
colours() { convert "$1" -depth 8 -unique-colors txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | sort -u; }
base_colours=$(colours "$source_icon")
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then fail "icon ${size}x${size} not installed"; continue; fi
  info=$(file -b "$icon")
  case $info in
    "PNG image data, $size x $size,"*) ;;
    *) fail "icon ${size}x${size} is: $info" ;;
  esac
  extra=$(comm -13 <(echo "$base_colours") <(colours "$icon"))
  [ -z "$extra" ] || fail "icon ${size}x${size} has colours the program icon lacks (smoothed?): $(echo $extra | head -c 80)"
done

# The installed program starts and keeps running: it finds its libraries and
# its compiled-in pictures without the build tree.
if [ -x "$program" ]; then
  set +e
  QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1
  rc=$?
  set -e
  [ $rc -eq 124 ] || fail "the installed program ended within 3 s with exit code $rc"
fi

[ $failures -eq 0 ] && echo "install into a temporary prefix: all checks passed"
exit $((failures > 0))
