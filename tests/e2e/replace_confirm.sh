#!/usr/bin/env bash
# Drives the real program under a private X server: Ctrl+H, a search text and a replacement,
# then the replace question answered Yes, No and Yes to all; Ctrl+S and the bytes on disk.
set -euo pipefail
NORVANE=$1
. "$(dirname "$0")/xwindow.sh"
in_own_display "$0" "$@"
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config  # no settings of the user's
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
file=$work/text.txt
printf ' a a a a\n' >"$file"

"$NORVANE" "$file" &
pid=$!

# The window named, waited for; the script fails without it.
window() {
  local w
  w=$(window_named "$1")
  [ -n "$w" ] || { echo "no window named '$1' appeared"; exit 1; }
  echo "$w"
}
focus() { focus_window "$1" || { echo "could not focus window $1"; exit 1; }; }
# Answers the replace question with keys, once its window is there.
answer() {
  local q
  q=$(window "^Confirm replace$")
  focus "$q"
  xdotool key --delay 80 "$@"
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Confirm replace$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}

main=$(window "Norvane - \[$file\]")
focus "$main"
xdotool key --delay 50 ctrl+h
dialog=$(window "^Replace text$")
focus "$dialog"
xdotool type --delay 50 'a'
xdotool key --delay 50 Tab
xdotool type --delay 50 'bb'
sleep 0.3  # OK is usable once the dialog's timer has looked at the fields
xdotool key Return
answer Return                # Yes
answer Tab space             # No
answer Tab Tab Tab space     # Yes to all
xdotool windowfocus "$main" 2>/dev/null || true
focus "$main"
xdotool key --delay 50 ctrl+s

expected=' bb a bb bb'
for _ in $(seq 50); do
  actual=$(head -c 200 "$file" | tr -d '\r\n')
  [ "$actual" = "$expected" ] && { echo "saved text: $actual"; exit 0; }
  sleep 0.1
done
echo "expected '$expected'"
echo "actual   '$actual'"
exit 1
