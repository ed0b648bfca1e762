/*
 * Walks a path name by name and replaces each symbolic link with its target, so that the result
 * contains no links. Names still to visit wait in pending, while resolved holds the part already
 * checked; a link puts its target's names at the front of pending, and the same rules then apply
 * to them.
 */
#include "platform/fs/LinkResolver.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <algorithm>
#include <cerrno>

#include "platform/fs/FileOps.h"

namespace platform {
namespace {

constexpr int kMaxLinks = 40;

bool followAllowed(const struct stat& link, const QByteArray& folder)
{
    struct stat dir {};
    if (::stat(folder.isEmpty() ? "/" : folder.constData(), &dir) != 0) return false;
    // Both bits are needed: sticky alone or world-writable alone leaves links unrestricted.
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

int readLink(const QByteArray& path, const struct stat& st, QByteArray& out)
{
    // One spare byte tells a full read from a cut one; size 0, as /proc links report, falls back
    // to PATH_MAX.
    out.resize(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(path.constData(), out.data(), size_t(out.size()));
    if (n < 0) return errno;
    if (n >= out.size()) return ENAMETOOLONG;  // the link grew under us
    out.truncate(n);
    return 0;
}

}  // namespace

int resolveForWriting(const QByteArray& path, QByteArray& out, bool* refused)
{
    if (refused) *refused = false;
    if (path.isEmpty()) return ENOENT;
    QByteArray start = path;
    if (!start.startsWith('/')) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return errno;
        start = QByteArray(cwd) + '/' + start;
    }
    QList<QByteArray> pending = start.split('/');
    QByteArray resolved;  // "" is the root
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeFirst();
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            // Dropping the last name is right only because resolved has no links left: "/a/b"
            // becomes "/a", and the root stays the root.
            resolved = resolved.left(std::max<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray candidate = resolved + '/' + part;
        // Trailing slashes and dots do not count as names, so "new/" may still be missing.
        const bool last = std::all_of(pending.cbegin(), pending.cend(),
                                      [](const QByteArray& p) { return p.isEmpty() || p == "."; });
        struct stat st {};
        if (::lstat(candidate.constData(), &st) != 0) {
            if (errno == ENOENT && last) {
                resolved = candidate;
                break;
            }
            return errno;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return ELOOP;
            if (!followAllowed(st, resolved)) {
                if (refused) *refused = true;
                return EACCES;
            }
            QByteArray target;
            if (const int e = readLink(candidate, st, target)) return e;
            if (target.startsWith('/')) resolved.clear();
            // With resolved "/a", a link to "../b" and "x" left, pending becomes "..", "b", "x"
            // and the result "/b/x".
            pending = target.split('/') + pending;
            continue;
        }
        if (!last && !S_ISDIR(st.st_mode)) return ENOTDIR;
        resolved = candidate;
    }
    out = resolved.isEmpty() ? QByteArray("/") : resolved;
    if (path.endsWith('/') && out != "/") out += '/';
    return 0;
}

}  // namespace platform
