#!/usr/bin/env bash
# Lists and extracts the Debian package that build-debian-package.sh made, checks the installed
# files, the fields and the dependencies found from the linked libraries, and runs the packaged
# cuesmith-shift on a subtitle file.
#   check-debian-package.sh PACKAGE_FOLDER WITH_WINDOW(1|0) APP_ID MAINTAINER HOMEPAGE
set -euo pipefail

package=$1 with_window=$2 app_id=$3 maintainer=$4 homepage=$5
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not found"; exit 77; }
debs=("$package"/cuesmith_*.deb)
[ -f "${debs[0]}" ] || { echo "no package was built"; exit 77; }
deb=${debs[0]}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
dpkg-deb --extract "$deb" "$work/root"

expected=(
  usr/bin/cuesmith-shift
  usr/share/man/man1/cuesmith-shift.1.gz
  usr/share/doc/cuesmith/copyright
  usr/share/doc/cuesmith/changelog.gz
  usr/share/bash-completion/completions/cuesmith-shift
)
unexpected=()
window_files=(
  usr/bin/cuesmith
  usr/share/man/man1/cuesmith.1.gz
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
)
if [ "$with_window" = 1 ]; then expected+=("${window_files[@]}"); else unexpected+=("${window_files[@]}"); fi
failed=0
for file in "${expected[@]}"; do
  [ -f "$work/root/$file" ] || { echo "missing from the package: /$file"; failed=1; }
done
for file in "${unexpected[@]}"; do
  [ ! -e "$work/root/$file" ] || { echo "in a package without the window: /$file"; failed=1; }
done

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Maintainer)" = "$maintainer" ] || { echo "Maintainer is '$(field Maintainer)'"; failed=1; }
[ "$(field Homepage)" = "$homepage" ] || { echo "Homepage is '$(field Homepage)'"; failed=1; }
depends=$(field Depends)
case "$depends" in
  *libc6*) ;;
  *) echo "Depends lacks the linked libraries: '$depends'"; failed=1 ;;
esac
if [ "$with_window" = 1 ]; then
  case "$depends" in
    *libqt6widgets6*qt6-qpa-plugins* | *qt6-qpa-plugins*libqt6widgets6*) ;;
    *) echo "Depends lacks Qt Widgets or its platform plugins: '$depends'"; failed=1 ;;
  esac
  [ "$(field Recommends)" = qt6-wayland ] || { echo "Recommends is '$(field Recommends)'"; failed=1; }
else
  case "$depends" in
    *qt6*) echo "Depends names Qt in a package without the window: '$depends'"; failed=1 ;;
  esac
fi

# The programs are stripped of symbols and of the compilers' notes.
for program in "$work"/root/usr/bin/*; do
  sections=$(objdump --section-headers "$program")
  for section in .comment .note .symtab; do
    if grep -q -E " $section( |$)" <<<"$sections"; then echo "$program has a $section section"; failed=1; fi
  done
done

printf '{1000}{1050}Hello\r\n{y:i}x\n' >"$work/in.sub"
printf '{1025}{1075}Hello\r\n{y:i}x\n' >"$work/expected.sub"
"$work/root/usr/bin/cuesmith-shift" 25 "$work/in.sub" "$work/out.sub"
cmp "$work/expected.sub" "$work/out.sub" || { echo "packaged cuesmith-shift converted wrongly"; failed=1; }

exit "$failed"
