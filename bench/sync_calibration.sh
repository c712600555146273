#!/usr/bin/env bash
# Measures cuesmith-shift --sync-to on the realistic films (tests/sync/realistic/make_realistic.sh)
# and prints a markdown table: per film and case, whether the run was accepted (exit 0), the first
# and last subtitle's error in frames against the truth, the share of subtitle ends within one frame,
# and the score and margin of the report line; then a summary. Never a test: a calibration.
#   bench/sync_calibration.sh [FOLDER]
# FOLDER holds the films (default $CUESMITH_REALISTIC_MEDIA, else /work/realistic-media); make it with
#   tests/sync/realistic/make_realistic.sh FOLDER build/default/tests/sync/realistic/realistic_mixer
# Environment:
#   CUESMITH_BUILD             the build folder whose cli/cuesmith-shift is measured (default build/default)
#   CUESMITH_CALIBRATION_JOBS  runs side by side (default 4)
#   CUESMITH_CALIBRATION_KEEP  a folder to keep the cases, outputs and messages in
# The cases per film: in sync, with and without a header line; shifted by -10, -3.7, +2.2 and +10 s;
# made for another rate (25 against 24000/1001 both ways, 24 and 25 against 24000/1001 and 30000/1001),
# with and without a header; shifted and made for another rate; the first and the second half of the
# film's subtitles, 2 s late. Wrong inputs: the next film's subtitles, and every film's subtitles
# against the film of music alone. Right: the first and last subtitle within one frame and 95 % of
# the subtitle ends within one frame.
set -euo pipefail
# The report is read in English, its numbers with a point, whatever the caller's language.
export LC_ALL=C LANGUAGE=
top=$(cd "$(dirname "$0")/.." && pwd)

media=$(realpath "${1:-${CUESMITH_REALISTIC_MEDIA:-/work/realistic-media}}")
build=$(realpath "${CUESMITH_BUILD:-$top/build/default}")
jobs=${CUESMITH_CALIBRATION_JOBS:-4}
program=$build/cli/cuesmith-shift
[[ -x $program ]] || { echo "no $program: build it (cmake --build --preset default --target cuesmith-shift cuesmith-shift-sync)" >&2; exit 1; }
[[ -f $media/films.txt ]] || { echo "no films in $media: make them with tests/sync/realistic/make_realistic.sh" >&2; exit 1; }

if [[ -n ${CUESMITH_CALIBRATION_KEEP:-} ]]; then
  work=$CUESMITH_CALIBRATION_KEEP
  rm -rf "$work" && mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
started=$(date +%s.%N)

# The rate's value, and the text a header line writes it with.
rate_value() { awk -v r="$1" 'BEGIN { n = split(r, p, "/"); printf "%.12g", n == 2 ? p[1] / p[2] : p[1] }'; }
rate_text() { awk -v r="$1" 'BEGIN { n = split(r, p, "/"); v = n == 2 ? p[1] / p[2] : p[1]; s = sprintf("%.3f", v); sub(/0+$/, "", s); sub(/\.$/, "", s); print s }'; }

# make_input CUES OUT RATE SHIFT HEADER(yes|no) FROM UNTIL: the MicroDVD file of the cues that start
# in [FROM, UNTIL) seconds, shown SHIFT seconds late, in frames at RATE; each line's text names its
# cue's line in CUES. Cues that the shift moves before the start are left out, as a file would.
make_input() {
  local cues=$1 out=$2 rate=$3 shift=$4 header=$5 from=$6 until=$7
  awk -v r="$(rate_value "$rate")" -v text="$(rate_text "$rate")" -v s="$shift" -v h="$header" -v from="$from" -v until="$until" '
    BEGIN { if (h == "yes") printf "{1}{1}%s\r\n", text }
    $1 >= from && $1 < until && $1 + s >= 0 {
      printf "{%d}{%d}Line %d\r\n", int(($1 + s) * r + 0.5), int(($2 + s) * r + 0.5), NR
    }' "$cues" >"$out"
}

# The films with speech, and the film of music alone.
speaking=() rates=() seconds=() silent=
while read -r file rate length layout video sound speech; do
  if [[ $speech = yes ]]; then
    speaking+=("$file") rates+=("$rate") seconds+=("$length")
  else
    silent=$file
  fi
done <"$media/films.txt"

