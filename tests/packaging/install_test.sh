#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects there:
# the program, a valid desktop entry and metainfo that point at each other and at
# the program, the icon at every size of the hicolor theme, the manual page and
# the changelog, and the hardening in the installed program.
# Arguments: build directory, cmake, the 32-pixel source icon, the version,
# "hardened" or "plain" (a sanitizer build, which has no hardening to check).
set -euo pipefail
build=$1 cmake=$2 source_icon=$3 version=$4 hardening=$5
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
  # Not even a hint: one main category, so no menu lists the program twice.
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate: $out"
  fi

  # Keys of the main group; the projector start is an action of its own group.
  key() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop"; }
  action_key() { sed -n "/^\[Desktop Action beamer\]/,/^\[D/s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = Binomialverteilung ] || fail "Name is '$(key Name)'"
  [ "$(key 'Name\[de\]')" = Binomialverteilung ] || fail "Name[de] is '$(key 'Name\[de\]')'"
  [ -n "$(key Comment)" ] || fail "no neutral Comment"
  [ -n "$(key 'Comment\[de\]')" ] || fail "no German Comment"
  [ "$(key 'Name\[en\]')" = "Binomial distribution" ] || fail "Name[en] is '$(key 'Name\[en\]')'"
  [ -n "$(key 'Comment\[en\]')" ] || fail "no English Comment"
  [ "$(key Categories)" = "Education;Math;Qt;" ] || fail "Categories is '$(key Categories)'"

  # The menu starts the Exec command through PATH: it must be the installed program.
  exec_cmd=$(key Exec | awk '{print $1}')
  found=$(PATH="$prefix/bin" command -v "$exec_cmd" || true)
  [ "$found" = "$program" ] || fail "Exec '$exec_cmd' does not resolve to bin/binomial under the prefix"

  # Qt names the windows' class after the program file; launchers match on it.
  [ "$(key StartupWMClass)" = "$(basename "$exec_cmd")" ] ||
    fail "StartupWMClass '$(key StartupWMClass)' is not the program's window class '$(basename "$exec_cmd")'"

  [ "$(key Actions)" = "beamer;" ] || fail "Actions is '$(key Actions)'"
  [ "$(action_key Name)" = "Binomialverteilung (Beamer)" ] || fail "the projector action is named '$(action_key Name)'"
  [ "$(action_key Exec)" = "$exec_cmd --vergroessern auto" ] || fail "the projector action runs '$(action_key Exec)'"

  icon_name=$(key Icon)
  [ "$icon_name" = "$id" ] || fail "Icon is '$icon_name', not the application id"
fi

if [ -f "$metainfo" ]; then
  # Pedantic and info notes are advice; warnings and errors are not.
  if ! out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || grep -Eq '^[EW]: ' <<<"$out"; then
    fail "appstreamcli validate: $out"
  fi
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch the installed desktop entry"
  grep -q "<binary>$(basename "$program")</binary>" "$metainfo" || fail "metainfo does not provide the binary"
  grep -q '<summary xml:lang="de">' "$metainfo" || fail "metainfo has no German summary"
  grep -q '<p xml:lang="de">' "$metainfo" || fail "metainfo has no German description"
  grep -q '<name xml:lang="en">Binomial distribution</name>' "$metainfo" || fail "metainfo has no English name"
  grep -q '<summary xml:lang="en">' "$metainfo" || fail "metainfo has no English summary"
  grep -q '<translation type="qt">binomial</translation>' "$metainfo" ||
    fail "metainfo does not name the program's Qt catalogues"
fi

# 16 and 32 pixels are the pixel pictures: they keep the program icon's colours
# and add none.
colours() { convert "$1" -depth 8 -unique-colors txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | sort -u; }
base_colours=$(colours "$source_icon")
icon_file() { echo "$prefix/share/icons/hicolor/$1/apps/$id.$2"; }
for size in 16 32 48 64 128 256; do
  icon=$(icon_file "${size}x${size}" png)
  if [ ! -f "$icon" ]; then fail "icon ${size}x${size} not installed"; continue; fi
  info=$(file -b "$icon")
  case $info in
    "PNG image data, $size x $size,"*) ;;
    *) fail "icon ${size}x${size} is: $info" ;;
  esac
done
for size in 16 32; do
  icon=$(icon_file "${size}x${size}" png)
  [ -f "$icon" ] || continue
  extra=$(comm -13 <(echo "$base_colours") <(colours "$icon"))
  [ -z "$extra" ] || fail "icon ${size}x${size} has colours the program icon lacks (smoothed?): $(echo $extra | head -c 80)"
done

# The larger sizes are drawn from the scalable icon: smooth edges, not the
# 32-pixel icon blown up into blocks, and still its design.
svg=$(icon_file scalable svg)
tmp_icons=$(mktemp -d)
trap 'rm -rf "$prefix" "$tmp_icons"' EXIT
if [ -f "$svg" ]; then
  rsvg-convert -w 256 -h 256 -o "$tmp_icons/svg-256.png" "$svg" || fail "the scalable icon does not render"
else
  fail "not installed: ${svg#"$prefix"/}"
