#!/usr/bin/env bash
# A PDF printer for the tests that print for real: CUPS with the cups-pdf queue
# "norvane-pdf", the system's default, writing into /var/spool/norvane-pdf. cups-pdf works
# only for root. Where CUPS cannot be installed or started this says why and the printing
# tests skip; it never fails the run.
set -uo pipefail
QUEUE=norvane-pdf
OUT=/var/spool/norvane-pdf
say() { echo "ci-cups: $*"; }

if [ "$(id -u)" -ne 0 ]; then say "not root, no PDF printer"; exit 0; fi
missing=()
for p in cups printer-driver-cups-pdf; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >/dev/null ||
    { say "could not install ${missing[*]}"; exit 0; }
fi

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  cupsd || { say "cupsd did not start"; exit 0; }
  for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.2; done
fi
lpstat -r 2>/dev/null | grep -q 'is running' || { say "the scheduler does not answer"; exit 0; }

mkdir -p "$OUT" && chmod 1777 "$OUT"
# Without a file of its own the queue writes into each user's ~/PDF.
cat >"/etc/cups/cups-pdf-$QUEUE.conf" <<CONF
Out $OUT
AnonDirName $OUT
CONF
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n1)
# cairo, not Ghostscript, makes PDFs whose text pdftotext can read back.
lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" ${ppd:+-P "$ppd"} -o pdftops-renderer-default=pdftocairo &&
  lpadmin -d "$QUEUE" || { say "lpadmin could not add $QUEUE"; exit 0; }
say "queue $QUEUE prints into $OUT"
