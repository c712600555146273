#!/usr/bin/env bash
# Makes the realistic films of the sync's tests and calibration into the folder $1 (which must not
# exist yet) with the mixer program $2 (realistic_mixer, built with the tests): people of klettres-data
# speaking letters and syllables of 20 languages joined into lines, over the music of Debian's games,
# synthesised effects and room tone, in scenes of 40-240 s, muxed as films are (MKV/AAC, MP4/AC-3,
# AVI/MP3, MPEG-TS as DVB carries it, 5.1 with the speech in the centre), 20-40 minutes and one of
# two hours, and a film of music alone. Next to each film NAME.EXT its truth: NAME.cues.txt,
# NAME.speech.txt and NAME.scenes.txt (formats in films.txt's README section below, and in
# RealisticFilms.h). Jobs: $CUESMITH_MEDIA_JOBS, at most 4 by default.
set -euo pipefail

out=${1:?usage: make_realistic.sh FOLDER MIXER}
mixer=${2:?usage: make_realistic.sh FOLDER MIXER}
jobs=${CUESMITH_MEDIA_JOBS:-4}
for tool in ffmpeg "$mixer"; do
  command -v "$tool" >/dev/null || { echo "make_realistic.sh: $tool is missing; scripts/bootstrap test installs ffmpeg, the build makes the mixer" >&2; exit 1; }
done
voices=/usr/share/klettres
music=(
  /usr/share/games/frozen-bubble/snd/frozen-mainzik-1p.ogg
  /usr/share/games/frozen-bubble/snd/frozen-mainzik-2p.ogg
  /usr/share/games/frozen-bubble/snd/introzik.ogg
  /usr/share/games/fretsonfire/data/songs/muldjord/*/song.ogg
  /usr/share/games/fretsonfire/data/songs/sectoid/*/song.ogg
)
for file in "$voices/en/alpha" "${music[@]}"; do
  [[ -e $file ]] || { echo "make_realistic.sh: $file is missing; scripts/bootstrap test installs klettres-data and the game music" >&2; exit 1; }
done

mkdir -p "$(dirname "$out")"
work=$(mktemp -d "$out.partial-XXXXXX")
trap 'rm -rf "$work"' EXIT
mixer=$(realpath "$mixer")
cd "$work"

# The sources, decoded once to raw 16-bit PCM at the mixer's rate, in name order.
rate=24000
decode_jobs=()
for lang in ar cs da de en en_GB es fr he hu it lt ml nb nds nl pt_BR ru tn uk; do
  mkdir -p "sources/voices/$lang"
  i=0
  while IFS= read -r clip; do
    decode_jobs+=("$clip" "sources/voices/$lang/$(printf %04d $i).raw" 1)
    i=$((i + 1))
  done < <(find "$voices/$lang" -name '*.ogg' | LC_ALL=C sort)
done
mkdir -p sources/music
for i in "${!music[@]}"; do
  decode_jobs+=("${music[$i]}" "sources/music/$(printf %02d "$i").raw" 2)
done
# One ffmpeg for many files: starting it costs more than decoding a clip.
decode() {
  local args=() maps=() k=0
  while [[ $# -gt 0 ]]; do
    args+=(-i "$1")
    maps+=(-map "$k:a" -f s16le -ar "$rate_mix" -ac "$3" "$2")
    k=$((k + 1))
    shift 3
  done
  ffmpeg -nostdin -loglevel error "${args[@]}" "${maps[@]}"
}
export -f decode
export rate_mix=$rate
printf '%s\0' "${decode_jobs[@]}" | xargs -0 -n 192 -P "$jobs" bash -c 'decode "$@"' decode

# NAME EXTENSION SECONDS SEED CHANNELS SPEECH(yes|no) RATE VIDEO SOUND [FORMAT]
films=(
  "kitchen mkv 1440 101 2 yes 25 libx264 aac"
  "harbour mp4 1860 202 2 yes 24000/1001 libx264 ac3"
  "station avi 1320 303 2 yes 25 mpeg4 libmp3lame"
  "newsroom ts 2160 404 2 yes 25 mpeg2video mp2"
  "forest-51 mkv 1680 505 6 yes 24000/1001 libx264 ac3"
  "night ts 1560 606 2 yes 30000/1001 libx264 ac3"
  "long mkv 7200 707 2 yes 24000/1001 libx264 aac"
  "music-only mkv 1200 808 2 no 25 libx264 aac"
)
make_film() {
  local name=$1 extension=$2 seconds=$3 seed=$4 channels=$5 speech=$6 rate=$7 video=$8 sound=$9
  local layout=stereo bitrate=128k advance=()
  [[ $channels = 6 ]] && layout=5.1 bitrate=384k
  # AVI keeps no encoder delay, and players (FFmpeg as well) play MP3's as sound: 1105 samples, LAME's
  # 576 and the decoder's 529. The sound is advanced by them, so that it is heard at the truth's times.
  [[ $extension = avi && $sound = libmp3lame ]] && advance=(-af "aresample=48000,atrim=start_sample=1105,asetpts=PTS-STARTPTS")
  "$mixer" sources "$seed" "$seconds" "$channels" "$speech" "$name" |
    ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=$rate" \
      -f s16le -ar $rate_mix -channel_layout $layout -ac "$channels" -i - -t "$seconds" -map 0:v -map 1:a \
      -c:v "$video" -threads 1 -g 250 "${advance[@]}" -c:a "$sound" -ar 48000 -b:a $bitrate "$name.$extension"
  printf '%s.%s %s %s %s %s %s %s\n' "$name" "$extension" "$rate" "$seconds" "$layout" "$video" "$sound" "$speech" >"$name.film"
}
export -f make_film
export mixer
printf '%s\n' "${films[@]}" | xargs -P "$jobs" -I {} bash -c 'make_film {}'

# films.txt: FILE RATE SECONDS LAYOUT VIDEO SOUND SPEECH, one film a line.
cat ./*.film >films.txt
rm -rf sources ./*.film
cd - >/dev/null
mv "$work" "$out"
trap - EXIT
