#!/usr/bin/env bash
# copyright.sh COPYRIGHT SCINTILLA: the package's copyright file against the Scintilla tree the
# build compiles in: the text of its licence is the one License.txt gives, and every holder
# named in the compiled files (src/, include/, qt/ScintillaEditBase/) has a Copyright: line.
set -euo pipefail
copyright=$1 sci=$2
fail() { echo "$*"; exit 1; }
[ -f "$sci/License.txt" ] || fail "no License.txt in $sci"

# The stand-alone "License: Scintilla" paragraph, as License.txt from its first sentence on.
shipped=$(awk '/^License: Scintilla$/ { on = 1; next } !/^ / { on = 0 } on' "$copyright" |
  sed 's/^ //; s/^\.$//')
upstream=$(sed -n '/^Permission/,$p' "$sci/License.txt" | sed 's/[[:space:]]*$//')
[ -n "$shipped" ] || fail "no License: Scintilla paragraph with its text in $copyright"
diff -u <(echo "$upstream") <(echo "$shipped") || fail "the Scintilla licence differs from $sci/License.txt"

holders=$(cat "$sci"/src/* "$sci"/include/* "$sci"/qt/ScintillaEditBase/*.{h,cpp} |
  sed -n 's/.*Copyright *\((c)\)\{0,1\} *[0-9][0-9, -]*\(by \)\{0,1\}//p' | sed 's/[[:space:]]*$//' | sort -u)
[ -n "$holders" ] || fail "no copyright lines found in $sci"
copyrights=$(awk '/^Copyright:/ { on = 1 } /^[A-Z][A-Za-z-]*:/ && !/^Copyright:/ { on = 0 } on' "$copyright")
while read -r holder; do
  grep -qF -- "$holder" <<<"$copyrights" || fail "no Copyright: line names $holder"
done <<<"$holders"
echo "ok: the licence of $sci/License.txt and $(wc -l <<<"$holders") holders"
