#!/usr/bin/env bash
# Measures the speech detector (cuesmith::film's DetectSpeech) on every realistic film against its
# truth and prints a markdown table (see SpeechDetectionBench.cpp for the figures):
#   bench/speech_detection.sh [FOLDER]
# FOLDER as bench/sync_calibration.sh takes it; CUESMITH_BUILD the build folder (default build/default,
# where the program is built first), CUESMITH_CALIBRATION_JOBS the films measured side by side (4).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
media=$(realpath "${1:-${CUESMITH_REALISTIC_MEDIA:-/work/realistic-media}}")
build=$(realpath "${CUESMITH_BUILD:-$top/build/default}")
jobs=${CUESMITH_CALIBRATION_JOBS:-4}
[[ -f $media/films.txt ]] || { echo "no films in $media: make them with tests/sync/realistic/make_realistic.sh" >&2; exit 1; }
cmake --build "$build" --target speech_detection_bench >/dev/null
program=$build/bench/speech_detection_bench

echo "| film | recall (lines) | recall (all voices) | spoken subtitles heard | false speech | quiet | ambience | music | action | phi with subtitles | seconds |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
cut -d' ' -f1 "$media/films.txt" | xargs -P "$jobs" -I {} sh -c '"$0" "$1/{}" "$1/$(basename {} | sed "s/\.[^.]*$//")"' "$program" "$media" | sort
