#!/usr/bin/env bash
# Builds the Debian package, inspects its control data and file list, and runs
# lintian on it: any tag fails, save the overridden ones the package explains.
# Arguments: build directory, cpack, the version, "hardened" or "plain" (a
# sanitizer build: lintian's hardening tags are expected there).
set -euo pipefail
build=$1 cpack=$2 version=$3 hardening=$4
id=de.quorvantel.Binomial
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }

arch=$(dpkg --print-architecture)
deb=$out/binomial_${version}_$arch.deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$out")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = binomial ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Depends: the libraries with the versions dpkg-shlibdeps found, the font and Qt's catalogue.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -Eq "^${lib//+/\\+} \(>= [^)]+\)$" <<<"$depends" || fail "Depends has no versioned $lib: $(field Depends)"
done
grep -qx fonts-liberation2 <<<"$depends" || fail "Depends lacks fonts-liberation2: $(field Depends)"
grep -qx qt6-translations-l10n <<<"$depends" || fail "Depends lacks qt6-translations-l10n: $(field Depends)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not Qt's Wayland platform"

list=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$list")
# The printing module, in the program's private folder under the library folder.
module=$(grep -E '^\./usr/lib/([^/]+/)?binomial/libbinomial-printing\.so$' <<<"$files" || true)
[ -n "$module" ] || fail "the printing module is not in the package"
files=$(grep -vxF "$module" <<<"$files" || true)
expected="./usr/bin/binomial
./usr/share/applications/$id.desktop
./usr/share/doc/binomial/changelog.gz
./usr/share/doc/binomial/copyright
./usr/share/doc/binomial/handbuch/faustregeln.html
./usr/share/doc/binomial/handbuch/fenster.html
./usr/share/doc/binomial/handbuch/index.html
./usr/share/doc/binomial/handbuch/kommandozeile.html
./usr/share/doc/binomial/handbuch/werkzeuge.html
./usr/share/doc/binomial/handbuch/en/faustregeln.html
./usr/share/doc/binomial/handbuch/en/fenster.html
./usr/share/doc/binomial/handbuch/en/index.html
./usr/share/doc/binomial/handbuch/en/kommandozeile.html
./usr/share/doc/binomial/handbuch/en/werkzeuge.html
./usr/share/doc-base/binomial
./usr/share/lintian/overrides/binomial
./usr/share/man/man1/binomial.1.gz
./usr/share/man/en/man1/binomial.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 32 48 64 128 256; do
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
unexpected=$(comm -13 <(sort <<<"$expected") <(sort <<<"$files"))
missing=$(comm -23 <(sort <<<"$expected") <(sort <<<"$files"))
[ -z "$missing" ] || fail "missing from the package: $missing"
[ -z "$unexpected" ] || fail "not meant for the package: $unexpected"

grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/binomial$' <<<"$list" ||
  fail "bin/binomial is not an executable owned by root: $(grep usr/bin/binomial <<<"$list")"

dpkg-deb -x "$deb" "$out/tree"
# Qt's print support and SVG writer are the printing module's, loaded at the
# first print or SVG file: a start of the program maps neither.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if needed "$out/tree/usr/bin/binomial" | grep -E 'libQt6(PrintSupport|Svg)'; then
  fail "the program itself needs the libraries of the printing module"
fi
for lib in libQt6PrintSupport libQt6Svg; do
  needed "$out/tree/$module" | grep -q "^$lib\." || fail "the printing module does not need $lib"
done
for lib in libqt6printsupport6 libqt6svg6; do
  grep -Eq "^$lib \(>= [^)]+\)$" <<<"$depends" || fail "Depends has no versioned $lib: $(field Depends)"
done
info=$(file -b "$out/tree/usr/bin/binomial")
case $info in
  ELF*", stripped") ;;
  *) fail "the packaged program is not a stripped ELF executable: $info" ;;
esac

# Every tag counts, the informational and experimental ones too. lintian's
# own notes (it warns when run as root) go to stderr.
if ! tags=$(lintian --fail-on none --pedantic --display-info --display-experimental "$deb" 2>"$out/lintian.err"); then
  fail "lintian did not run: $(cat "$out/lintian.err")"
fi
if [ "$hardening" = plain ]; then
  grep ': hardening-' <<<"$tags" | sed 's/^/note: a build without the hardening flags: /' || true
  tags=$(grep -v ': hardening-' <<<"$tags" || true)
fi
[ -z "$tags" ] || fail "lintian:"$'\n'"$tags"

[ $failures -eq 0 ] && echo "$(basename "$deb"): all checks passed"
exit $((failures > 0))
