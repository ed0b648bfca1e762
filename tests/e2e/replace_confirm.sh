#!/usr/bin/env bash
# Drives the real program under a private X server: Ctrl+H, a search text and a replacement,
# then the replace question answered Yes, No and Yes to all; Ctrl+S and the bytes on disk.
set -euo pipefail
NORVANE=$1
if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  . "$(dirname "$0")/xwindow.sh"
  with_own_display bash "$0" "$@"
fi
unset QT_QPA_PLATFORM  # a real X window this time
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config  # no settings of the user's
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
file=$work/text.txt
printf ' a a a a\n' >"$file"

"$NORVANE" "$file" &
pid=$!

# The first visible window whose name matches, after waiting for it.
window() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "no window named '$1' appeared"; exit 1; }
  echo "$w"
}
# Keys go where the X input focus is.
focus() {
  for _ in $(seq 100); do
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return
    sleep 0.1
  done
  echo "could not focus window $1"
  exit 1
}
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