# Each case: a line "FILM|CASE|good|wrong|INPUT|RATE OF THE FILM|CUES".
cases=$work/cases.txt
: >"$cases"
add_case() { # FILM CASE KIND CUES RATE SHIFT HEADER FROM UNTIL FILM_RATE
  local input=$work/in/$(( $(wc -l <"$cases") + 1 )).sub
  mkdir -p "$work/in"
  make_input "$4" "$input" "$5" "$6" "$7" "$8" "$9"
  echo "$1|$2|$3|$input|${10}|$4" >>"$cases"
}
for i in "${!speaking[@]}"; do
  film=${speaking[$i]} rate=${rates[$i]} length=${seconds[$i]}
  cues=$media/${film%.*}.cues.txt half=$((length / 2))
  case $rate in
    25) others=(24000/1001) ;;
    24000/1001) others=(25 24) ;;
    *) others=(25 24) ;;
  esac
  add_case "$film" "in sync" good "$cues" "$rate" 0 yes 0 1e9 "$rate"
  add_case "$film" "in sync, no header" good "$cues" "$rate" 0 no 0 1e9 "$rate"
  for shift in -10 -3.7 2.2 10; do
    add_case "$film" "shifted ${shift} s" good "$cues" "$rate" "$shift" yes 0 1e9 "$rate"
  done
  for other in "${others[@]}"; do
    add_case "$film" "rate $(rate_text "$other")" good "$cues" "$other" 0 yes 0 1e9 "$rate"
    add_case "$film" "rate $(rate_text "$other"), no header" good "$cues" "$other" 0 no 0 1e9 "$rate"
    add_case "$film" "rate $(rate_text "$other"), no header, shifted 4.3 s" good "$cues" "$other" 4.3 no 0 1e9 "$rate"
  done
  add_case "$film" "first half, shifted 2 s" good "$cues" "$rate" 2 yes 0 "$half" "$rate"
  add_case "$film" "second half, shifted 2 s" good "$cues" "$rate" 2 yes "$half" 1e9 "$rate"
  next=${speaking[$(((i + 1) % ${#speaking[@]}))]}
  add_case "$film" "subtitles of ${next%.*}" wrong "$media/${next%.*}.cues.txt" "$rate" 0 yes 0 1e9 "$rate"
  if [[ -n $silent ]]; then
    add_case "$silent" "subtitles of ${film%.*}" wrong "$cues" 25 0 yes 0 1e9 25
  fi
done

# run_case N: runs case N, writes "N|EXIT|MESSAGE" and keeps the output.
run_case() {
  local n=$1 line film input
  line=$(sed -n "${n}p" "$cases")
  IFS='|' read -r film _ _ input _ _ <<<"$line"
  local status=0
  "$program" --sync-to "$media/$film" "$input" "$work/out/$n.sub" 2>"$work/out/$n.err" >/dev/null || status=$?
  echo "$n|$status|$(tr '\n' ' ' <"$work/out/$n.err")" >"$work/out/$n.result"
}
export -f run_case
export cases work program media
mkdir -p "$work/out"
seq 1 "$(wc -l <"$cases")" | xargs -P "$jobs" -I {} bash -c 'run_case {}'

# evaluate N: "FIRST LAST ENDS" of case N's output against its cues' truth, in frames of the film.
evaluate() {
  local n=$1 cues=$2 rate=$3
  [[ -s $work/out/$n.sub ]] || { echo "- - -"; return; }
  awk -v r="$(rate_value "$rate")" '
    FNR == NR { start[FNR] = $1; end[FNR] = $2; next }
    match($0, /^\{[0-9]+\}\{[0-9]+\}Line [0-9]+/) {
      split(substr($0, 2), f, /[{}]/); sub(/\r$/, "", $0); split($0, t, "Line ")
      cue = t[2] + 0
      e = f[1] - int(start[cue] * r + 0.5); d = f[3] - int(end[cue] * r + 0.5)
      if (count == 0) first = e
      last = e; count++
      if (d >= -1 && d <= 1) good++
    }
    END { if (count == 0) print "- - -"; else printf "%+d %+d %.2f\n", first, last, good / count }
  ' "$cues" "$work/out/$n.sub"
}

{
  echo "| film | case | accepted | first | last | ends within 1 | score | margin |"
  echo "|---|---|---|---|---|---|---|---|"
  n=0 good=0 good_accepted=0 right=0 wrong=0 wrong_accepted=0
  while IFS='|' read -r film name kind input rate cues; do
    n=$((n + 1))
    IFS='|' read -r _ status message <"$work/out/$n.result"
    read -r first last ends < <(evaluate "$n" "$cues" "$rate")
    score=$(grep -oE 'score -?[0-9.]+' <<<"$message" | head -1 | cut -d' ' -f2 || true)
    nextbest=$(grep -oE 'next -?[0-9.]+' <<<"$message" | head -1 | cut -d' ' -f2 || true)
    margin=-
    [[ -n $score && -n $nextbest ]] && margin=$(awk -v a="$score" -v b="$nextbest" 'BEGIN { printf "%.2f", a - b }')
    accepted=no
    [[ $status = 0 ]] && accepted=yes
    if [[ $kind = good ]]; then
      good=$((good + 1))
      if [[ $status = 0 ]]; then
        good_accepted=$((good_accepted + 1))
        awk -v f="$first" -v l="$last" -v e="$ends" 'BEGIN { exit !(f >= -1 && f <= 1 && l >= -1 && l <= 1 && e >= 0.95) }' && right=$((right + 1))
      fi
    else
      wrong=$((wrong + 1))
      [[ $status = 0 ]] && wrong_accepted=$((wrong_accepted + 1))
      accepted="$accepted (wrong input)"
      first=- last=- ends=-
    fi
    [[ $status != 0 && $status != 1 ]] && accepted="exit $status"
    echo "| ${film%.*} | $name | $accepted | $first | $last | $ends | ${score:--} | $margin |"
  done <"$cases"
  echo
  pct() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.0f %%", 100 * a / b }'; }
  echo "Good inputs accepted: $good_accepted of $good ($(pct "$good_accepted" "$good")); right among accepted: $right of $good_accepted ($(pct "$right" "$good_accepted")); wrong inputs accepted: $wrong_accepted of $wrong."
  awk -v s="$started" -v e="$(date +%s.%N)" -v j="$jobs" 'BEGIN { printf "The harness took %.0f s with %d jobs.\n", e - s, j }'
}
