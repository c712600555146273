#!/usr/bin/env bash
# Times the sync engine on a two-hour film against the floor, decoding the film's sound to 16 kHz
# mono with ffmpeg, and measures the engine's peak resident memory on two and on three hours:
#   - the films: English sentences of espeak-ng in an irregular order with irregular pauses, over
#     noise and a soft chord, AC-3 sound at 48 kHz stereo in MKV, tiny picture at 24000/1001
#   - cuesmith-shift --sync-to FILM on a MicroDVD file made from the known speech times at 25 fps,
#     shifted 2.5 s: it reads, detects the speech, aligns and converts, and says what it found,
#     which must be "-60 frames (-2.50 s), rate 25 -> 24000/1001" or one frame off
#   - the floor: ffmpeg -i FILM -map 0:a:0 -ac 1 -ar 16000 -f s16le -y /dev/null
# in turn every round, medians, on 4 cores (taskset -c 0-3: the sound decoded in segments on 4
# threads) and on 1 (taskset -c 0: one pass), each side by side with the floor on the same cores;
# the floor itself is one thread's work either way. The machine's load is shown before and after:
# repeat when it was busy. Making the films takes some minutes; a folder given as $1 keeps them for
# the next run. Environment:
#   CUESMITH_BENCH_ROUNDS   rounds (default 5)
set -euo pipefail
# The report is read in English, its numbers with a point, whatever the caller's language.
export LC_ALL=C LANGUAGE=
cd "$(dirname "$0")/.."

rounds=${CUESMITH_BENCH_ROUNDS:-5}
folder=${1:+$(realpath -m "$1")}
source tests/sync/speech_film.sh
require_speech_film_tools taskset
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 1; }

cmake --preset default >/dev/null
cmake --build --preset default --target cuesmith-shift cuesmith-shift-sync >/dev/null
shift_program=build/default/cli/cuesmith-shift

if [[ -z $folder ]]; then
  folder=$(mktemp -d "$PWD/build/cuesmith-sync-bench-XXXXXX")
  trap 'rm -rf "$folder"' EXIT
fi
mkdir -p "$folder"

# make_film SECONDS NAME: NAME.mkv and NAME.txt, its speech times "START END" in seconds.
make_film() {
  local seconds=$1 name=$2 rate=16000
  [[ -f $folder/$name.mkv && -f $folder/$name.txt ]] && return
  local work
  work=$(mktemp -d "$folder/making-XXXXXX")
  # Of the tests' sentences, these, in an order of their own.
  local sentences=(0 2 5 3 4 6 7 8 18 9 11 12 13 14 16 17 20)
  speak_clips $rate "$work" "${sentences[@]}"
  local i
  for i in "${!sentences[@]}"; do soxi -s "$work/clip$i.wav" >"$work/clip$i.length"; done
  for ((i = 3; i <= 50; ++i)); do
    make_silence $rate "$((i / 10)).$((i % 10))" "$work/gap$i.wav"
  done
  # Pauses of 0.3 to 5 s and sentences in an order of no period, so that one offset alone fits.
  awk -v seconds="$seconds" -v rate=$rate -v clips=${#sentences[@]} -v work="$work" -v list="$work/list" -v times="$folder/$name.txt" '
    BEGIN {
      srand(11)
      for (c = 0; c < clips; ++c) { getline length_of[c] < (work "/clip" c ".length") }
      at = 0
      while (at < (seconds - 10) * rate) {
        gap = 3 + int(rand() * 48); clip = int(rand() * clips)
        at += gap * rate / 10
        printf "file %s/gap%d.wav\nfile %s/clip%d.wav\n", work, gap, work, clip > list
        printf "%.6f %.6f\n", at / rate, (at + length_of[clip]) / rate > times
        at += length_of[clip]
      }
    }'
  ffmpeg -nostdin -loglevel error -f concat -safe 0 -i "$work/list" -c copy "$work/speech.wav"
  local length
  length=$(soxi -D "$work/speech.wav")
  make_bed $rate "$length" 0.04 0.06 "$work"
  sox -m -v 0.6 "$work/speech.wav" -v 1 "$work/noise.wav" -v 1 "$work/chord.wav" -b 16 "$work/mix.wav"
  mux_film "$work/film.mkv" 24000/1001 "$work/mix.wav" libx264 ac3 192k -preset ultrafast
  mv "$work/film.mkv" "$folder/$name.mkv"
  rm -rf "$work"
}

echo "== making the films in $folder"
make_film 7200 two-hours
make_film 10800 three-hours

source bench/timing.sh

# subtitles_for NAME: NAME.sub, the film's speech as MicroDVD lines timed for 25 fps, 2.5 s late.
subtitles_for() {
  awk '{ printf "{%d}{%d}Words\r\n", ($1 + 2.5) * 25 + 0.5, ($2 + 2.5) * 25 + 0.5 }' \
    <"$folder/$1.txt" | { printf '{1}{1}25\r\n'; cat; } >"$folder/$1.sub"
}
subtitles_for two-hours
subtitles_for three-hours

# sync NAME: the conversion of NAME.sub to the film's speech; what it found goes to standard error.
sync() {
  "$shift_program" --sync-to "$folder/$1.mkv" -f "$folder/$1.sub" "$folder/$1.out.sub"
}

# The peak resident memory of a sync, in MiB.
peak_memory() {
  /usr/bin/time -f %M "$shift_program" --sync-to "$folder/$1.mkv" -f "$folder/$1.sub" "$folder/$1.out.sub" 2>&1 >/dev/null |
    awk 'END { printf "%.1f", $1 / 1024 }'
}

film=$folder/two-hours.mkv
cat "$film" >/dev/null
sync two-hours
echo "== two hours, $rounds rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %-6s %10s %10s %8s\n' cores taskset floor sync ratio
for cores in 0-3 0; do
  floor_times=$(mktemp) sync_times=$(mktemp)
  for ((round = 0; round < rounds; ++round)); do
    elapsed taskset -c $cores ffmpeg -nostdin -loglevel error -i "$film" -map 0:a:0 -ac 1 -ar 16000 -f s16le -y /dev/null >>"$floor_times"
    elapsed taskset -c $cores "$shift_program" --sync-to "$film" -f "$folder/two-hours.sub" "$folder/two-hours.out.sub" 2>/dev/null >>"$sync_times"
  done
  floor=$(median seconds <"$floor_times")
  synced=$(median seconds <"$sync_times")
  rm -f "$floor_times" "$sync_times"
  count=$(taskset -c $cores nproc)
  printf '%-8s %-6s %8s s %8s s %7.2fx\n' "$count" "$cores" "$floor" "$synced" "$(awk -v a="$synced" -v b="$floor" 'BEGIN { print a / b }')"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'peak resident memory         %8s MiB\n' "$(peak_memory two-hours)"

echo "== three hours"
sync three-hours
printf 'peak resident memory         %8s MiB\n' "$(peak_memory three-hours)"
