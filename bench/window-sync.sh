#!/usr/bin/env bash
# Builds the window's sync benchmark and times, offscreen, "Sync to film..." from the film's choice
# to the answer against cuesmith-shift --sync-to on the same film, the longest the window's event
# loop waits meanwhile, and how soon Cancel gives the window back (WindowSyncBench.cpp). With no
# arguments on the tests' 90-second film; FILM SUBTITLES (such as sync.sh's two-hour film and its
# subtitles) time those. Environment:
#   CUESMITH_BENCH_ROUNDS   rounds (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target window_sync_bench cuesmith-shift >/dev/null
build/default/bench/window_sync_bench build/default/cli/cuesmith-shift "${CUESMITH_BENCH_ROUNDS:-5}" "$@"
