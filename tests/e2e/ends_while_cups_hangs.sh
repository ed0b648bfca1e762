#!/usr/bin/env bash
# The program ends at once while a printer query hangs: a print server that takes the
# connection and never answers (CUPS would wait for it forever) gets the query the window
# starts, and the program still ends by itself long before that wait could end.
set -euo pipefail
NORVANE=$1
work=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
# A folder of its own for the program, so the settings file beside it is this test's.
cp "$NORVANE" "$work/norvane"
printf 'x\n' >"$work/a.txt"
python3 -c '
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
print(s.getsockname()[1], flush=True)
held = []
while True:
    held.append(s.accept()[0])
    print("asked", flush=True)
' >"$work/server.out" &
server=$!
for _ in $(seq 100); do [ -s "$work/server.out" ] && break; sleep 0.1; done
port=$(head -n1 "$work/server.out")
[ -n "$port" ] || { echo "the silent print server did not start"; exit 1; }

export QT_QPA_PLATFORM=offscreen CUPS_SERVER=127.0.0.1:$port
start=$(date +%s%N)
status=0
timeout 20 "$work/norvane" /q "$work/a.txt" || status=$?
took=$((($(date +%s%N) - start) / 1000000))
[ "$status" -eq 124 ] && { echo "the program waited for the print server"; exit 1; }
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
grep -q asked "$work/server.out" || { echo "no printer query reached the print server"; exit 1; }
echo "ok: ended after $took ms with the printer query unanswered"
