#!/usr/bin/env bash
# Opens the window under a window manager (openbox, on an X server of its own) and checks what the
# windows let the user do:
#   - the main window: the manager lets it be minimised but not maximised (_NET_WM_ALLOWED_ACTIONS);
#   - the about box (opened with its button): a fixed dialog, transient for the main window, that
#     asks for a title and a close button and for no minimise or maximise button or function
#     (_MOTIF_WM_HINTS, _NET_WM_WINDOW_TYPE, WM_TRANSIENT_FOR, WM_NORMAL_HINTS), and that the
#     manager neither maximises nor resizes.
# Openbox itself offers to minimise every window of a normal or dialog type, whatever its Motif
# hints say, so only the hints can tell whether the about box asks for a minimise button; window
# managers that honour them (Metacity, Mutter, KWin, xfwm4 ...) show none.
# Skipped (exit 77) where Xvfb, openbox, xdotool or xprop is missing.
#   check-window-buttons.sh CUESMITH
set -euo pipefail

cuesmith=$1
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool not found"; exit 77; }
done

work=$(mktemp -d)
mkdir -m 0700 "$work/home" "$work/runtime"
xvfb='' manager='' program=''
# The program goes first and the X server last: a program whose display vanishes under it dies in
# its X library's exit handler, beside its running event loop.
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  stop "$program"
  stop "$manager"
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 30 s for a command to succeed.
within_30s() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
within_30s test -s "$work/display" || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"

openbox --sm-disable 2>"$work/openbox.log" &
manager=$!
# Openbox names itself on the root window before it has finished starting, and a window mapped in
# between may wait unmanaged until some later event wakes it. Asking it to change the desktop until
# it has shows that it handles requests; each ask is a new event that wakes it.
on_second_desktop() {
  xdotool set_desktop 1 2>/dev/null || return 1
  case "$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null)" in *" = 1") return 0 ;; esac
  return 1
}
within_30s on_second_desktop || { cat "$work/openbox.log"; echo "openbox did not start"; exit 1; }

QT_QPA_PLATFORM=xcb "$cuesmith" 2>"$work/cuesmith.log" &
program=$!

# The window of that caption and the actions the manager allows it, once it manages it.
managed_window() {
  local window actions
  window=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || return 1
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) || return 1
  case "$actions" in *_NET_WM_ACTION_*) echo "$window $actions" ;; *) return 1 ;; esac
}
managed() {
  local found
  for _ in $(seq 300); do
    found=$(managed_window "$1") && { echo "$found"; return 0; }
    sleep 0.1
  done
  cat "$work/cuesmith.log" >&2
  echo "no managed window '$1' appeared" >&2
  return 1
}

failed=0
fail() {
  echo "$1"
  failed=1
}

main_found=$(managed "Cuesmith 2.3")
read -r main main_actions <<<"$main_found"
case "$main_actions" in *_NET_WM_ACTION_MAXIMIZE*) fail "'Cuesmith 2.3' can be maximised: $main_actions" ;; esac
case "$main_actions" in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "'Cuesmith 2.3' cannot be minimised: $main_actions" ;; esac

# The "About" button spans the window's foot, above "Sync to film...".
xdotool mousemove --window "$main" 150 420 click 1
about_found=$(managed "About Cuesmith 2.3")
read -r about about_actions <<<"$about_found"
case "$about_actions" in *_NET_WM_ACTION_MAXIMIZE*) fail "'About Cuesmith 2.3' can be maximised: $about_actions" ;; esac
case "$about_actions" in *_NET_WM_ACTION_RESIZE*) fail "'About Cuesmith 2.3' can be resized: $about_actions" ;; esac

# Motif hints: flags (1 functions, 2 decorations given), functions (1 all but those named, 8
# minimise, 16 maximise, 32 close), decorations (1 all but those named, 8 title, 32 minimise,
# 64 maximise). What is not given, the manager decides: it offers everything.
motif=$(xprop -id "$about" -notype _MOTIF_WM_HINTS)
case "$motif" in
  "_MOTIF_WM_HINTS = "*) IFS=', ' read -r motif_flags functions decorations _ <<<"${motif#*= }" ;;
  *) motif_flags=0 functions=0 decorations=0 ;;
esac
# Whether the hint offers that bit: all of them when not given, else the bit, inverted by "all".
offers() {
  local given=$1 value=$2 bit=$3
  (( !given )) && return 0
  (( (value & 1) ? !(value & bit) : (value & bit) ))
}
offers $((motif_flags & 1)) "$functions" 8 && fail "'About Cuesmith 2.3' asks to be minimisable: $motif"
offers $((motif_flags & 1)) "$functions" 16 && fail "'About Cuesmith 2.3' asks to be maximisable: $motif"
offers $((motif_flags & 1)) "$functions" 32 || fail "'About Cuesmith 2.3' asks not to be closable: $motif"
offers $((motif_flags & 2)) "$decorations" 32 && fail "'About Cuesmith 2.3' asks for a minimise button: $motif"
offers $((motif_flags & 2)) "$decorations" 64 && fail "'About Cuesmith 2.3' asks for a maximise button: $motif"
offers $((motif_flags & 2)) "$decorations" 8 || fail "'About Cuesmith 2.3' asks for no title: $motif"

type=$(xprop -id "$about" -notype _NET_WM_WINDOW_TYPE)
case "$type" in
  "_NET_WM_WINDOW_TYPE = _NET_WM_WINDOW_TYPE_DIALOG"*) ;;
  *) fail "'About Cuesmith 2.3' is no dialog: $type" ;;
esac
transient=$(xprop -id "$about" -notype WM_TRANSIENT_FOR)
owner=$(grep -o '0x[0-9a-f]*' <<<"$transient" || echo 0)
(( owner == main )) || fail "'About Cuesmith 2.3' is not transient for the main window: $transient"
sizes=$(xprop -id "$about" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: //p' <<<"$sizes")
maximum=$(sed -n 's/.*maximum size: //p' <<<"$sizes")
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] || fail "'About Cuesmith 2.3' is not of a fixed size: $sizes"
exit "$failed"
