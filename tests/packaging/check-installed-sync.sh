#!/usr/bin/env bash
# Installs the build under a prefix of its own, as one who builds from the sources does, and runs the
# installed cuesmith-shift --sync-to: it must find the installed sync program from its own folder
# and sync a subtitle file 2 s late to a SubRip reference of the same lines, and speak the user's
# language from the installed catalogues.
#   check-installed-sync.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

# Lines at irregular times, as dialogue comes, each a whole number of frames: the reference in
# seconds, the input in frames at 25 a second, 50 frames late.
awk -v srt="$work/ref.srt" -v micro="$work/in.sub" 'BEGIN {
  printf "{1}{1}25\n" > micro
  at = 2
  for (i = 1; i <= 40; ++i) {
    at += 0.8 + (i * 37 % 23) / 5; length_ = 1 + (i * 13 % 7) / 5
    printf "%d\n00:%02d:%06.3f --> 00:%02d:%06.3f\nLine %d\n\n", i, at / 60, at % 60, (at + length_) / 60, (at + length_) % 60, i > srt
    printf "{%d}{%d}Line %d\n", at * 25 + 50.5, (at + length_) * 25 + 50.5, i > micro
    at += length_
  }
}'
sed -i 's/\./,/g' "$work/ref.srt"

status=0
"$work/prefix/bin/cuesmith-shift" --sync-to "$work/ref.srt" "$work/in.sub" "$work/out.sub" 2>"$work/said" || status=$?
said=$(cat "$work/said")
[ "$status" = 0 ] || { echo "the installed cuesmith-shift --sync-to ended with $status: $said"; exit 1; }
case "$said" in
  *": -50 frames "*) ;;
  *) echo "the installed cuesmith-shift --sync-to found: $said"; exit 1 ;;
esac
[ -s "$work/out.sub" ] || { echo "the installed cuesmith-shift --sync-to wrote no output"; exit 1; }

# The installed sync program finds its own message catalogues: it reads the reference and names its
# fault in the user's language.
printf '1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:0x,000 --> 1\n' >"$work/bad.srt"
said=$(LC_ALL=C.UTF-8 LANGUAGE=cs "$work/prefix/bin/cuesmith-shift" --sync-to "$work/bad.srt" "$work/in.sub" "$work/bad.sub" 2>&1) && status=0 || status=$?
case "$said" in
  *"řádek 6: není čas titulku"*) ;;
  *) echo "the installed sync program did not answer in Czech (status $status): $said"; exit 1 ;;
esac
