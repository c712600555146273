#!/usr/bin/env bash
# Builds the benchmark, generates its input in /dev/shm (a memory file system, so reads come from the
# page cache and writes cost no disk), and measures:
#   - a 1 GiB subtitle file: plain copy, offset shift, percentage shift (MB/s, ratios to the copy)
#   - one closed and one unclosed tag body of 1 GiB
# with the peak resident memory of each run. Removes everything it put in /dev/shm.
set -euo pipefail
cd "$(dirname "$0")/.."

size=${CUESMITH_BENCH_BYTES:-$((1 << 30))}

cmake --preset default >/dev/null
cmake --build --preset default --target generate_subtitles cuesmith_bench

bin=build/default/bench
work=$(mktemp -d /dev/shm/cuesmith-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== subtitle file of $size bytes"
"$bin/generate_subtitles" subtitles "$work/in.sub" "$size"
cat "$work/in.sub" >/dev/null
"$bin/cuesmith_bench" compare "$work/in.sub" "$work"
rm -f "$work/in.sub" "$work/out.sub"

for kind in closed unclosed; do
  echo "== one $kind tag body of $size bytes"
  "$bin/generate_subtitles" "$kind" "$work/in.sub" "$size"
  cat "$work/in.sub" >/dev/null
  "$bin/cuesmith_bench" shift "$work/in.sub" "$work/out.sub" 25
  rm -f "$work/in.sub" "$work/out.sub"
done
