#!/usr/bin/env bash
# Start-up time (exec to the first painted main window, under Xvfb) and peak
# resident memory, beside an empty Qt window, interleaved over 15 rounds.
# Build first (./test.sh or scripts/build.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$build/bench/startup_probe" "${1:-15}"
