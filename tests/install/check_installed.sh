#!/usr/bin/env bash
# check_installed.sh PREFIX: the program installed below PREFIX, started from PREFIX/bin as
# the current user in a fresh home. It looks for its languages and syntax files below
# PREFIX/share/norvane, opens a file and saves it, and keeps its settings in
# $XDG_CONFIG_HOME, never in the program folder.
# READ_ONLY=1: the prefix must not be writable for this user. NO_PROFILE=1: profile.ini was
# taken away, so the copy is portable and registers nothing for the user.
# SHARED_ENTRY=1: the desktop reads PREFIX/share, as for a package in /usr, so the program
# writes no norvane.desktop of its own (which would hide the package's and outlive it), and
# takes away one that a start from an unseen prefix wrote. Otherwise it writes one, and /u
# takes it away again.
set -euo pipefail
prefix=$1
data=$prefix/share/norvane
fail() { echo "${NO_PROFILE:+without profile.ini: }$*"; exit 1; }
if [ -z "${INSTALL_TEST_X:-}" ]; then
  [ -n "${READ_ONLY:-}" ] && [ -w "$data" ] && fail "the installed data folder is writable; nothing to test"
  home=$(mktemp -d "${HOME_BASE:-${TMPDIR:-/tmp}}/home.XXXX")
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME"
  # A chosen language and highlighting on, so that the program reads lang/ and syn/.
  printf '[general]\nlanguage=German.lng\nsynhighlight=1\n' >"$XDG_CONFIG_HOME/norvane.ini"
  cp "$XDG_CONFIG_HOME/norvane.ini" "$home/seed.ini"
  printf 'int x;\n' >"$home/first.cpp"
  entry=$XDG_DATA_HOME/applications/norvane.desktop
  export XDG_DATA_DIRS=/usr/local/share:/usr/share
  if [ -n "${SHARED_ENTRY:-}" ]; then
    QT_QPA_PLATFORM=offscreen timeout 30 "$prefix/bin/norvane" /q
    grep -q "^Exec=$prefix/bin/norvane %f" "$entry" || fail "no desktop entry while the desktop does not see $prefix/share"
    export XDG_DATA_DIRS=$prefix/share:$XDG_DATA_DIRS
  fi
  trace=$home/trace
  QT_QPA_PLATFORM=offscreen timeout 30 strace -f -qq -e trace=%file -o "$trace" \
    "$prefix/bin/norvane" "$home/first.cpp" /q || fail "the installed program did not end by itself on /q"
  grep -q "\"$data/lang/German.lng\", O_RDONLY.* = [0-9]" "$trace" || fail "the program did not read $data/lang/German.lng"
  grep -q "\"$data/syn/cpp.ini\"" "$trace" || fail "the program did not look for $data/syn/cpp.ini"
  if [ -n "${SHARED_ENTRY:-}" ]; then
    [ -e "$entry" ] && fail "a per-user desktop entry hides the shared one: $(cat "$entry")"
  elif [ -z "${NO_PROFILE:-}" ]; then
    grep -q "^Exec=$prefix/bin/norvane %f" "$entry" 2>/dev/null || fail "no desktop entry for the installed program"
    QT_QPA_PLATFORM=offscreen timeout 30 "$prefix/bin/norvane" /u || fail "/u did not end by itself"
    left=$(find "$XDG_DATA_HOME" -name '*norvane*' -type f)
    [ -z "$left" ] || fail "left behind by /u: $left"
  fi
  # Under a private X server: open a file, type, save, close.
  export INSTALL_TEST_X=1
  . "$(dirname "$0")/../e2e/xwindow.sh"
  with_own_display bash "$0" "$@"
fi

# The settings are written on closing; an "Unable to write" box would keep the program from
# ending.
unset QT_QPA_PLATFORM
. "$(dirname "$0")/../e2e/xwindow.sh"
doc=$HOME/doc.txt
printf 'ab\n' >"$doc"
(cd "$HOME" && exec "$prefix/bin/norvane" "$doc") &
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
cmp -s "$HOME/seed.ini" "$XDG_CONFIG_HOME/norvane.ini" && fail "no settings written in $XDG_CONFIG_HOME"
[ -e "$data/norvane.ini" ] && fail "settings were written into the program folder"
if [ -n "${NO_PROFILE:-}" ] && [ -e "$XDG_DATA_HOME/applications/norvane.desktop" ]; then
  fail "a portable copy registered itself"
fi
if [ -n "${SHARED_ENTRY:-}" ] && [ -e "$XDG_DATA_HOME/applications/norvane.desktop" ]; then
  fail "a per-user desktop entry was written beside the shared one"
fi
echo "ok${NO_PROFILE:+ (without profile.ini)}: $prefix/bin/norvane as $(id -un), settings in $XDG_CONFIG_HOME/norvane.ini"
