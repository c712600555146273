#!/usr/bin/env bash
# Lists and extracts the Debian package that build-debian-package.sh made, checks the installed
# files, the catalogues of every language among them, the fields and the dependencies found from the
# linked libraries, and runs the packaged cuesmith-shift on a subtitle file, and in Polish from its
# extracted tree, which stands for an install under any prefix.
#   check-debian-package.sh PACKAGE_FOLDER WITH_WINDOW(1|0) APP_ID MAINTAINER HOMEPAGE "LANGUAGE..."
set -euo pipefail

package=$1 with_window=$2 app_id=$3 maintainer=$4 homepage=$5 languages=$6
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
for language in $languages; do
  expected+=("usr/share/locale/$language/LC_MESSAGES/cuesmith.mo")
  window_files+=("usr/share/cuesmith/translations/cuesmith_$language.qm")
done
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
  [ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || { echo "Recommends is '$(field Recommends)'"; failed=1; }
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
polish=$(LC_ALL=C.UTF-8 LANGUAGE=pl "$work/root/usr/bin/cuesmith-shift" 2>&1 || true)
[ "$polish" = "cuesmith-shift: brak PRZESUNIĘCIA
Więcej informacji: „cuesmith-shift --help”." ] || { echo "packaged cuesmith-shift in Polish said: $polish"; failed=1; }
if [ "$with_window" = 1 ]; then
  grep -q '^GenericName\[pl\]=Korektor czasów napisów$' "$work/root/usr/share/applications/$app_id.desktop" ||
    { echo "the desktop entry lacks its Polish name"; failed=1; }
  grep -q '<summary xml:lang="pl">' "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    { echo "the metainfo lacks its Polish summary"; failed=1; }
fi

exit "$failed"
