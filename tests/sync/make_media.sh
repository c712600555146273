#!/usr/bin/env bash
# Makes the sync tests' media in the folder $1 (which must not exist yet): English sentences spoken by
# espeak-ng at known times over pink noise and a soft chord, muxed into small films of 25 and
# 24000/1001 frames a second (MKV/AAC, MP4/AC-3, AVI/MP3, WebM/Opus, MKV/AC-3 5.1 with the speech in
# the centre), a sound-only FLAC file, a film whose sound holds no speech, one without sound, and a
# file that is no media. speech.txt lists where each sentence is heard, "START END" in seconds, as
# sox measures the clips placed.
set -euo pipefail

out=$1
for tool in espeak-ng sox soxi ffmpeg; do
  command -v "$tool" >/dev/null || { echo "make_media.sh: $tool is missing; scripts/bootstrap test installs it" >&2; exit 1; }
done

work=$(mktemp -d "$out.partial-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

sentences=(
  "The rain had not stopped for three days."
  "Nobody in the village remembered a winter like this one."
  "Where did you put the keys?"
  "I left them on the table, next to the letters."
  "We should go before it gets dark."
  "Listen."
  "Did you hear that noise outside the window?"
  "It was only the wind, I promise you."
  "My grandfather built this house with his own hands, stone by stone."
  "Then why does the roof leak every spring?"
  "Because he was a better farmer than a builder."
  "Pass me the bread, please."
  "Tomorrow the train leaves at seven in the morning."
  "I will not be on it."
  "You always say that, and you always go."
  "This time is different, believe me."
  "How many letters came today?"
  "Four, and one of them has no name on it."
  "Open it."
  "Not yet. Let us wait until your brother comes home."
  "He will be late again, as usual."
  "The bridge was closed after the storm last night."
)
# Silence before each sentence, in seconds: irregular, as dialogue is.
gaps=(2.0 1.1 3.4 0.6 2.7 1.8 0.9 4.2 1.3 0.7 2.2 3.1 1.6 0.8 2.5 1.2 3.8 0.9 1.9 2.6 1.4 3.0)
voices=(en en+f3 en-us en+m3 en-gb-scotland en+f2)

rate=22050
: >speech.txt
parts=()
at=0
for i in "${!sentences[@]}"; do
  sox -n -r $rate -c 1 -b 16 "gap$i.wav" trim 0 "${gaps[$i]}"
  espeak-ng -v "${voices[$((i % ${#voices[@]}))]}" -w "raw$i.wav" "${sentences[$i]}"
  # Cut the clip to where it is heard, so that its span is the speech's.
  sox "raw$i.wav" -r $rate -c 1 -b 16 "clip$i.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  at=$((at + $(soxi -s "gap$i.wav")))
  length=$(soxi -s "clip$i.wav")
  awk -v s="$at" -v e="$((at + length))" -v r=$rate 'BEGIN { printf "%.6f %.6f\n", s / r, e / r }' >>speech.txt
  at=$((at + length))
  parts+=("gap$i.wav" "clip$i.wav")
done
sox -n -r $rate -c 1 -b 16 tail.wav trim 0 3
sox "${parts[@]}" tail.wav -b 16 speech-dry.wav gain -n -3
seconds=$(soxi -D speech-dry.wav)

# The film's other sound: noise and a slowly swelling chord, about 20 dB below the speech.
sox -n -r $rate -c 1 -b 16 noise.wav synth "$seconds" pinknoise vol 0.02
sox -r $rate -c 3 -n -b 16 chord.wav synth "$seconds" sine 196 sine 247 sine 294 remix - tremolo 0.2 60 vol 0.03
sox -m -v 1 noise.wav -v 1 chord.wav bed.wav
sox -m -v 1 speech-dry.wav -v 1 bed.wav -b 16 speech.wav
echo "$seconds" >duration.txt

# Each film: its picture at a rate, then its sound as 48 kHz stereo, as films carry it.
film() {
  local name=$1 rate=$2 video=$3 sound=$4 source=$5
  ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=$rate" -i "$source" -shortest \
    -c:v $video -g 250 -c:a $sound -ar 48000 -ac 2 -b:a 96k "$name"
}
film film-25.mkv 25 libx264 aac speech.wav
film film-ntsc.mp4 24000/1001 libx264 ac3 speech.wav
film film-25.avi 25 mpeg4 libmp3lame speech.wav
film film-ntsc.webm 24000/1001 libvpx libopus speech.wav
film no-speech.mkv 25 libx264 aac bed.wav
# 5.1 sound as films have it: the speech in the centre channel alone, the rest around it.
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=25" -i speech-dry.wav -i bed.wav -shortest \
  -filter_complex "[1:a][2:a]amerge=inputs=2,pan=5.1|FL=c1|FR=c1|FC=c0|LFE=0*c0|BL=c1|BR=c1,aresample=48000[sound]" \
  -map 0:v -map "[sound]" -c:v libx264 -g 250 -c:a ac3 -b:a 192k film-51.mkv
ffmpeg -nostdin -loglevel error -i speech.wav -c:a flac sound-only.flac
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=25" -t 5 -c:v libx264 no-sound.mkv
echo "This is a subtitle file, not a film." >not-media.mkv

# Frame rates of television: NTSC video at 30000/1001, where a frame lasts 33 ms.
film film-2997.mkv 30000/1001 libx264 aac speech.wav

rm -f gap*.wav raw*.wav clip*.wav tail.wav speech-dry.wav noise.wav chord.wav bed.wav speech.wav
cd - >/dev/null
mv "$work" "$out"
trap - EXIT
