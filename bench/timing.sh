# What the benchmark scripts share, sourced by them.

# Microseconds that the command takes, its output dropped; timed without starting a process.
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$(( (${end/./} - ${start/./}) ))"
}

# The median of the microseconds on standard input, one a line, in milliseconds; in seconds with
# "seconds" as the argument.
median() {
  local divisor=1000
  [[ ${1:-} == seconds ]] && divisor=1000000
  sort -n | awk -v divisor=$divisor '{ v[NR] = $1 } END { printf "%.2f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / divisor }'
}