fi
pixel() { convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
check_drawn() {  # file size what
  local png=$1 size=$2 what=$3
  [ -f "$png" ] || return 0
  convert "$source_icon" -scale "${size}x${size}" "$tmp_icons/blocks.png"
  local differing total=$((size * size))
  differing=$(compare -metric AE "$png" "$tmp_icons/blocks.png" null: 2>&1 | cut -d' ' -f1) || true
  [ "$differing" -gt $((total / 50)) ] 2>/dev/null ||
    fail "$what: only $differing of $total pixels differ from the 32-pixel icon scaled up in blocks"
  [ "$(colours "$png" | wc -l)" -gt 16 ] || fail "$what: no smooth edges, only $(colours "$png" | wc -l) colours"
  # The design, on the 32-unit grid: cyan ground top left, the B's stem black,
  # the outer bars navy, the two middle bars red, the base line black.
  local spot sx sy want got
  for spot in "0.5 0.5 00FFFF" "2.5 6.5 000000" "2.5 29 000080" "14.5 20 FF0000" "18.5 20 FF0000" \
    "22.5 25 000080" "16 30.5 000000"; do
    read -r sx sy want <<<"$spot"
    got=$(pixel "$png" "$(awk "BEGIN{print int($sx*$size/32)}")" "$(awk "BEGIN{print int($sy*$size/32)}")")
    [ "${got^^}" = "$want" ] || fail "$what: at ($sx, $sy) of 32 the colour is #$got, not #$want"
  done
}
check_drawn "$tmp_icons/svg-256.png" 256 "the scalable icon at 256 pixels"
for size in 48 64 128 256; do
  check_drawn "$(icon_file "${size}x${size}" png)" "$size" "icon ${size}x${size}"
done

# The manual pages, German and English: roff without warnings, a NAME line for
# whatis, and each in its own language.
for page in "man1|.SH ÜBERSICHT|Zeigt diese Hilfe" "en/man1|.SH SYNOPSIS|Shows this help"; do
  IFS='|' read -r folder heading help <<<"$page"
  manpage=$prefix/share/man/$folder/binomial.1.gz
  if [ -f "$manpage" ]; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null) ||
      fail "man cannot format $folder/binomial.1.gz: $warnings"
    [ -z "$warnings" ] || fail "man warns about $folder/binomial.1.gz: $warnings"
    whatis=$(lexgrog "$manpage" 2>&1) || fail "lexgrog finds no NAME line in $folder: $whatis"
    grep -q ': "binomial - .' <<<"$whatis" || fail "the NAME line in $folder is not 'binomial - ...': $whatis"
    page=$(zcat "$manpage")
    grep -q '^\.TH BINOMIAL 1 .*"binomial '"$version"'"' <<<"$page" || fail "$folder/binomial.1.gz is not of version $version"
    grep -q '^\\fB\\-h\\fR, \\fB\\-\\-help\\fR' <<<"$page" || fail "$folder/binomial.1.gz lists no --help"
    grep -qxF "$heading" <<<"$page" || fail "$folder/binomial.1.gz has no heading $heading"
    grep -qF "$help" <<<"$page" || fail "$folder/binomial.1.gz does not say: $help"
  else
    fail "not installed: share/man/$folder/binomial.1.gz"
  fi
done

# The changelog, compressed as Debian wants it, newest release first.
changelog=$prefix/share/doc/binomial/changelog.gz
if [ -f "$changelog" ]; then
  zcat "$changelog" >"$tmp_icons/changelog"
  [ "$(dpkg-parsechangelog -l "$tmp_icons/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version: $(head -1 "$tmp_icons/changelog")"
else
  fail "not installed: share/doc/binomial/changelog.gz"
fi

# Debian's hardening reached the program: position-independent, the GOT
# read-only after immediate binding, fortified libc calls, a stack protector.
if [ "$hardening" = plain ]; then
  echo "note: a build without the hardening flags; their checks are left out"
elif [ -x "$program" ]; then
  # Whole outputs first: grep -q closing a pipe early would fail it under pipefail.
  header=$(readelf -h "$program") dynamic=$(readelf -d "$program") segments=$(readelf -lW "$program")
  symbols=$(readelf --dyn-syms -W "$program") sections=$(readelf -SW "$program")
  [ "$(awk '/Type:/{print $2}' <<<"$header")" = DYN ] || fail "the program is not position-independent"
  grep -Eq 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program has no PIE flag"
  grep -Eq '\(FLAGS\) +BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
  grep -q GNU_RELRO <<<"$segments" || fail "the program has no RELRO segment"
  grep -Eq ' __[a-z]+_chk@' <<<"$symbols" || fail "the program calls no fortified functions"
  grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector"
  ! grep -q '\.comment' <<<"$sections" || fail "the program keeps the compilers' .comment section"
fi

# The installed program starts and keeps running: it finds its libraries and
# its compiled-in pictures without the build tree.
if [ -x "$program" ]; then
  set +e
  QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1
  rc=$?
  set -e
  [ $rc -eq 124 ] || fail "the installed program ended within 3 s with exit code $rc"
  # It finds its printing module where it was installed: an SVG file needs it.
  if ! out=$("$program" --export "$tmp_icons/chart.svg" 2>&1); then
    fail "the installed program writes no SVG file: $out"
  elif ! head -c 5 "$tmp_icons/chart.svg" | grep -q '<?xml'; then
    fail "the installed program's SVG file is no SVG: $(head -c 40 "$tmp_icons/chart.svg")"
  fi
fi

[ $failures -eq 0 ] && echo "install into a temporary prefix: all checks passed"
exit $((failures > 0))
