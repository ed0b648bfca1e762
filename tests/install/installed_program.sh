#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed program started from PREFIX/bin
# by an unprivileged user, with the whole prefix read-only: it finds its folder below
# PREFIX/share, opens a file and saves it, and keeps its settings in the user's folder, with
# the shipped profile.ini and without it.
set -euo pipefail
BUILD=$1
if [ -z "${INSTALL_TEST_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$BUILD" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
  chmod -R a-w "$work/prefix"
  export INSTALL_TEST_INNER=1 WORK=$work
  # Permissions mean nothing to root: run as nobody, who may not write the prefix.
  mkdir "$work/user"
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/user"
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
  else
    as_user() { "$@"; }
  fi
  as_user bash "$0" "$@" || exit 1
  chmod u+w "$work/prefix/share/norvane" && rm "$work/prefix/share/norvane/profile.ini"
  chmod a-w "$work/prefix/share/norvane"
  NO_PROFILE=1 as_user bash "$0" "$@"
  exit
fi

fail() { echo "${NO_PROFILE:+without profile.ini: }$*"; exit 1; }
prefix=$WORK/prefix
data=$prefix/share/norvane
[ -w "$data" ] && fail "the installed data folder is writable; nothing to test"
home=$(mktemp -d "$WORK/user/home.XXXX")
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

if [ -z "${NO_PROFILE:-}" ]; then
  for f in bin/norvane share/norvane/profile.ini share/norvane/lang share/norvane/syn; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
  done
  grep -qx 'saveplace=0' "$data/profile.ini" || fail "profile.ini does not say saveplace=0"
  ls "$data"/lang/*.lng >/dev/null 2>&1 || fail "no language files installed"
  # Started offscreen: with profile.ini found below share/ the copy is not portable and
  # registers itself for the user.
  timeout 20 "$prefix/bin/norvane" /q || fail "the installed program did not end by itself"
  entry=$XDG_DATA_HOME/applications/norvane.desktop
  grep -q "^Exec=$prefix/bin/norvane %f" "$entry" 2>/dev/null || fail "no desktop entry for the installed program"
fi

# Under a private X server: open a file, type, save, close. The settings are written on
# closing; an "Unable to write" box would keep the program from ending.
if [ -z "${INSTALL_TEST_X:-}" ]; then
  export INSTALL_TEST_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
. "$(dirname "$0")/../e2e/xwindow.sh"
doc=$home/doc.txt
printf 'ab\n' >"$doc"
(cd "$home" && exec "$prefix/bin/norvane" "$doc") &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(window_named "Norvane - \[$doc\]")
[ -n "$win" ] || fail "no window with the file's name appeared"
focus_window "$win" || true
type_modifying "$win" x || fail "the keys did not reach the window"
xdotool key --delay 50 ctrl+s
saved() { [ "$(head -c3 "$doc")" = "xab" ]; }
for _ in $(seq 50); do saved && break; sleep 0.1; done
saved || fail "the document was not saved: $(od -c "$doc" | head -n2)"
xdotool key --delay 50 alt+F4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Alt+F4 (an error box about the settings?)"
wait "$pid" || fail "the program ended with status $?"
[ -f "$XDG_CONFIG_HOME/norvane.ini" ] || fail "no settings in $XDG_CONFIG_HOME"
[ -e "$data/norvane.ini" ] && fail "settings were written into the program folder"
if [ -n "${NO_PROFILE:-}" ] && [ -e "$XDG_DATA_HOME/applications/norvane.desktop" ]; then
  fail "a portable copy registered itself"
fi
echo "ok${NO_PROFILE:+ (without profile.ini)}: settings in $XDG_CONFIG_HOME/norvane.ini"
