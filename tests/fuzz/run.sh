#!/usr/bin/env bash
# Builds the fuzzers with clang (the fuzz preset) and runs the reference readers' fuzzer.
#   tests/fuzz/run.sh [SECONDS] [JOBS]    default 30 seconds, 1 job
# The corpus grows in build/fuzz/corpus, seeded with small references of each kind; findings are
# written to build/fuzz/findings and end the run with a failure.
set -euo pipefail

seconds=${1:-30}
jobs=${2:-1}
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target reference_readers_fuzzer

corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$corpus" "$findings"
printf '1\r\n00:00:01,000 --> 00:00:02,500\r\nHello --> there\r\n\r\n2\r\n-0:00:03.5 --> 0:00:04\r\n' >"$corpus/subrip"
printf '\xff\xfe1\x00\n\x000\x00:\x000\x00:\x001\x00 \x00-\x00-\x00>\x00 \x000\x00:\x000\x00:\x002\x00\n\x00' >"$corpus/subrip-utf16"
printf '{1}{1}23.976\r\n{1000}{1050}{y:i}Hello\r\n{1100}{}Two|lines\r\n{2000}x\r\n' >"$corpus/microdvd"
printf '\x1aE\xdf\xa3\x9fB\x86\x81\x01' >"$corpus/film"

# Every job on its own core, its log (fuzz-N.log) in build/fuzz; the memory limit allows for the
# sanitizers' own.
cd build/fuzz
tests/fuzz/reference_readers_fuzzer -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
  -rss_limit_mb=1024 -max_len=65536 -timeout=10 -artifact_prefix=findings/ -print_final_stats=1 corpus
