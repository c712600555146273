#!/usr/bin/env bash
# Runs the built window program with command lines that open no window, on Qt's display-less
# platform: what it prints, where, and its exit status.
#   check-window-command-line.sh CUESMITH VERSION
set -uo pipefail

cuesmith=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work"

failed=0
# expect STATUS STDOUT_START STDERR ARGUMENT...: the first line of standard output and the whole of
# standard error.
expect() {
  local status=$1 out=$2 err=$3
  shift 3
  "$cuesmith" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local first
  first=$(head -n 1 "$work/out")
  if [ "$got" != "$status" ] || [ "$first" != "$out" ] || [ "$(cat "$work/err")" != "$err" ]; then
    echo "cuesmith $*: exit $got, first line '$first', standard error '$(cat "$work/err")'"
    failed=1
  fi
}
try_help="Try 'cuesmith --help' for more information."
expect 0 "cuesmith (Cuesmith) $version" "" --version
expect 0 "cuesmith (Cuesmith) $version" "" -platform offscreen -v
expect 0 "Usage: $cuesmith [options] [FILE]" "" --help film.sub
expect 2 "" "cuesmith: Unknown option 'bogus'.
$try_help" --bogus
expect 2 "" "cuesmith: more than one FILE: b.sub
$try_help" a.sub b.sub
# In the user's language, with Qt's own texts; English when English comes first or under C.
LC_ALL=C.UTF-8 LANGUAGE=pl expect 2 "" "cuesmith: więcej niż jeden PLIK: b.sub
Więcej informacji: „cuesmith --help”." a.sub b.sub
LC_ALL=C.UTF-8 LANGUAGE=en:pl expect 2 "" "cuesmith: more than one FILE: b.sub
$try_help" a.sub b.sub
LC_ALL=C LANGUAGE=pl expect 2 "" "cuesmith: Unknown option 'bogus'.
$try_help" --bogus
LC_ALL=C.UTF-8 LANGUAGE=pl "$cuesmith" --help >"$work/out" 2>&1
for text in "Zmienia czasy w plikach napisów MicroDVD." "Wyświetla numer wersji."; do
  grep -q "$text" "$work/out" || { cat "$work/out"; echo "the Polish --help lacks '$text'"; failed=1; }
done
"$cuesmith" --help-all >"$work/out" 2>&1 || { echo "--help-all failed"; failed=1; }
grep -q -- "--platform <platformName" "$work/out" || { cat "$work/out"; echo "--help-all lacks Qt's options"; failed=1; }

# Without any display, help, version and usage errors are answered all the same, also after Qt's
# own options and their values, which are no FILE.
headless() { env -i PATH=/usr/bin:/bin HOME="$work" "$@"; }
expect_headless() {
  local status=$1 out=$2 err=$3
  shift 3
  headless "$cuesmith" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$status" ] || [ "$(head -n 1 "$work/out")" != "$out" ] || [ "$(cat "$work/err")" != "$err" ]; then
    echo "without a display, cuesmith $*: exit $got, standard output '$(head -n 1 "$work/out")', standard error '$(cat "$work/err")'"
    failed=1
  fi
}
expect_headless 0 "cuesmith (Cuesmith) $version" "" --version
expect_headless 0 "Usage: $cuesmith [options] [FILE]" "" --help
expect_headless 0 "cuesmith (Cuesmith) $version" "" -platform xcb -display :99 -style=Fusion --reverse -v
expect_headless 2 "" "cuesmith: Unknown option 'bogus'.
$try_help" --bogus
expect_headless 2 "" "cuesmith: more than one FILE: b.sub
$try_help" -style Fusion -geometry 100x100 a.sub --qwindowtitle T b.sub
# Every option that Qt lists as its own, with a value or not, is taken as Qt's.
QT_QPA_PLATFORM=offscreen "$cuesmith" --help-all >"$work/help-all" 2>/dev/null
for option in $(grep -o -- '^  --[a-z]*' "$work/help-all" | grep -v -- '--help\|--version'); do
  expect_headless 0 "cuesmith (Cuesmith) $version" "" "$option" value --version
done
exit "$failed"
