#!/usr/bin/env bash
# Builds the Debian package of a build folder into a temporary folder, lists and extracts it, checks
# the installed files and the dependencies found from the linked libraries, and runs the packaged
# cuesmith-shift on a subtitle file.
#   check-debian-package.sh CPACK BUILD_FOLDER WITH_WINDOW(1|0)
set -euo pipefail

cpack=$1 build=$2 with_window=$3
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/package/cuesmith_*.deb)
[ -f "${debs[0]}" ] || { echo "no cuesmith_*.deb made"; ls -l "$work/package"; exit 1; }
deb=${debs[0]}

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
dpkg-deb --extract "$deb" "$work/root"

expected=(
  usr/bin/cuesmith-shift
  usr/share/applications/cuesmith.desktop
  usr/share/icons/hicolor/scalable/apps/cuesmith.svg
  usr/share/man/man1/cuesmith-shift.1.gz
)
[ "$with_window" = 1 ] && expected+=(usr/bin/cuesmith)
failed=0
for file in "${expected[@]}"; do
  [ -f "$work/root/$file" ] || { echo "missing from the package: /$file"; failed=1; }
done

depends=$(dpkg-deb --field "$deb" Depends)
case "$depends" in
  *libc6*) ;;
  *) echo "Depends lacks the linked libraries: '$depends'"; failed=1 ;;
esac
if [ "$with_window" = 1 ]; then
  case "$depends" in
    *libqt6widgets6*qt6-qpa-plugins* | *qt6-qpa-plugins*libqt6widgets6*) ;;
    *) echo "Depends lacks Qt Widgets or its platform plugins: '$depends'"; failed=1 ;;
  esac
fi

printf '{1000}{1050}Hello\r\n{y:i}x\n' >"$work/in.sub"
printf '{1025}{1075}Hello\r\n{y:i}x\n' >"$work/expected.sub"
"$work/root/usr/bin/cuesmith-shift" 25 "$work/in.sub" "$work/out.sub"
cmp "$work/expected.sub" "$work/out.sub" || { echo "packaged cuesmith-shift converted wrongly"; failed=1; }

exit "$failed"
