#!/usr/bin/env bash
# Builds the benchmark, generates its input in /dev/shm (a memory file system, so reads come from the
# page cache and writes cost no disk), and measures:
#   - a 1 GiB subtitle file: plain copy, offset shift, percentage shift (MB/s, ratios to the copy)
#   - one closed and one unclosed tag body of 1 GiB
# with the peak resident memory of each run, and of cuesmith-shift itself on the long bodies; then
# that a conversion of 64 MiB creates no thread (strace). Removes everything it put in /dev/shm.
# bench/workloads.sh times the workloads of real use (single files, batches, the window).
set -euo pipefail
cd "$(dirname "$0")/.."

size=${CUESMITH_BENCH_BYTES:-$((1 << 30))}

cmake --preset default >/dev/null
cmake --build --preset default --target generate_subtitles cuesmith_bench cuesmith-shift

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
  /usr/bin/time -f "cuesmith-shift: peak resident memory %M KiB" build/default/cli/cuesmith-shift -f 25 "$work/in.sub" "$work/out.sub"
  rm -f "$work/in.sub" "$work/out.sub"
done

echo "== threads created by a conversion of 64 MiB"
"$bin/generate_subtitles" subtitles "$work/in.sub" $((64 << 20))
strace -f -e trace=clone,clone3 -o "$work/strace.txt" build/default/cli/cuesmith-shift 25 "$work/in.sub" "$work/out.sub"
echo "clone and clone3 calls: $(grep -c clone "$work/strace.txt" || true)"
