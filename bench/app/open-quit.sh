#!/usr/bin/env bash
# Whole-process timing: `norvane /q FILE` (start, open, quit) against `cat FILE`, median of
# RUNS runs, with peak resident memory. Runs headless (offscreen platform).
#   bench/app/open-quit.sh build/norvane FILE...
set -euo pipefail
NORVANE=$1; shift
RUNS=${RUNS:-5}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {  # prints "seconds peak_kib" for one run of the command
  /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -n1
}
empty=$(mktemp); trap 'rm -f "$empty"' EXIT
printf '%-28s %10s %10s %10s %12s\n' file size_mb cat_s norvane_s peak_mb
for f in "$empty" "$@"; do
  cat "$f" >/dev/null  # warm the cache
  c=$(for _ in $(seq "$RUNS"); do measure cat "$f" | cut -d' ' -f1; done | median)
  runs=$(for _ in $(seq "$RUNS"); do measure "$NORVANE" /q "$f"; done)
  t=$(cut -d' ' -f1 <<<"$runs" | median)
  m=$(cut -d' ' -f2 <<<"$runs" | median)
  name=$([ "$f" = "$empty" ] && echo "(empty file)" || basename "$f")
  printf '%-28s %10.1f %10s %10s %12.1f\n' "$name" "$(($(stat -c %s "$f") / 1048576))" "$c" "$t" "$((m / 1024))"
done
