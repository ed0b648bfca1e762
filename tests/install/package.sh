#!/usr/bin/env bash
# package.sh BUILD VERSION: the Debian package made by cpack from the build tree, judged by
# lintian (errors fail; its warnings are printed), installed with dpkg into a fresh root and
# checked file by file, the program run from there (as root, then as an unprivileged user
# who may not write it) with no per-user desktop entry beside the package's, then removed and
# purged, leaving nothing behind.
set -euo pipefail
BUILD=$1 VERSION=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/as_user.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "$*"; exit 1; }

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$work/pkg/norvane_${VERSION}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/pkg")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = norvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = editors ] || fail "Section: $(field Section)"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6; do
  grep -q "\b$lib (>= " <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# Errors fail; the warnings and notes are shown.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian found errors"; }
sed 's/^/lintian: /' "$work/lintian.log"

# What the package holds, and only that, with Debian's owners and modes.
dpkg-deb -c "$deb" >"$work/contents"
awk '$6 !~ /\/$/ {print substr($6, 3)}' "$work/contents" | sort >"$work/files"
sort "$here/package_files.txt" | diff -u - "$work/files" || fail "the package holds other files than package_files.txt"
awk '$2 != "root/root" || ($1 != "drwxr-xr-x" && $1 != "-rw-r--r--" && $6 != "./usr/bin/norvane")' \
  "$work/contents" | grep . && fail "files with other owners or modes"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/norvane$' "$work/contents" || fail "usr/bin/norvane is not executable"
grep -qx 'saveplace=0' <(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/norvane/profile.ini) ||
  fail "profile.ini does not say saveplace=0"

# A fresh root with an empty package database. dpkg needs root to give the files their owner.
root=$work/root
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: unpacked with dpkg-deb instead of installed with dpkg"
  dpkg-deb -x "$deb" "$root"
else
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # The libraries come from this machine, not from the empty root.
  dpkg --root="$root" --force-depends --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }
  dpkg --root="$root" -L norvane | sed 's|^/||' | while read -r f; do [ -d "$root/$f" ] || echo "$f"; done |
    sort | diff -u "$work/files" - || fail "dpkg lists other files than the package holds"
fi
(cd "$root" && find . -path ./var -prune -o -type f -print | sed 's|^\./||' | sort) | diff -u "$work/files" - ||
  fail "the root holds other files than the package"
file "$root/usr/bin/norvane" | grep -q ', stripped' || fail "not stripped: $(file "$root/usr/bin/norvane")"
zcat "$root/usr/share/doc/norvane/changelog.gz" | grep -q "^norvane ($VERSION) " || fail "the changelog lacks $VERSION"

# The program, from the root: as its owner, then as a user who may not write there.
# The desktop reads the root's share/ as it would /usr/share.
homes=$(user_folder "$work/homes")
HOME_BASE=$homes SHARED_ENTRY=1 bash "$here/check_installed.sh" "$root/usr"
if [ "$(id -u)" -eq 0 ]; then
  HOME_BASE=$homes READ_ONLY=1 SHARED_ENTRY=1 as_user bash "$here/check_installed.sh" "$root/usr"
  for how in -r -P; do
    dpkg --root="$root" --log=/dev/null "$how" norvane >"$work/dpkg.log" 2>&1 ||
      { cat "$work/dpkg.log"; fail "dpkg $how failed"; }
  done
  left=$(cd "$root" && find . -mindepth 1 -path ./var -prune -o -print)
  [ -z "$left" ] || fail "left behind after dpkg -P: $left"
  echo "installed, run and purged: $(wc -l <"$work/files") files, Depends: $depends"
fi
