#!/usr/bin/env bash
# scripts/scintilla-source.sh on good and bad input: a tree named by SCINTILLA_SOURCE_DIR, and
# a fetch through stand-ins for apt-get and apt-cache that fail the way a machine can (no
# network, a checksum that does not match, an unexpected tree). Every failure says what to do
# (SCINTILLA_SOURCE_DIR) and leaves no tree behind; the private source list is made from the
# machine's own entries.
set -uo pipefail
SCRIPT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/scintilla-source.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A Scintilla tree with just the files the script looks for.
make_tree() { # DIR VERSION [FILE-TO-LEAVE-OUT]
  local f
  for f in include/Scintilla.h include/ILoader.h include/ScintillaMessages.h src/Editor.cxx \
    src/Document.cxx qt/ScintillaEditBase/ScintillaEditBase.cpp qt/ScintillaEditBase/ScintillaQt.cpp \
    qt/ScintillaEditBase/PlatQt.cpp; do
    [ "$f" = "${3:-}" ] && continue
    mkdir -p "$1/$(dirname "$f")" && : >"$1/$f"
  done
  echo "$2" >"$1/version.txt"
}

# --- a tree named by SCINTILLA_SOURCE_DIR ---
make_tree "$work/good" 533
make_tree "$work/old" 520
make_tree "$work/noqt" 533 qt/ScintillaEditBase/ScintillaQt.cpp
mkdir -p "$work/empty"
while IFS='|' read -r name dir rc expect; do
  out=$(SCINTILLA_SOURCE_DIR=$dir XDG_CACHE_HOME=$work/nocache bash "$SCRIPT" 2>"$work/err")
  got=$?
  [ "$got" = "$rc" ] || fail "$name: exit $got, not $rc"
  if [ "$rc" = 0 ]; then
    [ "$out" = "$dir" ] || fail "$name: printed '$out'"
  else
    grep -q "SCINTILLA_SOURCE_DIR" "$work/err" || fail "$name: the message names no SCINTILLA_SOURCE_DIR"
    grep -q -- "$expect" "$work/err" || fail "$name: no '$expect' in: $(cat "$work/err")"
  fi
done <<EOF
a good tree is used as it is|$work/good|0|
an empty folder|$work/empty|1|missing include/Scintilla.h
a tree without the Qt port|$work/noqt|1|missing qt/ScintillaEditBase/ScintillaQt.cpp
a tree too old|$work/old|1|version 520 is older than 530
a folder that is not there|$work/absent|1|missing include/Scintilla.h
EOF

# --- fetching, through stand-ins for apt ---
. /etc/os-release
codename=${VERSION_CODENAME:-}
if [ -z "$codename" ]; then
  echo "SKIP the fetch cases: this system names no release (VERSION_CODENAME)" >&2
  [ "$failures" = 0 ]
  exit
fi
command -v dpkg-source >/dev/null || {
  echo "SKIP the fetch cases: no dpkg-source (dpkg-dev)" >&2
  [ "$failures" = 0 ]
  exit
}

# The machine's entries: one-line and deb822 forms, with entries that must be left out
# (another release, no main component, disabled, source entries).
etc=$work/etc
mkdir -p "$etc/sources.list.d"
cat >"$etc/sources.list" <<EOF
deb [arch=amd64 signed-by=/usr/share/keyrings/one.gpg] http://one.invalid/debian/ $codename main contrib
deb http://one.invalid/debian $codename-updates main
deb http://other.invalid/debian oldrelease main
deb http://nomain.invalid/debian $codename contrib
deb-src http://src.invalid/debian $codename main
# deb http://commented.invalid/debian $codename main
EOF
cat >"$etc/sources.list.d/two.sources" <<EOF
Types: deb
URIs: http://two.invalid/debian
Suites: $codename $codename-security
Components: main
Signed-By: /usr/share/keyrings/two.gpg

Types: deb
URIs: http://disabled.invalid/debian
Suites: $codename
Components: main
Enabled: no
EOF
expected_sources="Types: deb-src
URIs: http://one.invalid/debian
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/one.gpg

Types: deb-src
URIs: http://one.invalid/debian
Suites: $codename-updates
Components: main

Types: deb-src
URIs: http://two.invalid/debian
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/two.gpg

Types: deb-src
URIs: http://two.invalid/debian
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/two.gpg"

