#!/usr/bin/env bash
# What opening a film costs now that its picture is probed with its sound (for the real frame rate
# and the picture's start): FilmSound's median opening time and the process's peak resident memory,
# on 20-s films of a busy picture (testsrc2) at 4K and 1080p in H.264 and HEVC, MKV and MPEG-TS,
# against the same film without its picture. The films are made in a temporary folder under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v ffmpeg >/dev/null || { echo "ffmpeg is missing; scripts/bootstrap test installs it" >&2; exit 1; }
cmake --preset default >/dev/null
cmake --build --preset default --target film_open_bench >/dev/null
bench=build/default/bench/film_open_bench

work=$(mktemp -d "$PWD/build/cuesmith-film-open-XXXXXX")
trap 'rm -rf "$work"' EXIT
ffmpeg -nostdin -loglevel error -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" -c:a aac "$work/sound.m4a"
picture() {
  local name=$1 size=$2 codec=$3
  ffmpeg -nostdin -loglevel error -f lavfi -i "testsrc2=s=$size:r=24000/1001" -i "$work/sound.m4a" -t 20 \
    -c:v "$codec" -preset ultrafast -crf 18 -c:a copy "$work/$name"
}
picture 4k-h264.mkv 3840x2160 libx264
picture 4k-hevc.mkv 3840x2160 libx265 2>/dev/null
picture 1080-h264.mkv 1920x1080 libx264
ffmpeg -nostdin -loglevel error -i "$work/4k-h264.mkv" -c copy -f mpegts "$work/4k-h264.ts"
ffmpeg -nostdin -loglevel error -i "$work/4k-h264.mkv" -vn -c copy "$work/4k-sound-only.mkv"

for film in 4k-h264.mkv 4k-h264.ts 4k-hevc.mkv 1080-h264.mkv 4k-sound-only.mkv; do
  printf '%-18s %5s MB  ' "$film" "$(du -m "$work/$film" | cut -f1)"
  "$bench" "$work/$film"
done
