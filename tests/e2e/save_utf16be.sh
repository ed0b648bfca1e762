#!/usr/bin/env bash
# Drives the real program under a private X server: opens a UTF-16 big-endian file, types a
# character at the start, saves with Ctrl+S and checks the bytes on disk.
set -euo pipefail
NORVANE=$1
. "$(dirname "$0")/xwindow.sh"
in_own_display "$0" "$@"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
file=$work/be.txt
printf '\xfe\xff\x00a\x00b\x00\r\x00\n' >"$file"

"$NORVANE" "$file" &
pid=$!
win=$(window_named "Norvane - \[$file\]")
[ -n "$win" ] || { echo "no window with the file's name appeared"; exit 1; }
focus_window "$win" || true
type_modifying "$win" x
xdotool key --delay 50 ctrl+s

expected=$(printf '\xfe\xff\x00x\x00a\x00b\x00\r\x00\n' | od -An -tx1 | tr -d ' \n')
for _ in $(seq 50); do
  actual=$(od -An -tx1 "$file" | tr -d ' \n')
  [ "$actual" = "$expected" ] && { echo "saved bytes: $actual"; exit 0; }
  sleep 0.1
done
echo "expected $expected"
echo "actual   $actual"
exit 1
