#!/usr/bin/env bash
# Opens the window on an X server of its own (Xvfb) and checks the names a desktop knows it by: the
# class of its WM_CLASS is the desktop entry's StartupWMClass, and its icon name, which task bars
# show, is the application's title. Skipped (exit 77) where Xvfb or xprop is missing.
#   check-window-identity.sh CUESMITH DESKTOP_FILE TITLE
set -euo pipefail

cuesmith=$1 desktop=$2 title=$3
for tool in Xvfb xprop; do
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

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# The server answers before the window is started, so that a server slow to listen, or one that
# ended, is told apart from a window that does not come.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
xprop -root >/dev/null 2>&1 || { cat "$work/xvfb.log"; echo "Xvfb on $DISPLAY does not answer"; exit 1; }

HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$cuesmith" 2>"$work/cuesmith.log" &
pids+=($!)
# The window's caption names the release.
caption="Cuesmith 2.3"
properties=
for _ in $(seq 100); do
  properties=$(xprop -name "$caption" WM_CLASS _NET_WM_ICON_NAME 2>/dev/null) && break
  sleep 0.1
done
[ -n "$properties" ] || { cat "$work/cuesmith.log" "$work/xvfb.log"; echo "no window '$caption' appeared"; exit 1; }
echo "$properties"

failed=0
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$properties")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$class" ] && [ "$class" = "$startup_class" ] || {
  echo "the window's class '$class' is not the desktop entry's StartupWMClass '$startup_class'"
  failed=1
}
icon_name=$(sed -n 's/^_NET_WM_ICON_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' <<<"$properties")
[ "$icon_name" = "$title" ] || { echo "the icon name is '$icon_name', not '$title'"; failed=1; }
exit "$failed"
