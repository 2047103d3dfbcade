#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the whole test suite on the offscreen platform. Any
# sanitizer report, a leak included, fails its test and so this script.
# Usage: scripts/sanitize.sh [extra ctest arguments]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-asan

BUILD_DIR=$build "$top/scripts/build.sh" -DBINOMIAL_SANITIZE=ON

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
# Leaks that Qt and fontconfig keep on purpose until exit; each entry says why.
export LSAN_OPTIONS="suppressions=$top/suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
