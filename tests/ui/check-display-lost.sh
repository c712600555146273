#!/usr/bin/env bash
# Starts the window on an X server of its own, ends the server and checks that the program ends
# with an error status rather than a crash: Qt ends it by exit() from inside its event loop.
# Skipped (exit 77) where Xvfb, xdotool or xwininfo is missing.
#   check-display-lost.sh CUESMITH
set -euo pipefail

cuesmith=$1
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool not found"; exit 77; }
done

work=$(mktemp -d)
mkdir -m 0700 "$work/home" "$work/runtime"
xvfb='' program=''
cleanup() {
  for pid in $program $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
# The server answers before the window is started, so that a server slow to listen is told apart
# from a window that does not come.
answers() { DISPLAY=":$(cat "$work/display")" xwininfo -root >/dev/null 2>&1; }
for _ in $(seq 100); do answers && break; sleep 0.1; done
answers || { cat "$work/xvfb.log"; echo "Xvfb does not answer"; exit 1; }

HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb \
  "$cuesmith" 2>"$work/cuesmith.log" &
program=$!
# Once the window is on the screen.
shown() {
  local window
  window=$(DISPLAY=":$(cat "$work/display")" xdotool search --name '^Cuesmith 2.3$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && DISPLAY=":$(cat "$work/display")" xwininfo -id "$window" 2>/dev/null | grep -q IsViewable
}
for _ in $(seq 300); do shown && break; sleep 0.1; done
shown || { cat "$work/cuesmith.log"; echo "the window did not appear"; exit 1; }
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=''
status=0
wait "$program" || status=$?
program=''
if [ "$status" -ne 1 ]; then
  cat "$work/cuesmith.log"
  echo "the window ended with status $status when its display went away (1 expected)"
  exit 1
fi
