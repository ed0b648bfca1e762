#!/usr/bin/env bash
# What the program writes to the user's folders: in portable mode nothing at all, per user
# only its settings file. The real program under a private X server, with the Open and
# Save As dialogs shown once each, then closed.
set -euo pipefail
NORVANE=$1
. "$(dirname "$0")/xwindow.sh"
in_own_display "$0" "$@"
work=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$NORVANE" "$work/prog/norvane"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_CACHE_HOME=$work/home/cache XDG_STATE_HOME=$work/home/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "$*" >&2; exit 1; }

# The window named, waited for and given the keys.
focus_on() {
  local w
  w=$(window_named "$1")
  [ -n "$w" ] || fail "no window named $1"
  focus_window "$w" || fail "$1 did not get the focus"
  echo "$w"
}

# Shows the Open and the Save As dialog, cancels both, and closes the window.
session() {
  "$work/prog/norvane" &
  pid=$!
  local win
  win=$(focus_on '^Norvane$')
  xdotool key ctrl+o
  focus_on '^Open$' >/dev/null
  xdotool key Escape
  sleep 0.3
  focus_window "$win" || fail "the window did not get the focus back"
  xdotool key F6
  focus_on '^Save as$' >/dev/null
  xdotool key Escape
  sleep 0.3
  focus_window "$win" || fail "the window did not get the focus back"
  xdotool key alt+F4
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the window did not close"
  pid=""
}
# The files under a folder, fontconfig's own cache aside (the library keeps it for any program).
files() { (cd "$1" && find . -type f -not -path './cache/fontconfig/*' | sort); }

session
[ -f "$work/prog/norvane.ini" ] || fail "portable mode: no settings file beside the program"
written=$(files "$work/home")
[ -z "$written" ] || fail "portable mode wrote outside the program folder: $written"

printf '[settings]\r\nsaveplace=0\r\n' >"$work/prog/profile.ini"
session
written=$(files "$work/home/config")
[ "$written" = "./norvane.ini" ] || fail "per user, the configuration folder got: $written"
echo "ok"
