#!/usr/bin/env bash
# Checks the catalogues against what the sources hold now: every .po against cuesmith.pot made
# from the sources, every .ts against the window's template made by lupdate (compared as .po, which
# lconvert makes of both). Each catalogue must pass msgfmt --check, hold every text of the sources,
# translated and not fuzzy (unfinished), and no text that the sources no longer have.
#   check-catalogues.sh LCONVERT POT PO... -- [TS_TEMPLATE TS...]   (no .ts without the window)
set -uo pipefail

lconvert=$1 pot=$2
shift 2
po_files=()
while [ "$1" != -- ]; do po_files+=("$1"); shift; done
shift
ts_template=${1:-}
[ $# -gt 0 ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# check NAME CATALOGUE TEMPLATE: both in .po form.
check() {
  local name=$1 catalogue=$2 template=$3
  msgfmt --check --output-file=/dev/null "$catalogue" || { echo "$name: msgfmt --check fails"; failed=1; }
  # Every text of the sources, translated (msgcmp counts untranslated and fuzzy ones as missing).
  msgcmp "$catalogue" "$template" || { echo "$name: texts of the sources missing or untranslated"; failed=1; }
  # No text that the sources no longer have.
  msgcmp --use-untranslated "$template" "$catalogue" || { echo "$name: texts the sources no longer have"; failed=1; }
  if [ -n "$(msgattrib --only-obsolete "$catalogue")" ]; then echo "$name: obsolete entries"; failed=1; fi
}

for po in "${po_files[@]}"; do check "$po" "$po" "$pot"; done
[ -z "$ts_template" ] && exit "$failed"
"$lconvert" -i "$ts_template" -o "$work/window.pot" || failed=1
for ts in "$@"; do
  "$lconvert" -i "$ts" -o "$work/$(basename "$ts").po" || failed=1
  check "$ts" "$work/$(basename "$ts").po" "$work/window.pot"
done
exit "$failed"
