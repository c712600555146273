#!/usr/bin/env bash
# The SYNOPSIS of a program's manual page has a line for every form of its --help's usage: one that
# holds each option the form names. Skipped (exit 77) where mandoc is missing.
#   check-synopsis.sh PAGE PROGRAM
set -uo pipefail

page=$1 program=$2
command -v mandoc >/dev/null || { echo "mandoc not found"; exit 77; }
name=$(basename "$program")
synopsis=$(mandoc -Tutf8 -O width=200 "$page" | col -b | sed -n '/^SYNOPSIS/,/^[A-Z]/p' | grep -F "$name")
failed=0
while read -r form; do
  options=$(sed 's/  .*//' <<<"$form" | tr ' ' '\n' | grep -- '^-')
  matching=$synopsis
  for option in $options; do matching=$(grep -F -- "$option" <<<"$matching"); done
  [ -n "$matching" ] || { echo "the SYNOPSIS lacks the form: $form"; failed=1; }
done < <("$program" --help | sed -n "/^Usage:/,/^\$/p" | grep "^$name ")
exit "$failed"
