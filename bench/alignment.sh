#!/usr/bin/env bash
# Times the alignment alone (series, FFT cross-correlation over nine candidate ratios, scores) on
# made-up dialogue of three and twelve hours, and measures its peak resident memory with
# /usr/bin/time: the alignment's share of a sync's memory. Never a test.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 1; }
cmake --preset default >/dev/null
cmake --build --preset default --target alignment_bench >/dev/null
for hours in 3 12; do
  /usr/bin/time -f "  peak resident %M KiB, %e s in all" build/default/bench/alignment_bench "$hours"
done
