#!/usr/bin/env bash
# SciTE's Replace All over FILE, for comparison with search_bench's replace run: SciTE opens a
# copy, replaces every SEARCH by REPLACEMENT and saves it under another name, against the same
# without the replacement; the difference is the Replace All. Median of RUNS runs, under Xvfb.
# REPLACEMENT has the length of SEARCH, so the copy is complete when it has the file's size.
#   bench/search/scite-replace-all.sh FILE SEARCH REPLACEMENT
set -euo pipefail
if [ -z "${SCITE_BENCH_INNER:-}" ]; then
  export SCITE_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
FILE=$1 SEARCH=$2 REPLACEMENT=$3
RUNS=${RUNS:-3}
work=$(mktemp -d)
export HOME=$work  # no settings or session of the user's
trap 'rm -rf "$work"' EXIT
cp "$FILE" "$work/in.txt"
size=$(stat -c %s "$work/in.txt")

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Seconds from start until the saved copy is complete; SciTE stays open, so it is ended here.
timed() {
  local out=$work/out.txt start pid
  rm -f "$out"
  start=$(date +%s.%N)
  scite -check.if.already.open=0 -save.session=0 -background.open.size=2000000000 \
    -background.save.size=2000000000 "$work/in.txt" "$@" "-saveas:$out" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 2400); do
    [ -f "$out" ] && [ "$(stat -c %s "$out")" = "$size" ] && break
    sleep 0.05
  done
  awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN {printf "%.2f\n", a - b}'
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
plain=$(for _ in $(seq "$RUNS"); do timed; done | median)
replaced=$(for _ in $(seq "$RUNS"); do timed "-replaceall:$SEARCH\\000$REPLACEMENT"; done | median)
echo "open+save ${plain} s, open+replace all+save ${replaced} s"
awk -v a="$replaced" -v b="$plain" 'BEGIN {printf "replace all: %.2f s\n", a - b}'
