#!/usr/bin/env bash
# Where each container and codec of the sync's films puts their sound: tone bursts at known times,
# muxed with a picture as the sync media and the realistic films are (tests/sync/make_media.sh,
# tests/sync/realistic/make_realistic.sh), and the same packets remuxed (ffmpeg -c copy) into other
# containers, decoded by FilmSound; prints per film how many milliseconds later than put the sound is
# heard. 0 is right; Matroska's millisecond timestamps leave up to 0.5 ms.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v ffmpeg >/dev/null || { echo "ffmpeg is missing; scripts/bootstrap test installs it" >&2; exit 1; }
cmake --preset default >/dev/null
cmake --build --preset default --target sound_origin_bench >/dev/null
bench=build/default/bench/sound_origin_bench

work=$(mktemp -d "$PWD/build/cuesmith-sound-origin-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A burst of three tones under a 4 ms Gaussian every 2 s from 1 s on, the same at every rate.
# (Commas escaped for the filter graph.) The reference at the sync's speech rate, as the bench says.
bursts='0.25*exp(-pow(mod(t\,2)-1\,2)/0.000032)*(sin(2*PI*700*(mod(t\,2)-1))+0.7*sin(2*PI*1300*(mod(t\,2)-1)+1)+0.5*sin(2*PI*2900*(mod(t\,2)-1)+2))'
ffmpeg -nostdin -loglevel error -f lavfi -i "aevalsrc=$bursts:s=$("$bench" rate):d=20" -f s16le -ac 1 "$work/reference.raw"
ffmpeg -nostdin -loglevel error -f lavfi -i "aevalsrc=$bursts:s=24000:d=20" "$work/source.wav"

# NAME RATE VIDEO SOUND [advanced]: the film as the media makers make it.
film() {
  local name=$1 rate=$2 video=$3 sound=$4 advance=()
  [[ ${5:-} = advanced ]] && advance=(-af "aresample=48000,atrim=start_sample=1105,asetpts=PTS-STARTPTS")
  ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=$rate" -i "$work/source.wav" -t 20 \
    -map 0:v -map 1:a -c:v "$video" -threads 1 -g 250 "${advance[@]}" -c:a "$sound" -ar 48000 -ac 2 -b:a 128k "$work/$name"
}
film mkv-aac.mkv 25 libx264 aac
film mp4-ac3.mp4 24000/1001 libx264 ac3
film mkv-ac3.mkv 24000/1001 libx264 ac3
film ts-ac3.ts 30000/1001 libx264 ac3
film ts-mp2.ts 25 mpeg2video mp2
film avi-mp3.avi 25 mpeg4 libmp3lame
film avi-mp3-advanced.avi 25 mpeg4 libmp3lame advanced
film webm-opus.webm 24000/1001 libvpx libopus
ffmpeg -nostdin -loglevel error -i "$work/mp4-ac3.mp4" -c copy -f mpegts "$work/mp4-ac3-remuxed.ts"
ffmpeg -nostdin -loglevel error -i "$work/mp4-ac3.mp4" -c copy "$work/mp4-ac3-remuxed.mkv"
ffmpeg -nostdin -loglevel error -i "$work/mkv-aac.mkv" -c copy -f mpegts "$work/mkv-aac-remuxed.ts"

echo "| film | heard later than put |"
echo "|---|---|"
for name in mkv-aac.mkv mkv-aac-remuxed.ts mp4-ac3.mp4 mp4-ac3-remuxed.ts mp4-ac3-remuxed.mkv mkv-ac3.mkv ts-ac3.ts \
  ts-mp2.ts avi-mp3.avi avi-mp3-advanced.avi webm-opus.webm; do
  echo "| $name | $("$bench" "$work/reference.raw" "$work/$name") |"
done
