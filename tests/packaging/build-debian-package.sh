#!/usr/bin/env bash
# Builds the Debian package of a build folder as README's "cpack -G DEB" does, into a folder of its
# own, emptied first. Skipped (exit 77) where dpkg-deb is missing.
#   build-debian-package.sh CPACK BUILD_FOLDER PACKAGE_FOLDER
set -euo pipefail

cpack=$1 build=$2 package=$3
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found"; exit 77; }

rm -rf "$package"
mkdir -p "$package"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$package" >"$package/cpack.log" 2>&1; then
  cat "$package/cpack.log"
  exit 1
fi
debs=("$package"/cuesmith_*.deb)
[ -f "${debs[0]}" ] || { echo "no cuesmith_*.deb made"; ls -l "$package"; exit 1; }
echo "built ${debs[0]}"
