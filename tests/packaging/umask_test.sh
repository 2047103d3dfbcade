#!/usr/bin/env bash
# The Debian package is the same bytes whatever the builder's umask: it is
# made twice, under 022 and under 002, each time with the files the build makes
# for the package (icons, changelog, manual page) made anew under that umask,
# and the two are compared; lintian finds nothing in the one made under 002.
# Arguments: build directory, cpack, the version, "hardened" or "plain".
set -euo pipefail
build=$1 cpack=$2 version=$3 hardening=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
arch=$(dpkg --print-architecture)

make_under() {
  local mask=$1
  rm -f "$build"/packaging/icon-*.png "$build"/packaging/changelog.gz \
    "$build"/packaging/manpage/binomial.1 "$build"/packaging/manpage/binomial.1.gz
  (umask "$mask" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out/$mask") \
    >"$out/$mask.log" 2>&1 || { cat "$out/$mask.log"; exit 1; }
  [ -f "$out/$mask/binomial_${version}_$arch.deb" ] || { echo "FAIL: no package under umask $mask"; exit 1; }
  [ "$(stat -c %a "$build/packaging/changelog.gz")" = "$(printf '%o' $((0666 & ~mask)))" ] ||
    { echo "FAIL: the changelog was not made anew under umask $mask"; exit 1; }
}
make_under 022
make_under 002

a=$out/022/binomial_${version}_$arch.deb b=$out/002/binomial_${version}_$arch.deb
if ! cmp -s "$a" "$b"; then
  echo "FAIL: the packages made under umask 022 and 002 differ"
  diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") || true
  cmp -l "$a" "$b" | head -5
  exit 1
fi

tags=$(lintian --fail-on none --pedantic --display-info --display-experimental "$b" 2>"$out/lintian.err") ||
  { echo "FAIL: lintian did not run: $(cat "$out/lintian.err")"; exit 1; }
[ "$hardening" = plain ] && tags=$(grep -v ': hardening-' <<<"$tags" || true)
[ -z "$tags" ] || { echo "FAIL: lintian under umask 002:"$'\n'"$tags"; exit 1; }
echo "$(basename "$a"): the same $(stat -c %s "$a") bytes under umask 022 and 002, lintian clean"
