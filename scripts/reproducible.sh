#!/usr/bin/env bash
# Builds the last commit twice, from two clones in folders of different names
# and depths, under the umasks 022 and 002 (clone, build and package), and
# compares the stripped program and the Debian package byte for byte. Everything happens in a temporary folder that is removed at the end.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
arch=$(dpkg --print-architecture)

build_once() {
  local src=$1 log=$1.log
  mkdir -p "$(dirname "$src")"
  umask "$2"
  {
    git clone -q --no-local "$top" "$src" &&
      cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release \
        -DBINOMIAL_BUILD_TESTS=OFF -DBINOMIAL_BUILD_BENCH=OFF &&
      cmake --build "$src/build" -j"$(nproc)" &&
      (cd "$src/build" && cpack -G DEB -B "$src/deb") &&
      dpkg-deb -x "$src"/deb/binomial_*_"$arch".deb "$src/tree"
  } >"$log" 2>&1 || { cat "$log"; echo "FAIL: the build in $src failed"; exit 1; }
}

# The second build runs later, so a clock time that slipped in would show.
(build_once "$work/a" 022)
(build_once "$work/second/clone-b" 002)

status=0
compare() {
  local what=$1 a=$2 b=$3 ha hb
  ha=$(sha256sum <"$a" | cut -d' ' -f1)
  hb=$(sha256sum <"$b" | cut -d' ' -f1)
  echo "$what: $ha"
  echo "$what: $hb"
  if [ "$ha" != "$hb" ]; then
    echo "FAIL: $what differs between the two builds"
    status=1
  fi
}
compare "program" "$work/a/tree/usr/bin/binomial" "$work/second/clone-b/tree/usr/bin/binomial"
compare "package" "$(ls "$work"/a/deb/*.deb)" "$(ls "$work"/second/clone-b/deb/*.deb)"
[ $status -eq 0 ] && echo "two builds from two clones, under umask 022 and 002: byte-identical program and package"
exit $status
