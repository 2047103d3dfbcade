#!/usr/bin/env bash
# Every row of the benchmark table beside its reference, in one run: RUNS
# interleaved rounds (default 5) of the stand-alone tight floor and
# bench_redraw, each round a fresh process, per row the median and the range
# over the rounds and the ratio; then, under Xvfb, start-up and memory beside an
# empty Qt window (STARTS interleaved rounds, default 15) and the key storm
# (STORMS runs per rate, default 5). Builds what it runs first (into build/ or
# $BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
runs=${RUNS:-5}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_redraw bench_table redraw_floor drag_bound \
  binomial empty_window startup_probe key_storm bench_oc >/dev/null
# The worksheet row's reference draws with matplotlib, from Debian's package.
if ! /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    python3-matplotlib >/dev/null
fi
export QT_QPA_PLATFORM=offscreen

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= runs; i++)); do
  "$build/bench/redraw_floor" full 2000 500 |
    sed -E 's/.*"median_ms":([0-9.]+).*"p95_ms":([0-9.]+).*/floor \1 \2/' >>"$out/rows"
  "$build/bench/drag_bound" time 200 2000 exact |
    sed -E 's/.*"all_doubles_event_us":([0-9.]+).*/bound \1/' |
    awk '{ printf "bound %.4f %.4f\n", $2 / 1000, $2 / 1000 }' >>"$out/rows"
  "$build/bench/drag_bound" time 20 2000 exact |
    sed -E 's/.*"all_doubles_event_us":([0-9.]+).*/bound20 \1/' |
    awk '{ printf "bound20 %.4f %.4f\n", $2 / 1000, $2 / 1000 }' >>"$out/rows"
  "$build/bench/bench_redraw" --benchmark_filter='BM_(Drag|DragN20|DragWithPauses/.*|ChangeOfP|Floor)$' \
    --benchmark_format=json 2>/dev/null |
    awk -F'[:,]' '{ gsub(/[" ]/, "") }
      $1 == "name" { name = $2; sub(/\/.*/, "", name) } $1 == "real_time" { t[name] = $2 / 1000 }
      $1 == "median_ms" { m[name] = $2 } $1 == "p95_ms" { q[name] = $2 }
      END { print "drag", m["BM_Drag"], q["BM_Drag"]; print "drag20", m["BM_DragN20"], q["BM_DragN20"]
        print "drag_cold", m["BM_DragWithPauses"], q["BM_DragWithPauses"]
        print "change", t["BM_ChangeOfP"], t["BM_ChangeOfP"]
        print "floor_in", t["BM_Floor"], t["BM_Floor"] }' >>"$out/rows"
  # The drag with a test and its true p1 marked, beside today's drag step in the same process.
  "$build/bench/bench_oc" --benchmark_filter='BM_(DragReference|DragWithTest|DragWithAlternative|DragWithOCWindow|OCKurve/50|OCKurve/99|OCFenster|OCFensterN)$' \
    --benchmark_format=json 2>/dev/null |
    awk -F'[:,]' '{ gsub(/[" ]/, "") }
      $1 == "name" { name = $2 } $1 == "real_time" { t[name] = $2 / 1000 }
      $1 == "median_ms" { m[name] = $2 }
      END { print "oc_ref", m["BM_DragReference"]; print "oc_alt", m["BM_DragWithAlternative"]
        print "oc_test", m["BM_DragWithTest"]
        print "oc_win", m["BM_DragWithOCWindow"]; print "oc_curve", t["BM_OCKurve/50"]
        print "oc_curve_wide", t["BM_OCKurve/99"]; print "oc_window", t["BM_OCFenster"]
        print "oc_window_n", t["BM_OCFensterN"] }' >>"$out/rows"
  "$build/bench/bench_redraw" --benchmark_filter='BM_ChartPng(32)?$' --benchmark_format=json \
    2>/dev/null |
    awk -F'[:,]' '{ gsub(/[" ]/, "") }
      $1 == "name" { name = $2 } $1 == "real_time" { t[name] = $2 }
      END { print "png8", t["BM_ChartPng"]; print "png32", t["BM_ChartPng32"] }' >>"$out/rows"
  "$build/bench/bench_table" --benchmark_filter='BM_ChangeOfP_With(out)?Table$' \
    --benchmark_format=json 2>/dev/null |
    awk -F'[:,]' '{ gsub(/[" ]/, "") }
      $1 == "name" { name = $2 } $1 == "real_time" { t[name] = $2 / 1000 }
      END { print "table_without", t["BM_ChangeOfP_WithoutTable"]
        print "table_with", t["BM_ChangeOfP_WithTable"] }' >>"$out/rows"
