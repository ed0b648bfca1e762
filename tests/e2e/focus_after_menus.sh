#!/usr/bin/env bash
# Keys typed after a menu or a dialog closes reach the text: the real program under a private
# X server with a window manager, driven by xdotool; what was typed is checked in the bytes
# that Ctrl+S writes.
set -euo pipefail
NORVANE=$1
. "$(dirname "$0")/xwindow.sh"
in_own_display "$0" "$@"
work=$(mktemp -d)
pid=""
wm=""
# Whatever has ended by itself already, the status stays the script's.
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
printf 'one' >a.txt
printf 'two' >b.txt

fail() { echo "$*"; exit 1; }

# Focus after a dialog is the window manager's to give back: run a real one. Without it
# every wait below would run out quietly, so its absence fails at once.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 150); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"
# The first visible window whose name matches, waited for.
window() {
  local w
  w=$(window_named "$1")
  [ -n "$w" ] && echo "$w"
}
# Waits until the file, line breaks aside, holds the text given.
holds() {
  local got=""
  for _ in $(seq 100); do
    got=$(tr -d '\r\n' <"$1")
    [ "$got" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$1 holds '$got', not '$2': $3"
}

"$NORVANE" "$work/a.txt" &
pid=$!
win=$(window "Norvane - \[$work/a.txt\]") || fail "no window for a.txt"
# Waits until the window manager has given the window (ours unless named) the X input focus,
# and Qt has seen it: which of our widgets then gets the keys is the program's business.
focused() {
  local w=${1:-$win}
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] && break
    sleep 0.1
  done
  sleep 0.3
}
# The window manager moves the window into its frame after mapping it: positions are read
# once it has.
for _ in $(seq 100); do
  xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
  sleep 0.1
done
xdotool windowactivate "$win" 2>/dev/null || true
focused
# Our visible windows: the main window, and a menu while one is open.
shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
# Types one character and saves. Save is enabled by the next refresh after the edit: wait for
# the caption's modified mark before pressing Ctrl+S.
typeAndSave() {
  xdotool type "$1"
  for _ in $(seq 100); do
    case "$(xdotool getwindowname "$win" 2>/dev/null)" in "* "*) break ;; esac
    sleep 0.1
  done
  xdotool key ctrl+s
}
# Opens the File menu with a click and closes it with Esc, each waited for: a key sent before
# the menu is up would go to the text, and one sent while it is still up to the menu.
fileMenuThenEscape() {
  local left top
  left=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print $4}')
  top=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/{print $4}')
  xdotool mousemove $((left + 15)) $((top + 9)) click 1
  for _ in $(seq 100); do
    [ "$(shown)" -gt 1 ] && break
    sleep 0.1
  done
  [ "$(shown)" -gt 1 ] || fail "the File menu did not open"
  xdotool key Escape
  for _ in $(seq 100); do
    [ "$(shown)" -eq 1 ] && break
    sleep 0.1
  done
  [ "$(shown)" -eq 1 ] || fail "Esc did not close the File menu"
  sleep 0.3
}

fileMenuThenEscape
typeAndSave A
holds a.txt Aone "a key typed after Esc closed the File menu"

# The Open dialog, started after another menu was left with Esc.
fileMenuThenEscape
xdotool key ctrl+o
dialog=$(window '^Open$') || fail "no Open dialog"
focused "$dialog"
xdotool type "$work/b.txt"
xdotool key Return
window "Norvane - \[$work/b.txt\]" >/dev/null || fail "b.txt did not open"
focused
typeAndSave B
holds b.txt Btwo "a key typed into the file the Open dialog opened"

# Save As, cancelled.
xdotool key F6
dialog=$(window '^Save as$') || fail "no Save as dialog"
focused "$dialog"
xdotool key Escape
focused
typeAndSave C
holds b.txt BCtwo "a key typed after the Save as dialog was cancelled"
echo "ok"
