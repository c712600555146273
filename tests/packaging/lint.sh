#!/usr/bin/env bash
# Runs a packager's checker and fails on anything it finds; skipped (exit 77) where the checker is
# missing (scripts/bootstrap test installs them all).
#   lint.sh package PACKAGE_FOLDER     lintian -I --pedantic on the .deb build-debian-package.sh made
#   lint.sh desktop FILE               desktop-file-validate
#   lint.sh metainfo FILE              appstreamcli validate --no-net --pedantic
#   lint.sh manual PAGE...             mandoc -Tlint; and each within 80 columns, as written and as
#                                      shown, its date in ISO form, naming the others in SEE ALSO
set -euo pipefail

need() { command -v "$1" >/dev/null || { echo "$1 not found"; exit 77; }; }

# Prints the checker's output; fails when it exits with an error or prints a line that matches the
# pattern of its findings.
run() {
  local findings=$1
  shift
  local output status=0
  output=$("$@" 2>&1) || status=$?
  [ -z "$output" ] || printf '%s\n' "$output"
  [ "$status" = 0 ] || { echo "$1 exited with $status"; return 1; }
  if grep -q -E "$findings" <<<"$output"; then echo "$1 found the above"; return 1; fi
}

kind=$1
shift
case "$kind" in
  package)
    need lintian
    debs=("$1"/cuesmith_*.deb)
    [ -f "${debs[0]}" ] || { echo "no package was built"; exit 77; }
    # Lintian's warning about running as root is about the run, not the package: it is left out.
    run '^[EWIPX]: ' bash -c 'lintian -I --pedantic -E "$1" >"$2" 2>&1; status=$?
                              grep -v "^running with root privileges" "$2"; exit $status' \
      _ "${debs[0]}" "$(mktemp)"
    ;;
  desktop)
    need desktop-file-validate
    run '.' desktop-file-validate "$1"
    ;;
  metainfo)
    need appstreamcli
    run '^[EWIP]: ' appstreamcli validate --no-net --pedantic --no-color "$1"
    ;;
  manual)
    need mandoc
    failed=0
    for page in "$@"; do
      echo "== $page"
      run '.' mandoc -Tlint "$page" || failed=1
      source=$(zcat -f "$page")
      long=$(awk 'length($0) > 80 { print "line " NR " has " length($0) " characters" }' <<<"$source")
      [ -z "$long" ] || { echo "$long"; failed=1; }
      shown=$(mandoc -Tutf8 -O width=80 "$page" | col -b | awk 'length($0) > 80')
      [ -z "$shown" ] || { echo "shown wider than 80 columns:"; echo "$shown"; failed=1; }
      grep -q -E '^\.TH [^ ]+ [0-9]+ "?[0-9]{4}-[0-9]{2}-[0-9]{2}"? ' <<<"$source" || { echo "no ISO date in .TH"; failed=1; }
      for other in "$@"; do
        [ "$other" = "$page" ] && continue
        name=$(basename "$other" | sed 's/\.1\(\.gz\)\?$//')
        sed -n '/^\.SH SEE ALSO/,$p' <<<"$source" | grep -q "^\.BR $name (1)" || { echo "SEE ALSO lacks $name(1)"; failed=1; }
      done
    done
    exit "$failed"
    ;;
  *)
    echo "usage: $0 package|desktop|metainfo|manual ..." >&2
    exit 2
    ;;
esac
