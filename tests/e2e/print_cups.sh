#!/usr/bin/env bash
# "/p" prints for real: CUPS turns the job into a PDF through the cups-pdf queue that
# scripts/ci-cups.sh sets up, and the PDF's text and page count are checked. Skips, saying
# why, where that queue is missing.
set -euo pipefail
NORVANE=$1
QUEUE=norvane-pdf
CONF=/etc/cups/cups-pdf-$QUEUE.conf
skip() {
  echo "SKIP: $* (scripts/ci-cups.sh sets up the queue, as root)"
  exit 77
}
command -v lpstat >/dev/null || skip "CUPS is not installed"
lpstat -p "$QUEUE" >/dev/null 2>&1 || skip "no CUPS queue $QUEUE"
command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null || skip "poppler-utils is not installed"
out=$(sed -n 's/^Out[[:space:]]\+//p' "$CONF" 2>/dev/null | head -n1)
[ -n "$out" ] && [ -d "$out" ] || skip "the queue has no output folder of its own in $CONF"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own, so the settings file beside it is this test's.
cp "$NORVANE" "$work/norvane"
export QT_QPA_PLATFORM=offscreen PRINTER=$QUEUE

# Prints $1 (a name without folder, so each job's PDF is told apart) with $2 copies and
# echoes the PDF cups-pdf made of it.
print() {
  local name=$1 copies=$2 pdf=""
  printf '[wrapglyph]\r\ncopies=%s\r\n' "$copies" >"$work/norvane.ini"
  seq 1 150 | sed 's/^/line /' >"$work/$name"
  timeout 60 "$work/norvane" /p "$work/$name" || { echo "norvane /p $name failed (status $?)" >&2; exit 1; }
  for _ in $(seq 300); do
    pdf=$(find "$out" -name "*${name%.txt}*.pdf" -newer "$work/$name" 2>/dev/null | head -n1)
    # cups-pdf writes the file in place: wait until pdfinfo can read it whole.
    [ -n "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
    pdf=""
    sleep 0.2
  done
  [ -n "$pdf" ] || { echo "no PDF of $name appeared in $out" >&2; exit 1; }
  [ "$(cat "$work/norvane.ini")" = "$(printf '[wrapglyph]\r\ncopies=%s\r' "$copies")" ] ||
    { echo "printing from the command line wrote the settings file" >&2; exit 1; }
  echo "$pdf"
}
pages() { pdfinfo "$1" | sed -n 's/^Pages:[[:space:]]*//p'; }

one=$(print "once-$$.txt" 1)
n=$(pages "$one")
text=$(pdftotext "$one" - | tr '\f' '\n' | grep '^line ' || true)
[ "$text" = "$(seq 1 150 | sed 's/^/line /')" ] || { echo "the printed text is not the document's:"; echo "$text" | head; exit 1; }
[ "$n" -ge 2 ] || { echo "150 lines printed on $n page(s)"; exit 1; }

two=$(print "twice-$$.txt" 2)
[ "$(pages "$two")" -eq $((2 * n)) ] || { echo "two copies of $n pages gave $(pages "$two") pages"; exit 1; }
for p in $(seq 1 "$n"); do
  a=$(pdftotext -f "$p" -l "$p" "$two" -)
  b=$(pdftotext -f $((p + n)) -l $((p + n)) "$two" -)
  [ "$a" = "$b" ] && [ -n "$a" ] || { echo "page $p of the second copy differs from the first's"; exit 1; }
done
rm -f "$one" "$two"
echo "ok: $n pages, then 2 x $n in one job"