done

# Worksheets: 100 PNG files of B(200; p), p = 0,01 ... 1,00, both overlays, in
# one run of --stapel and in one matplotlib process, interleaved rounds.
sheets="$out/sheets"
mkdir -p "$sheets"
for ((i = 1; i <= 100; i++)); do
  printf -- '-n 200 -p %d,%02d --y-achse 500 --bereich 0-200 --gauss --poisson --export w-%d.png\n' \
    $((i / 100)) $((i % 100)) "$i"
done >"$sheets/blatt.txt"
ms_of() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
for ((i = 1; i <= runs; i++)); do
  (cd "$sheets" && ms_of "$build/app/binomial" --stapel blatt.txt) |
    awk '{ printf "sheets %.1f\n", $1 / 1000 }' >>"$out/rows"
  (cd "$sheets" && ms_of /usr/bin/python3 "$top/bench/mpl_chart.py" m.png 100) |
    awk '{ printf "mpl %.1f\n", $1 / 1000 }' >>"$out/rows"
done

# median [min .. max] of column 2 (or 3) of the rows named $1
stat() {
  awk -v what="$1" -v c="${2:-2}" '$1 == what { v[n++] = $c }
    END { if (!n) { print "-"; exit }
      for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      printf "%.3f [%.3f .. %.3f]", (n % 2 ? v[int(n / 2)] : (v[n / 2 - 1] + v[n / 2]) / 2), v[0], v[n - 1] }' "$out/rows"
}
median() { stat "$@" | cut -d' ' -f1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f x", a / b }'; }

printf '%s rounds, times in ms: median [min .. max]\n\n' "$runs"
printf '| what | this program | reference | ratio |\n|---|---|---|---|\n'
printf '| heaviest event, p swept 0,50 -> 0,99 -> 0,01 -> ... (BM_Drag, per event) | %s (p95 %s) | %s (p95 %s): floor.cpp full 2000 500 | %s |\n' \
  "$(stat drag)" "$(median drag 3)" "$(stat floor)" "$(median floor 3)" "$(ratio "$(median drag)" "$(median floor)")"
printf '| the same event, its bit-exact bound (the same doubles and pixels, each value once, only changed pixels written) | %s | %s: `drag_bound time 200 2000 exact`, with Exp80 | %s |\n' \
  "$(stat drag)" "$(stat bound)" "$(ratio "$(median drag)" "$(median bound)")"
printf '| the same event at n = 20 (BM_DragN20) beside its bound | %s (p95 %s) | %s: `drag_bound time 20 2000 exact`, with Exp80 | %s |\n' \
  "$(stat drag20)" "$(median drag20 3)" "$(stat bound20)" "$(ratio "$(median drag20)" "$(median bound20)")"
printf '| the same event after the thread slept 1,3 ms, as between keys at 500 keys/s (BM_DragWithPauses) | %s (p95 %s) | %s: BM_Drag | %s |\n' \
  "$(stat drag_cold)" "$(median drag_cold 3)" "$(stat drag)" "$(ratio "$(median drag_cold)" "$(median drag)")"
printf '| the same, p alternating 0,50 <-> 0,51 (BM_ChangeOfP) | %s | %s: BM_Floor, the same floor in-process | %s |\n' \
  "$(stat change)" "$(stat floor_in)" "$(ratio "$(median change)" "$(median floor_in)")"
printf '| a drag of p with a test marked, no p1 (BM_DragWithTest, median per event) | %s | %s: today'"'"'s drag step in the same process (BM_DragReference) | %s |\n' \
  "$(stat oc_test)" "$(stat oc_ref)" "$(ratio "$(median oc_test)" "$(median oc_ref)")"
printf '| a drag of p with a test and its true p1 marked (BM_DragWithAlternative, median per event) | %s | %s: today'"'"'s drag step in the same process (BM_DragReference) | %s |\n' \
  "$(stat oc_alt)" "$(stat oc_ref)" "$(ratio "$(median oc_alt)" "$(median oc_ref)")"
printf '| the same with the OC window open, its curve formed and painted at every step (BM_DragWithOCWindow) | %s | %s: BM_DragReference | %s |\n' \
  "$(stat oc_win)" "$(stat oc_ref)" "$(ratio "$(median oc_win)" "$(median oc_ref)")"
printf '| the OC curve at n = 200, 201 points and p0, p1 (BM_OCKurve/50, A = [86; 114]) | %s | 16 ms: one frame | %s |\n' \
  "$(stat oc_curve)" "$(ratio "$(median oc_curve)" 16)"
printf '| the same over the widest region (BM_OCKurve/99, A = [0; 200]) | %s | 16 ms: one frame | %s |\n' \
  "$(stat oc_curve_wide)" "$(ratio "$(median oc_curve_wide)" 16)"
printf '| a step of p with the OC window open: the region, the curve formed and drawn, the window painted (BM_OCFenster) | %s | 16 ms: one frame | %s |\n' \
  "$(stat oc_window)" "$(ratio "$(median oc_window)" 16)"
printf '| a step of n with the OC window open: its terms for the new n formed anew (BM_OCFensterN) | %s | 16 ms: one frame | %s |\n' \
  "$(stat oc_window_n)" "$(ratio "$(median oc_window_n)" 16)"
# Measured once elsewhere, not here.
printf '| a matplotlib program'"'"'s best redraw trick (blitting, bars as one collection) | - | 3.6 ms, quoted, not measured in this run | - |\n'
printf '| 100 PNG files of B(200; p), both overlays: `binomial --stapel` (one process) | %s | %s: `mpl_chart.py OUT.png 100`, one process | %s |\n' \
  "$(stat sheets)" "$(stat mpl)" "$(ratio "$(median sheets)" "$(median mpl)")"

printf '| the heaviest chart as a PNG file, in-process (BM_ChartPng: 8-bit colour table, written safely) | %s | %s: BM_ChartPng32, the same pixels saved by Qt in 32 bits | %s |\n' \
  "$(stat png8)" "$(stat png32)" "$(ratio "$(median png8)" "$(median png32)")"
printf '| the same event with the value table open on rows 90..120 (bench_table, BM_ChangeOfP_WithTable; the main window painted whole) | %s | %s: BM_ChangeOfP_WithoutTable | %s |\n' \
  "$(stat table_with)" "$(stat table_without)" "$(ratio "$(median table_with)" "$(median table_without)")"

# Under Xvfb: the probes print their own rows; the key storm's main thread
# time per key is set beside BM_Drag.
"$build/bench/startup_probe" "${STARTS:-15}" 2>/dev/null | grep '^|'
"$build/bench/key_storm" "${STORMS:-5}" 2>/dev/null >"$out/storm"
grep '^|' "$out/storm"
# Where a key's main-thread time goes: user and system time, sleeps, preemptions.
grep '^cpu_split' "$out/storm" | sed 's/^/    /' || true
awk '$1 == "cpu_per_key" { print "cpu" $2, $3; print "cpu" $2 "_lo", $4; print "cpu" $2 "_hi", $5 }' \
  "$out/storm" >>"$out/rows"
for rate in 500 1000; do
  printf '| the main thread'"'"'s CPU per key on screen at %s keys/s (key storm, median of its runs) | %s [%s .. %s] | %s: BM_Drag | %s |\n' \
    "$rate" "$(median "cpu$rate")" "$(median "cpu${rate}_lo")" "$(median "cpu${rate}_hi")" \
    "$(median drag)" "$(ratio "$(median "cpu$rate")" "$(median drag)")"
done
