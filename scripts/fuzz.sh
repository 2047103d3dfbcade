#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan on) in build-fuzz and
# runs the number text fuzzer for a bounded time on the committed corpus.
# New inputs go to build-fuzz/corpus-new; with --update-corpus they are merged
# (minimised) into fuzz/corpus afterwards, to be committed.
# Usage: scripts/fuzz.sh [--update-corpus]   (FUZZ_SECONDS, default 60)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-fuzz
seconds="${FUZZ_SECONDS:-60}"
update=0
[ "${1:-}" = "--update-corpus" ] && update=1

BUILD_DIR=$build BUILD_TARGETS=fuzz_numbertext "$top/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER=clang++ -DBINOMIAL_BUILD_FUZZ=ON -DBINOMIAL_SANITIZE=ON \
  -DBINOMIAL_BUILD_TESTS=OFF -DBINOMIAL_BUILD_BENCH=OFF

corpus="$top/fuzz/corpus"
fresh="$build/corpus-new"
mkdir -p "$corpus" "$fresh"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Any mismatch aborts the target, which makes libFuzzer exit non-zero.
"$build/fuzz/fuzz_numbertext" -max_total_time="$seconds" -max_len=16 \
  -print_final_stats=1 -artifact_prefix="$build/" "$fresh" "$corpus"

if [ "$update" = 1 ]; then
  # Minimise: keep only the inputs that add coverage, old and new together.
  merged="$build/corpus-merged"
  rm -rf "$merged" && mkdir -p "$merged"
  "$build/fuzz/fuzz_numbertext" -merge=1 -max_len=16 "$merged" "$corpus" "$fresh"
  rm -f "$corpus"/* && cp "$merged"/* "$corpus"/
fi
