#!/usr/bin/env bash
# Memcheck over the program on the offscreen platform, in the main build dir
# (build/, or $BUILD_DIR):
#  1. robust_valgrind_driver: start-up as app/main.cpp does it, one event of
#     each kind, the main window closed; any memory error or a definite or
#     indirect leak fails.
#  2. app/binomial itself: start-up and its first paint, then stopped with
#     SIGTERM (it has no command line to end it); any memory error fails.
# Valgrind emulates the x87 unit at double precision: results are not checked
# here, only memory.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
logs=$build/valgrind

BUILD_DIR=$build BUILD_TARGETS="binomial robust_valgrind_driver" "$top/scripts/build.sh"
mkdir -p "$logs"

export QT_QPA_PLATFORM=offscreen
common=(--tool=memcheck --num-callers=40 --suppressions="$top/suppressions/qt.supp" --error-exitcode=99)

status=0
echo "memcheck: driver (start-up, one event of each kind, close)"
if ! valgrind "${common[@]}" --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect --log-file="$logs/driver.log" \
    "$build/tests/robust/robust_valgrind_driver"; then
  echo "FAILED: see $logs/driver.log"; status=1
fi
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$logs/driver.log" || true

echo "memcheck: app/binomial start-up"
valgrind "${common[@]}" --leak-check=no --log-file="$logs/binomial.log" "$build/app/binomial" &
pid=$!
# Long enough under memcheck for creating the four windows and the first paint.
sleep "${VALGRIND_STARTUP_SECONDS:-15}"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
summary=$(grep -E "ERROR SUMMARY" "$logs/binomial.log" || echo "no summary")
echo "$summary"
case "$summary" in
  *"ERROR SUMMARY: 0 errors"*) ;;
  *) echo "FAILED: see $logs/binomial.log"; status=1 ;;
esac
exit $status
