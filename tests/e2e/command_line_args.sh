#!/usr/bin/env bash
# The command line belongs to the program: names Qt would take as its own options, names
# that are not UTF-8 and a named pipe given as the file, with the real binary under a
# private X server.
set -euo pipefail
NORVANE=$1
. "$(dirname "$0")/xwindow.sh"
in_own_display "$0" "$@"
work=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
# The program runs from a folder of its own, which is also the current folder.
ln "$NORVANE" "$work/norvane" 2>/dev/null || cp "$NORVANE" "$work/norvane"
cd "$work"

# Runs the program and fails when it does not end by itself within 20 s.
ends() {
  timeout 20 ./norvane "$@" || { echo "norvane $* did not end normally (status $?)"; exit 1; }
}

# Qt's options are file names like any other: /n creates them in the current folder.
for name in -reverse -style -platform -qwindowgeometry; do
  ends /n /q "$name"
  [ -f "$work/$name" ] || { echo "no file $name was created"; exit 1; }
done
ends -style /q  # Qt would have taken /q as the style's name and never quit

# A name that is not valid UTF-8 reaches that very file.
ends /n /q "$work/caf"$'\xe9'".txt"
[ -f "$work/caf"$'\xe9'".txt" ] || { echo "the Latin-1 name was not created byte for byte"; ls "$work"; exit 1; }

# A named pipe is refused with a message instead of blocking start-up for ever.
mkfifo "$work/pipe"
./norvane "$work/pipe" /q &
pid=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name '^Norvane$' 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$win" ] || { echo "no message box about the pipe appeared"; exit 1; }
for _ in $(seq 50); do
  xdotool windowfocus "$win" 2>/dev/null || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] && break
  sleep 0.1
done
xdotool key Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "still running after the message"; exit 1; fi
wait "$pid"
pid=""
echo "ok"
