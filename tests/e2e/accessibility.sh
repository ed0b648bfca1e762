#!/usr/bin/env bash
# The editor through a real accessibility client: the program under a private X server and
# session bus with the AT-SPI registry, read and driven by accessibility_client.py. Skips
# (77) with the reason where that bus or the client library cannot be had.
set -euo pipefail
NORVANE=$1
HERE=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "SKIP: $*"
  exit 77
}
if [ -z "${E2E_INNER:-}" ]; then
  # The system's Python: pyatspi is a Debian package, not in another interpreter's path.
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi for /usr/bin/python3 (python3-pyatspi)"
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "no AT-SPI bus launcher (at-spi2-core)"
  command -v dbus-run-session >/dev/null || skip "no dbus-run-session (dbus)"
  export E2E_INNER=1
  . "$HERE/xwindow.sh"
  with_own_display dbus-run-session -- bash "$0" "$@"
fi
unset QT_QPA_PLATFORM  # a real X window this time
. "$HERE/xwindow.sh"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &
pids+=($!)
bus=""
for _ in $(seq 100); do
  bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null || true)
  [ -n "$bus" ] && break
  sleep 0.1
done
[ -n "$bus" ] || skip "the AT-SPI bus did not start: $(cat "$work/launcher.log")"

printf 'gr\xc3\xbc\xc3\x9fe\r\nzweite Zeile\r\n' >"$work/small.txt"
# As if a screen reader had asked for it: the toolkit's accessibility switched on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$NORVANE" "$work/small.txt" &
pids+=($!)
win=$(window_named "Norvane - \[$work/small.txt\]")
[ -n "$win" ] || { echo "no window with the file's name appeared"; exit 1; }
focus_window "$win" || true
/usr/bin/python3 "$HERE/accessibility_client.py"
