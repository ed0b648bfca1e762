#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed program started from PREFIX/bin
# by an unprivileged user, with the whole prefix read-only, with the shipped profile.ini and
# without it (check_installed.sh says what is checked).
set -euo pipefail
BUILD=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/as_user.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
cmake --install "$BUILD" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
chmod -R a-w "$work/prefix"
grep -qx 'saveplace=0' "$work/prefix/share/norvane/profile.ini" || { echo "profile.ini does not say saveplace=0"; exit 1; }
ls "$work/prefix/share/norvane"/lang/*.lng >/dev/null 2>&1 || { echo "no language files installed"; exit 1; }
homes=$(user_folder "$work/user")
HOME_BASE=$homes READ_ONLY=1 as_user bash "$here/check_installed.sh" "$work/prefix"
chmod u+w "$work/prefix/share/norvane" && rm "$work/prefix/share/norvane/profile.ini"
chmod a-w "$work/prefix/share/norvane"
HOME_BASE=$homes READ_ONLY=1 NO_PROFILE=1 as_user bash "$here/check_installed.sh" "$work/prefix"
