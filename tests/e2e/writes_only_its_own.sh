#!/usr/bin/env bash
# What the program writes to the user's folders: in portable mode nothing at all, per user
# only its settings file. The real program under a private X server, with the Open and
# Save As dialogs shown once each, then closed.
set -euo pipefail
NORVANE=$1
if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$NORVANE" "$work/prog/norvane"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_CACHE_HOME=$work/home/cache XDG_STATE_HOME=$work/home/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "$*"; exit 1; }

window() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
focus() {
  for _ in $(seq 50); do
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
}

# Shows the Open and the Save As dialog, cancels both, and closes the window.
session() {
  "$work/prog/norvane" &
  pid=$!
  local win
  win=$(window '^Norvane$') || fail "no window"
  focus "$win"
  xdotool key ctrl+o
  focus "$(window '^Open$')" || fail "no Open dialog"
  xdotool key Escape
  sleep 0.3
  focus "$win"
  xdotool key F6
  focus "$(window '^Save as$')" || fail "no Save as dialog"
  xdotool key Escape
  sleep 0.3
  focus "$win"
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
