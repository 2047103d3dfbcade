#!/usr/bin/env bash
# Starts the real program on a headless Wayland compositor and reads the app
# id it sends (the client's protocol log): it must name the desktop entry, or
# the compositor shows neither the program's icon nor its name.
# Arguments: the program, its desktop entry.
set -euo pipefail
program=$1 desktop=$2
id=$(basename "$desktop" .desktop)

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-binomial \
  --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/wayland-binomial" ] && break
  sleep 0.1
done
[ -S "$runtime/wayland-binomial" ] || { cat "$runtime/weston.log"; echo "FAIL: weston did not start"; exit 1; }

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-binomial QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$program" >/dev/null 2>"$runtime/protocol.log" &
program_pid=$!
for _ in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$runtime/protocol.log" && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done

sent=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$runtime/protocol.log" | sort -u)
if [ "$sent" != "$id" ]; then
  grep -v -- '->\|<-\|^\[' "$runtime/protocol.log" | head -20 || true
  echo "FAIL: the program's app id is '${sent:-none}', the desktop entry is $id.desktop"
  exit 1
fi
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || { echo "FAIL: the desktop entry's icon is '$icon', not $id"; exit 1; }
echo "app id on Wayland: $sent"
