#!/usr/bin/env bash
# Makes the sync tests' media in the folder $1 (which must not exist yet): English sentences spoken by
# espeak-ng at known times over pink noise and a soft chord, muxed into small films of 25 and
# 24000/1001 frames a second (MKV/AAC, MP4/AC-3, AVI/MP3, WebM/Opus, MKV/AC-3 5.1 with the speech in
# the centre), a sound-only FLAC file, a film whose sound holds no speech, one without sound, and a
# file that is no media. speech.txt lists where each sentence is heard, "START END" in seconds, as
# sox measures the clips placed.
set -euo pipefail

out=$1
source "$(dirname "${BASH_SOURCE[0]}")/speech_film.sh"
require_speech_film_tools

work=$(mktemp -d "$out.partial-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# Every sentence in its order, each after a silence, in seconds: irregular, as dialogue is.
gaps=(2.0 1.1 3.4 0.6 2.7 1.8 0.9 4.2 1.3 0.7 2.2 3.1 1.6 0.8 2.5 1.2 3.8 0.9 1.9 2.6 1.4 3.0)

rate=22050
speak_clips $rate . "${!SpokenSentences[@]}"
: >speech.txt
parts=()
at=0
for i in "${!SpokenSentences[@]}"; do
  make_silence $rate "${gaps[$i]}" "gap$i.wav"
  at=$((at + $(soxi -s "gap$i.wav")))
  length=$(soxi -s "clip$i.wav")
  awk -v s="$at" -v e="$((at + length))" -v r=$rate 'BEGIN { printf "%.6f %.6f\n", s / r, e / r }' >>speech.txt
  at=$((at + length))
  parts+=("gap$i.wav" "clip$i.wav")
done
make_silence $rate 3 tail.wav
sox "${parts[@]}" tail.wav -b 16 speech-dry.wav gain -n -3
seconds=$(soxi -D speech-dry.wav)

# The film's other sound: noise and a slowly swelling chord, about 20 dB below the speech.
make_bed $rate "$seconds" 0.02 0.03 .
sox -m -v 1 noise.wav -v 1 chord.wav bed.wav
sox -m -v 1 speech-dry.wav -v 1 bed.wav -b 16 speech.wav
echo "$seconds" >duration.txt

# Each film: its picture at a rate, then its sound.
mux_film film-25.mkv 25 speech.wav libx264 aac 96k
mux_film film-ntsc.mp4 24000/1001 speech.wav libx264 ac3 96k
mux_film film-25.avi 25 speech.wav mpeg4 libmp3lame 96k
mux_film film-ntsc.webm 24000/1001 speech.wav libvpx libopus 96k
mux_film no-speech.mkv 25 bed.wav libx264 aac 96k
# 5.1 sound as films have it: the speech in the centre channel alone, the rest around it.
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=25" -i speech-dry.wav -i bed.wav -shortest \
  -filter_complex "[1:a][2:a]amerge=inputs=2,pan=5.1|FL=c1|FR=c1|FC=c0|LFE=0*c0|BL=c1|BR=c1,aresample=48000[sound]" \
  -map 0:v -map "[sound]" -c:v libx264 -g 250 -c:a ac3 -b:a 192k film-51.mkv
ffmpeg -nostdin -loglevel error -i speech.wav -c:a flac sound-only.flac
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=25" -t 5 -c:v libx264 no-sound.mkv
echo "This is a subtitle file, not a film." >not-media.mkv


# Damaged timelines: a film whose sound jumps 100 hours ahead after 2 s (its timestamps rewritten,
# in Matroska's milliseconds), which must be refused at once rather than decoded as 100 hours.
ffmpeg -nostdin -loglevel error -i speech.wav -t 4 -c:a aac -ar 48000 -ac 2 -b:a 64k short.mkv
ffmpeg -nostdin -loglevel error -i short.mkv -c copy -bsf:a "setts=ts=TS+if(gte(TS\,2000)\,360000000\,0)" jump-100-hours.mkv
rm -f short.mkv
# Frame rates of television: NTSC video at 30000/1001, where a frame lasts 33 ms.
mux_film film-2997.mkv 30000/1001 speech.wav libx264 aac 96k

rm -f gap*.wav clip*.wav tail.wav speech-dry.wav noise.wav chord.wav bed.wav speech.wav
# Containers as films come in, each remuxed from the films above (ffmpeg -c copy): an MPEG-TS
# recording (90 kHz clock), an MP4 whose video time scale is 90 kHz (its average rate is then
# 49005000/2043917), the MP4's AC-3 in MPEG-TS and in MKV (whose timestamps, not an edit list, say
# that its 256 samples of priming come before the picture), an MKV whose sound starts 2 s after its
# picture, and one with two sound tracks:
# a default commentary without speech (eng) and the speech (pol). Then files that no film is: WAV
# sound declaring 957123457 samples a second in 110 bytes, an MKV declaring a length of 111:06:40,
# and AC-3 whose first packet holds 100 bytes of damage after its frame. Last, a film whose frames
# come at a variable rate, 25 a second for 16 s and 50 after, in MP4 (which states their average).
remux() { ffmpeg -nostdin -loglevel error "$@"; }
remux -i film-25.mkv -c copy -f mpegts film-25.ts
remux -i film-ntsc.mp4 -c copy -video_track_timescale 90000 film-ntsc-90k.mp4
remux -i film-ntsc.mp4 -c copy -f mpegts film-ntsc.ts
remux -i film-ntsc.mp4 -c copy film-ntsc.mkv
remux -i film-25.mkv -itsoffset 2 -i film-25.mkv -map 0:v -map 1:a -c copy film-25-late-sound.mkv
remux -i film-25.mkv -i no-speech.mkv -map 0:v -map 1:a -map 0:a -c copy \
  -metadata:s:a:0 language=eng -metadata:s:a:0 title=Commentary -metadata:s:a:1 language=pol \
  -disposition:a:0 default -disposition:a:1 0 film-25-tracks.mkv
{
  printf 'RIFF\x66\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x81\x8b\x0c\x39\x02\x17\x19\x72\x02\x00\x10\x00'
  printf 'data\x42\x00\x00\x00'
  printf '\x01\x02%.0s' {1..33}
} >absurd-rate.wav
remux -i film-25.mkv -t 3 -c copy long-header.mkv
# The segment's Duration element (0x4489, an 8-byte float of milliseconds) made 4e8.
duration_at=$(LC_ALL=C grep -obUaP '\x44\x89\x88' long-header.mkv | head -1 | cut -d: -f1)
printf '\x41\xb7\xd7\x84\x00\x00\x00\x00' | dd of=long-header.mkv bs=1 seek=$((duration_at + 3)) conv=notrunc status=none
# The film's AC-3 frames are 384 bytes (96 kb/s at 48 kHz).
remux -i film-ntsc.mp4 -map 0:a -c copy -t 3 -f ac3 sound.ac3
{ head -c 384 sound.ac3; printf 'x%.0s' {1..100}; tail -c +385 sound.ac3; } >damaged.ac3
remux -i damaged.ac3 -c copy ac3-damaged.mkv
rm -f sound.ac3 damaged.ac3
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=50" -i film-25.mkv -map 0:v -map 1:a -shortest \
  -vf "setpts='if(lt(N,400),2*N,N+400)/(50*TB)'" -fps_mode vfr -c:v libx264 -g 250 -c:a copy film-variable.mp4

cd - >/dev/null
mv "$work" "$out"
trap - EXIT
