#!/usr/bin/env bash
# Opens the window under a window manager (openbox, on an X server of its own) and checks what the
# manager lets the user do with each window (_NET_WM_ALLOWED_ACTIONS): the main window can be
# minimised but not maximised, and the about box (opened with its button) is not maximised either.
# Openbox offers to minimise every dialog, whatever the window asks. Skipped (exit 77) where Xvfb,
# openbox, xdotool or xprop is missing.
#   check-window-buttons.sh CUESMITH
set -euo pipefail

cuesmith=$1
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool not found"; exit 77; }
done

work=$(mktemp -d)
mkdir -m 0700 "$work/home" "$work/runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"

openbox --sm-disable 2>"$work/openbox.log" &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$cuesmith" 2>"$work/cuesmith.log" &
pids+=($!)

# The actions the manager allows the window of that caption, once it manages it.
allowed_actions() {
  local window actions
  for _ in $(seq 300); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
    if [ -n "$window" ]; then
      actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) || true
      case "$actions" in *_NET_WM_ACTION_*) echo "$window $actions"; return ;; esac
    fi
    sleep 0.1
  done
  cat "$work/cuesmith.log" >&2
  echo "no managed window '$1' appeared" >&2
  exit 1
}

failed=0
not_maximised() {
  case "$2" in
    *_NET_WM_ACTION_MAXIMIZE*) echo "'$1' can be maximised: $2"; failed=1 ;;
  esac
}

read -r main main_actions <<<"$(allowed_actions "Cuesmith 2.3")"
not_maximised "Cuesmith 2.3" "$main_actions"
case "$main_actions" in
  *_NET_WM_ACTION_MINIMIZE*) ;;
  *) echo "'Cuesmith 2.3' cannot be minimised: $main_actions"; failed=1 ;;
esac
# The "About" button spans the window's foot.
xdotool mousemove --window "$main" 150 420 click 1
read -r _ about_actions <<<"$(allowed_actions "About Cuesmith 2.3")"
not_maximised "About Cuesmith 2.3" "$about_actions"
exit "$failed"
