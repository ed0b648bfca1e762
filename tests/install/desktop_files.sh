#!/usr/bin/env bash
# The desktop files of an installed copy, judged by the desktop's own tools:
# desktop-file-validate, appstreamcli, man, and the hicolor icon sizes.
set -euo pipefail
BUILD=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
p=$work/prefix
cmake --install "$BUILD" --prefix "$p" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
status=0
fail() { echo "$*"; status=1; }

entry=$p/share/applications/norvane.desktop
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=norvane %f' "$entry" || fail "the entry does not start norvane %f"
mime=$(sed -n 's/^MimeType=//p' "$entry")
case ";$mime" in *";text/plain;"*) ;; *) fail "text/plain is not claimed: $mime" ;; esac
case "$mime" in *x-norvane-*) fail "the packaged entry claims a type of our own MIME package: $mime" ;; esac
for action in new-window print; do
  grep -qx "\[Desktop Action $action\]" "$entry" || fail "no action $action"
done

metainfo=$p/share/metainfo/org.norvane.norvane.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"

page=$p/share/man/man1/norvane.1.gz
# As lintian checks a page: groff's warnings are failures.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
  fail "man could not render the page"
[ -z "$warnings" ] || fail "man: $warnings"
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for word in /n /p /c /q /u profile.ini norvane.ini; do
  grep -qF -- "$word" <<<"$text" || fail "the manual page does not mention $word"
done

[ -f "$p/share/icons/hicolor/scalable/apps/norvane.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$p/share/icons/hicolor/${size}x${size}/apps/norvane.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "not a $size x $size PNG: $(file "$png")"
done
[ "$status" -eq 0 ] && echo "desktop files ok: $(wc -l <"$entry") lines of entry, $(tr ';' '\n' <<<"$mime" | grep -c .) types"
exit "$status"
