#!/usr/bin/env bash
# Loads the bash completion of cuesmith-shift into bash-completion and completes command lines with
# it, the options coming from the program's --help. Skipped (exit 77) where bash-completion is
# missing.
#   check-bash-completion.sh COMPLETION CUESMITH_SHIFT
set -uo pipefail

completion=$1 program=$2
framework=/usr/share/bash-completion/bash_completion
[ -f "$framework" ] || { echo "bash-completion not found"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/films" "$work/out" "$work/media" "$work/media/season1"
: >"$work/films/a.sub"
for file in a.sub film.mkv speech.WAV ref.srt notes.pdf; do : >"$work/media/$file"; done
cd "$work"

# Prints the completions of the words, the last one being completed, one a line, sorted. The line
# is the words with a space between, or $line: bash makes "--opt=value" three words, "--opt", "="
# and "value".
complete_line() {
  bash --norc --noprofile -c '
    source "$1"; source "$2"; shift 2
    # The program under test stands in for the installed one, under its name; compopt works only
    # inside a completion that bash itself started.
    cuesmith-shift() { "$PROGRAM" "$@"; }
    compopt() { :; }
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE=${line:-$*}; COMP_POINT=${#COMP_LINE}
    _cuesmith_shift cuesmith-shift "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' _ "$framework" "$completion" "$@"
}
export PROGRAM=$program

failed=0
expect() {
  local expected=$1
  shift
  local got
  got=$(complete_line "$@" | tr '\n' ' ')
  [ "$got" = "$expected" ] || { echo "completing '$*': got '$got', expected '$expected'"; failed=1; }
}
expect "--target-directory= " cuesmith-shift --targ
expect "--force --fps= --from= " cuesmith-shift --f
expect "--rate-percent --rates " cuesmith-shift --rat
expect "films media out " cuesmith-shift -d ""
expect "films media out " cuesmith-shift --target-directory ""
expect "films/a.sub " cuesmith-shift 25 films/
expect "" cuesmith-shift --fps ""
expect "" cuesmith-shift --rates 25 ""
expect "" cuesmith-shift -1
# A reference is a film, a sound file or a subtitle file, or in a folder.
references="media/a.sub media/film.mkv media/ref.srt media/season1 media/speech.WAV "
expect "$references" cuesmith-shift --sync-to media/
line="cuesmith-shift --sync-to=media/" expect "$references" cuesmith-shift --sync-to = media/
exit "$failed"
