#!/usr/bin/env bash
# Fails when files of different units (a name's .h and .cpp are one unit) include each other in a
# cycle, directly or through others, anywhere under the folders given; prints the cycle.
#   check-include-cycles.sh SOURCE_ROOT FOLDER...
set -euo pipefail

root=$1
shift
cd "$root"
edges=$(
  for folder in "$@"; do
    find "$folder" -name '*.h' -o -name '*.cpp'
  done | sort | while read -r file; do
    unit=${file%.*}
    sed -n 's/^#include "\(.*\)\.h".*/\1/p' "$file" | while read -r included; do
      # The project's own headers only, named from the root.
      [ "$included" != "$unit" ] && [ -e "$included.h" ] && echo "$unit $included"
    done
  done
)
if ! loops=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then
  echo "include cycle between units:"
  echo "$loops"
  exit 1
fi
[ -z "$loops" ] || { echo "$loops"; exit 1; }
