#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); its arguments go to the
# configure step. BUILD_TARGETS, if set, builds only those targets; BUILD_JOBS
# caps the parallel jobs (default: one per processor).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
