#!/usr/bin/env bash
# Times the workloads of real use side by side with the copy that is their floor, in one run, the
# runs of each round in turn so that a slow spell of a shared machine falls on all of them alike:
#   - one 60 KiB and one 150 KiB subtitle file: cuesmith-shift against cp (on a disk also cp followed
#     by sync -f, as cuesmith-shift syncs what it writes)
#   - 500 files of 100 KiB: cuesmith-shift -d against cp -t (plus one sync -f on a disk, since
#     cuesmith-shift syncs what it writes)
#   - the window's conversion of 150 KiB, in process, against a copy that takes the same care
#     (temporary file, sync, rename)
# each in a folder on the working folder's file system and in /dev/shm. Prints medians in
# milliseconds and their ratio. Environment:
#   CUESMITH_BENCH_ROUNDS   rounds (default 15)
#   CUESMITH_BENCH_BEFORE   the build folder of another revision, whose cuesmith-shift is timed too
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${CUESMITH_BENCH_ROUNDS:-15}
before=${CUESMITH_BENCH_BEFORE:-}

cmake --preset default >/dev/null
cmake --build --preset default --target generate_subtitles cuesmith_bench cuesmith-shift >/dev/null

bench=build/default/bench
shift_program=build/default/cli/cuesmith-shift
before_program=${before:+$before/cli/cuesmith-shift}

disk=$(mktemp -d "$PWD/build/cuesmith-workloads-XXXXXX")
shm=$(mktemp -d /dev/shm/cuesmith-workloads-XXXXXX)
trap 'rm -rf "$disk" "$shm"' EXIT

source bench/timing.sh

# compare LABEL FLOOR_NAME FLOOR_COMMAND -- NAME COMMAND [-- NAME COMMAND]: each command as one
# string for eval, run in turn every round; prints each median and its ratio to the floor's.
compare() {
  local label=$1
  shift
  local names=() commands=()
  while (($#)); do
    names+=("$1")
    commands+=("$2")
    shift 2
    [[ ${1:-} == -- ]] && shift
  done
  local files=()
  for i in "${!names[@]}"; do files+=("$(mktemp)"); done
  for ((round = 0; round < rounds; ++round)); do
    for i in "${!names[@]}"; do elapsed eval "${commands[$i]}" >>"${files[$i]}"; done
  done
  local floor
  floor=$(median <"${files[0]}")
  printf '%-34s %-18s %8s ms\n' "$label" "${names[0]}" "$floor"
  for ((i = 1; i < ${#names[@]}; ++i)); do
    local value
    value=$(median <"${files[$i]}")
    printf '%-34s %-18s %8s ms   %.2fx\n' "" "${names[$i]}" "$value" "$(awk -v a="$value" -v b="$floor" 'BEGIN { print a / b }')"
  done
  rm -f "${files[@]}"
}

echo "== $rounds rounds, medians"
for place in "$disk" "$shm"; do
  fs=$(stat -f -c %T "$place")
  echo "-- in $place ($fs)"
  for size in 60 150; do
    "$bench/generate_subtitles" subtitles "$place/in$size.sub" $((size * 1024))
    commands=(-- "cuesmith-shift" "$shift_program -f 25 $place/in$size.sub $place/out$size.sub")
    # On a disk, what cp costs once its output is as safe as cuesmith-shift's, for comparison.
    [[ $fs != tmpfs ]] && commands+=(-- "cp + sync -f" "cp $place/in$size.sub $place/cp$size.sub; sync -f $place/cp$size.sub")
    [[ -n $before_program ]] && commands+=(-- "before" "$before_program -f 25 $place/in$size.sub $place/out$size.sub")
    compare "one file of $size KiB" "cp" "cp $place/in$size.sub $place/cp$size.sub" "${commands[@]}"
  done

  mkdir -p "$place/batch" "$place/out" "$place/cp"
  for ((n = 0; n < 500; ++n)); do
    "$bench/generate_subtitles" subtitles "$place/batch/$n.sub" $((100 * 1024))
  done
  sync=""
  [[ $fs != tmpfs ]] && sync="; sync -f $place/cp"
  commands=(-- "cuesmith-shift -d" "$shift_program -f 25 -d $place/out $place/batch/*.sub")
  [[ -n $before_program ]] && commands+=(-- "before" "$before_program -f 25 -d $place/out $place/batch/*.sub")
  compare "500 files of 100 KiB" "cp -t${sync:+ + sync -f}" "cp -t $place/cp $place/batch/*.sub$sync" "${commands[@]}"

  echo "window's conversion of 150 KiB, in process:"
  "$bench/cuesmith_bench" window "$place/in150.sub" "$place" "$rounds"
  rm -rf "$place"/*
done
