# The makers of films with known speech (make_media.sh for the tests, bench/sync.sh for the
# benchmark) source this: English sentences spoken by espeak-ng and cut to where they are heard,
# the noise and chord they are heard over, and the small films that carry the sound.

# Every sox of the makers in repeatable mode: its noise and its dither drawn from a fixed seed,
# so that every machine, CI's fresh ones too, makes the very same sound and the tests meet the same
# films everywhere rather than another draw each time.
export SOX_OPTS=-R

SpokenSentences=(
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
SpeakingVoices=(en en+f3 en-us en+m3 en-gb-scotland en+f2)

# require_speech_film_tools [TOOL...]: fails, naming the first one missing, unless espeak-ng, sox,
# soxi, ffmpeg and the TOOLs are all there.
require_speech_film_tools() {
  local tool
  for tool in espeak-ng sox soxi ffmpeg "$@"; do
    command -v "$tool" >/dev/null || { echo "${0##*/}: $tool is missing; scripts/bootstrap test installs it" >&2; return 1; }
  done
}

# speak_clips RATE FOLDER SENTENCE...: FOLDER/clipK.wav for the K-th SENTENCE given (counted from 0;
# each an index into SpokenSentences), spoken in the voices of SpeakingVoices in turn, 16-bit mono
# at RATE, cut to where it is heard, so that its span is the speech's.
speak_clips() {
  local rate=$1 folder=$2
  shift 2
  local clip=0 sentence
  for sentence in "$@"; do
    espeak-ng -v "${SpeakingVoices[$((clip % ${#SpeakingVoices[@]}))]}" -w "$folder/raw.wav" "${SpokenSentences[$sentence]}"
    sox "$folder/raw.wav" -r "$rate" -c 1 -b 16 "$folder/clip$clip.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    clip=$((clip + 1))
  done
  rm -f "$folder/raw.wav"
}

# make_silence RATE SECONDS FILE: SECONDS of silence, 16-bit mono at RATE.
make_silence() {
  sox -n -r "$1" -c 1 -b 16 "$3" trim 0 "$2"
}

# make_bed RATE SECONDS NOISE_VOLUME CHORD_VOLUME FOLDER: the film's other sound, 16-bit mono at
# RATE: FOLDER/noise.wav, pink noise, and FOLDER/chord.wav, a slowly swelling chord.
make_bed() {
  local rate=$1 seconds=$2 noise=$3 chord=$4 folder=$5
  sox -n -r "$rate" -c 1 -b 16 "$folder/noise.wav" synth "$seconds" pinknoise vol "$noise"
  sox -r "$rate" -c 3 -n -b 16 "$folder/chord.wav" synth "$seconds" sine 196 sine 247 sine 294 remix - tremolo 0.2 60 vol "$chord"
}

# mux_film FILM RATE SOUND VIDEO_CODEC SOUND_CODEC SOUND_BITRATE [VIDEO_OPTION...]: a grey picture
# of 64x36 at RATE frames a second (a number or a fraction) with the file SOUND as 48 kHz stereo,
# as films carry it, as long as the shorter of them. AVI keeps no encoder delay, and players (FFmpeg
# as well) play MP3's as sound: 1105 samples, LAME's 576 and the decoder's 529. The sound is advanced
# by them, so that it is heard where its speech times say.
mux_film() {
  local film=$1 rate=$2 sound=$3 video=$4 audio=$5 bitrate=$6 advance=()
  shift 6
  [[ $film = *.avi && $audio = libmp3lame ]] && advance=(-af "aresample=48000,atrim=start_sample=1105,asetpts=PTS-STARTPTS")
  ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=gray:s=64x36:r=$rate" -i "$sound" -shortest \
    -c:v "$video" "$@" -g 250 "${advance[@]}" -c:a "$audio" -ar 48000 -ac 2 -b:a "$bitrate" "$film"
}
