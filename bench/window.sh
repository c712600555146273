#!/usr/bin/env bash
# Builds the window benchmark and measures, with a folder of 3,000 files (1,500 of them *.txt):
#   - how long the file list takes to re-read it, and the window to enter it (both sides' lists)
#   - how soon the Cuesmith window, opening on that folder as the documents folder, is exposed
#     after launch, against a minimal Qt Widgets window with one label (10 alternating runs each,
#     on an Xvfb display), and the CPU time of its main thread until then
# CUESMITH_BENCH_ROUNDS sets the runs (default 10); CUESMITH_BENCH_BEFORE=<build folder> starts that
# build's window too, in the same turns, for before and after side by side (its bench/window_bench
# built from this bench/WindowBench.cpp);
# CUESMITH_BENCH_LANGUAGE=pl_PL.UTF-8 (a locale and its character set) starts every window in that
# locale, which is compiled for the run (localedef) and then needs the window's translations.
# Installs Xvfb when it is missing. Removes the folder it made.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${CUESMITH_BENCH_ROUNDS:-10}

if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends xvfb xauth
fi

cmake --preset default >/dev/null
cmake --build --preset default --target window_bench window_translations

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Documents"
for i in $(seq 1 1500); do
  : >"$work/home/Documents/film-$i.txt"
  : >"$work/home/Documents/film-$i.sub"
done

language=()
if [ -n "${CUESMITH_BENCH_LANGUAGE:-}" ]; then
  locale=$CUESMITH_BENCH_LANGUAGE
  mkdir -p "$work/locale"
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$work/locale/$locale"
  language=(LOCPATH="$work/locale" LANG="$locale" LC_ALL="$locale")
fi

bench=build/default/bench/window_bench
before=()
[ -z "${CUESMITH_BENCH_BEFORE:-}" ] || before=("$(realpath "$CUESMITH_BENCH_BEFORE")/bench/window_bench")
"$bench" filelist "$work/home/Documents" 50
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$bench" enter "$work/home/Documents" 50
env "${language[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" compare "$rounds" "${before[@]}"
