#!/bin/sh
# Back up a folder into a dated archive.
set -eu

SOURCE=${1:-"$HOME/documents"}
TARGET="/var/backups/$(date +%Y-%m-%d).tar.gz"
KEEP=7

log() {
    echo "[$(date +%T)] $*" >&2
}

if [ ! -d "$SOURCE" ]; then
    log "no such folder: $SOURCE"
    exit 1
fi

for old in $(ls -1t /var/backups/*.tar.gz 2>/dev/null | tail -n +$KEEP); do
    rm -f -- "$old"   # drop the oldest
done

case "$(uname -s)" in
    Linux) COMPRESS=gzip ;;
    *) COMPRESS='gzip -9' ;;
esac

tar -czf "$TARGET" -C "$SOURCE" . && log "wrote $TARGET (${#TARGET} chars)"

cat > /tmp/backup-note.txt <<EOF_NOTE
Backup of $SOURCE
written to $TARGET
EOF_NOTE

cat <<-'LITERAL'
	$SOURCE is not expanded here
	LITERAL

count=0
while read -r line; do
    count=$((count + 1))
done < /tmp/backup-note.txt
echo "lines: $count, status $?, pid $$" 'single $quoted' url=http://example.org/a#b