# apt-get and apt-cache as STUB (a mode) says; the private source list is kept for a look.
stubs=$work/stubs
mkdir -p "$stubs"
cat >"$stubs/apt-get" <<'EOF'
#!/usr/bin/env bash
for a; do case $a in Dir::Etc::sourcelist=*) cp "${a#*=}" "$STUB_SEEN" ;; esac; done
for a; do case $a in update | source) cmd=$a ;; esac; done
case "$STUB:$cmd" in
  offline:update) echo "E: Failed to fetch http://one.invalid/debian  Temporary failure resolving" >&2; exit 100 ;;
  *:update) exit 0 ;;
  checksum:source) echo "E: Failed to fetch scite_5.3.3.orig.tar.gz  Hash Sum mismatch" >&2; exit 100 ;;
  layout:source) mkdir -p scite-5.3.3/scintilla/src scite-5.3.3/scite; echo 533 >scite-5.3.3/scintilla/version.txt ;;
  flat:source) mkdir -p scintilla/src ;;
  good:source) bash -c ". \"$STUB_LIB\"; make_tree scite-5.3.3/scintilla 533" ;;
esac
EOF
cat >"$stubs/apt-cache" <<'EOF'
#!/usr/bin/env bash
[ "$STUB" = nosource ] && exit 0
printf 'Package: scite\nVersion: 5.3.3-1\n\nPackage: scite\nVersion: 5.3.2-1\n'
EOF
chmod +x "$stubs/apt-get" "$stubs/apt-cache"
declare -f make_tree >"$work/lib.sh"

while IFS='|' read -r mode rc expect; do
  cache=$work/cache-$mode
  out=$(PATH=$stubs:$PATH STUB=$mode STUB_SEEN=$work/seen-$mode STUB_LIB=$work/lib.sh \
    NORVANE_APT_ETC=$etc XDG_CACHE_HOME=$cache bash "$SCRIPT" 2>"$work/err")
  got=$?
  [ "$got" = "$rc" ] || fail "$mode: exit $got, not $rc: $(cat "$work/err")"
  leftovers=$(find "$cache/norvane" -mindepth 1 -maxdepth 1 2>/dev/null | grep -v '/scite-5.3.3-1$')
  [ -z "$leftovers" ] || fail "$mode: left behind: $leftovers"
  if [ "$rc" = 0 ]; then
    [ "$out" = "$cache/norvane/scite-5.3.3-1/scintilla" ] || fail "$mode: printed '$out'"
    [ -f "$out/version.txt" ] || fail "$mode: no tree in the cache"
    again=$(PATH=$stubs:$PATH STUB=offline NORVANE_APT_ETC=$etc STUB_SEEN=/dev/null \
      XDG_CACHE_HOME=$cache bash "$SCRIPT" 2>/dev/null)
    [ "$again" = "$out" ] || fail "$mode: the cached tree is not used again"
  else
    [ ! -e "$cache/norvane/scite-5.3.3-1" ] || fail "$mode: a tree was left in the cache"
    grep -q "SCINTILLA_SOURCE_DIR" "$work/err" || fail "$mode: the message names no SCINTILLA_SOURCE_DIR"
    grep -q -- "$expect" "$work/err" || fail "$mode: no '$expect' in: $(cat "$work/err")"
  fi
  [ "$(cat "$work/seen-$mode" 2>/dev/null)" = "$expected_sources" ] ||
    fail "$mode: private source list: $(cat "$work/seen-$mode" 2>/dev/null)"
done <<EOF
good|0|
offline|1|is the network up
nosource|1|offers no scite source package
checksum|1|a checksum that did not match
layout|1|unexpected layout: missing include/Scintilla.h
flat|1|unpacked into no scite-\* folder
EOF

# No entry for this release at all.
mkdir -p "$work/noetc"
PATH=$stubs:$PATH STUB=good STUB_SEEN=/dev/null NORVANE_APT_ETC=$work/noetc XDG_CACHE_HOME=$work/cache-none \
  bash "$SCRIPT" >/dev/null 2>"$work/err" && fail "no entries: it succeeded"
grep -q "no Debian '$codename' entry" "$work/err" || fail "no entries: $(cat "$work/err")"
grep -q "SCINTILLA_SOURCE_DIR" "$work/err" || fail "no entries: the message names no SCINTILLA_SOURCE_DIR"

[ "$failures" = 0 ] && echo "all cases passed"
[ "$failures" = 0 ]
