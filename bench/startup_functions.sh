#!/usr/bin/env bash
# Writes app/StartupFunctions.txt, the order in which the program's link lays
# out its first functions: those a start with its four windows and both
# overlays runs (the start-up probe's steps, the program under callgrind), by
# their linker names, in the order they lie in the program as built now.
# Build first (scripts/build.sh); rebuild after it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD_DIR:-$top/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run" <<RUN
#!/bin/sh
exec valgrind --tool=callgrind --callgrind-out-file="$work/out" --dump-instr=no --demangle=no \
  --compress-strings=no "$build/app/binomial" "\$@" 2>"$work/log"
RUN
chmod +x "$work/run"
# Under callgrind the windows may come later than the probe waits for: a few tries.
for try in 1 2 3; do
  STARTUP_BASELINE="$work/run" "$build/bench/startup_probe" 1 >/dev/null && break
  [ "$try" = 3 ] && exit 1
done
python3 - "$work/out" "$build/app/binomial" "$top/app/StartupFunctions.txt" <<'PY'
import re, subprocess, sys
out, program, order = sys.argv[1:]
ran, ob = set(), ""
for line in open(out, errors="replace"):
    if line.startswith("ob="):
        ob = line[3:].strip()
    elif line.startswith("fn=") and ob == program:
        ran.add(re.sub(r"'\d+$", "", line[3:].strip()))
where = {}
for line in subprocess.run(["nm", "--defined-only", program], capture_output=True,
                           text=True, check=True).stdout.splitlines():
    address, kind, name = line.split(" ", 2)
    if kind in "tTW" and name in ran:
        where.setdefault(name, int(address, 16))
with open(order, "w") as f:
    for name in sorted(where, key=where.get):
        f.write(name + "\n")
print(f"{len(where)} functions to {order}")
PY
