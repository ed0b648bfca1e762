#!/usr/bin/env bash
# Prints the folder of a Scintilla 5 source tree (include/, src/, qt/ScintillaEditBase/).
#
# SCINTILLA_SOURCE_DIR names one and skips the rest. Otherwise the tree comes from Debian's
# `scite` source package, unpacked once into a cache folder outside the source tree
# (${XDG_CACHE_HOME:-~/.cache}/norvane/scite-VERSION) and re-used by later builds. apt fetches
# it with a private source list made of the machine's own `deb` entries turned into `deb-src`
# ones, and private state folders: the system's apt configuration is left alone, and apt
# checks the files against the archive's signed index.
set -euo pipefail

MIN_VERSION=530 # SCI_STYLESETCHECKMONOSPACED and the loader options we use
APT_ETC=${NORVANE_APT_ETC:-/etc/apt} # where the machine's entries are read (tests give their own)

say() { echo "scintilla: $*" >&2; }
give_up() {
  say "$*"
  say "To build against a Scintilla 5.3 source tree of your own, point SCINTILLA_SOURCE_DIR at the"
  say "folder that holds its include/, src/ and qt/ScintillaEditBase/, for example"
  say "  SCINTILLA_SOURCE_DIR=\$HOME/src/scite-5.3.3/scintilla bash scripts/test.sh"
  exit 1
}

# A usable tree has the core, the public headers and the Qt port, and is new enough.
check_tree() {
  local dir=$1 f
  for f in include/Scintilla.h include/ILoader.h include/ScintillaMessages.h src/Editor.cxx \
    src/Document.cxx qt/ScintillaEditBase/ScintillaEditBase.cpp qt/ScintillaEditBase/ScintillaQt.cpp \
    qt/ScintillaEditBase/PlatQt.cpp version.txt; do
    [ -f "$dir/$f" ] || { echo "missing $f"; return 1; }
  done
  local v
  v=$(tr -dc 0-9 <"$dir/version.txt")
  [ "${v:-0}" -ge "$MIN_VERSION" ] || { echo "version $v is older than $MIN_VERSION"; return 1; }
}

if [ -n "${SCINTILLA_SOURCE_DIR:-}" ]; then
  why=$(check_tree "$SCINTILLA_SOURCE_DIR") || give_up "SCINTILLA_SOURCE_DIR=$SCINTILLA_SOURCE_DIR is not a Scintilla source tree: $why."
  cd "$SCINTILLA_SOURCE_DIR" && pwd
  exit 0
fi

CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/norvane
for dir in $(ls -d "$CACHE"/scite-*/scintilla 2>/dev/null | sort -V -r); do
  if check_tree "$dir" >/dev/null; then
    echo "$dir"
    exit 0
  fi
done

# The machine's own Debian entries for the release it runs, as deb822 deb-src paragraphs.
. /etc/os-release
codename=${VERSION_CODENAME:-}
[ -n "$codename" ] || give_up "this system names no release (VERSION_CODENAME in /etc/os-release)."
private_sources() {
  local files=()
  [ -f "$APT_ETC/sources.list" ] && files+=("$APT_ETC/sources.list")
  for f in "$APT_ETC"/sources.list.d/*.list "$APT_ETC"/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  ((${#files[@]})) || return 0
  awk -v codename="$codename" '
    function wanted(suite) {
      return suite == codename || suite == codename "-updates" || suite == codename "-security"
    }
    function emit(uri, suite, key) {
      sub(/\/+$/, "", uri)
      if (!wanted(suite) || (uri SUBSEP suite) in seen) return
      seen[uri, suite] = 1
      printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n", uri, suite
      if (key != "") printf "Signed-By: %s\n", key
      print ""
    }
    function flush(   n, u, s, us, ss, i, j) {
      if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ && comps ~ /(^|[ \t])main([ \t]|$)/) {
        n = split(uris, us, /[ \t]+/)
        s = split(suites, ss, /[ \t]+/)
        for (i = 1; i <= n; i++) for (j = 1; j <= s; j++) if (us[i] != "" && ss[j] != "") emit(us[i], ss[j], key)
      }
      types = uris = suites = comps = key = enabled = ""
    }
    FNR == 1 { flush(); deb822 = FILENAME ~ /\.sources$/ }
    deb822 {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if ($0 ~ /^#/ || $0 ~ /^[ \t]/) next   # comments; continued fields (inline keys) are not paths
      field = tolower($1); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
      if (field == "types:") types = value
      else if (field == "uris:") uris = value
      else if (field == "suites:") suites = value
      else if (field == "components:") comps = value
      else if (field == "enabled:") enabled = value
      else if (field == "signed-by:" && value ~ /^\//) key = value
      next
    }
    /^[ \t]*deb[ \t]/ {
      line = $0; sub(/#.*/, "", line); k = ""
      if (match(line, /\[[^]]*\]/)) {
        opts = substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, 1, RSTART - 1) substr(line, RSTART + RLENGTH)
        if (match(opts, /signed-by=[^ \t]+/)) k = substr(opts, RSTART + 10, RLENGTH - 10)
        if (k !~ /^\//) k = ""
      }
      n = split(line, w, /[ \t]+/); start = (w[1] == "") ? 2 : 1
      main = 0
      for (i = start + 3; i <= n; i++) if (w[i] == "main") main = 1
      if (main) emit(w[start + 1], w[start + 2], k)
    }
    END { flush() }
  ' "${files[@]}"
}

mkdir -p "$CACHE"
work=$(mktemp -d "$CACHE/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
private_sources >"$work/norvane.sources"
[ -s "$work/norvane.sources" ] || give_up "no Debian '$codename' entry with a main component was found in the apt sources of this machine."
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/unpack"
chmod 755 "$work"
if [ "$(id -u)" -eq 0 ] && getent passwd _apt >/dev/null; then
  # apt downloads as _apt; let it write where it downloads to.
  chown _apt "$work/lists/partial" "$work/cache/archives/partial" "$work/unpack"
fi
OPTS=(-o "Dir::Etc::sourcelist=$work/norvane.sources" -o Dir::Etc::sourceparts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")

command -v dpkg-source >/dev/null || give_up "dpkg-source is missing (Debian package dpkg-dev)."
say "fetching the scite source package (Scintilla) through apt"
apt-get -q "${OPTS[@]}" update >"$work/update.log" 2>&1 || {
  cat "$work/update.log" >&2
  give_up "apt could not read the source indexes of this machine's Debian archive (is the network up?)."
}
version=$(apt-cache "${OPTS[@]}" showsrc scite 2>/dev/null | awk '$1 == "Version:" { print $2 }' | sort -V | tail -1) || true
[ -n "$version" ] || give_up "the Debian archive offers no scite source package for '$codename'."
(cd "$work/unpack" && apt-get -q "${OPTS[@]}" source "scite=$version") >"$work/source.log" 2>&1 || {
  cat "$work/source.log" >&2
  give_up "downloading or unpacking scite $version failed (see above: no network, or a checksum that did not match)."
}
tree=$(find "$work/unpack" -mindepth 1 -maxdepth 1 -type d -name 'scite-*' | head -1)
[ -n "$tree" ] || give_up "the scite $version source package unpacked into no scite-* folder."
why=$(check_tree "$tree/scintilla") || give_up "the scite $version source package has an unexpected layout: $why."

dest=$CACHE/scite-$version
rm -rf "$dest"
mv "$tree" "$dest"
say "Scintilla $(cat "$dest/scintilla/version.txt") from scite $version is in $dest"
echo "$dest/scintilla"
