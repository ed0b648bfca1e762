/*
 * Keeps a copy of a file's old bytes during an in-place save and puts it back after an
 * interruption. One ordered list of candidate names, computed from the resolved path and the
 * user's environment, serves both sides: saving writes to the first place that works, and recovery
 * takes the first candidate that exists and is ours. Changing the suffix, the hash or the name
 * cutting can therefore make existing backups unfindable. Restoring locks the file, copies, syncs
 * and only then deletes the backup.
 */
#include "platform/fs/Backup.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QList>
#include <cerrno>

#include "platform/fs/FileLock.h"
#include "platform/fs/FileOps.h"
#include "platform/fs/LinkResolver.h"
#include "platform/fs/PathBytes.h"
#include "platform/fs/ReadFile.h"
#include "platform/fs/TempFile.h"

namespace platform {
namespace {

using namespace fileops;

const QByteArray kSuffix = ".norvane-backup";

// A relative XDG_STATE_HOME or HOME counts as unset, since it would move with the current folder;
// an empty result means there is no per-user candidate.
QByteArray userFolder()
{
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (!base.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            if (const struct passwd* pw = ::getpwuid(::geteuid())) home = pw->pw_dir;
        if (!home.startsWith('/')) return {};
        base = home + "/.local/state";
    }
    return base + "/norvane";
}

// Creates the folder and its parents as needed, private to us.
int makeFolders(const QByteArray& dir)
{
    // Starts at 1 to skip the root slash: "/a/b" makes "/a" at 2 and "/a/b" at 4.
    for (qsizetype at = 1; at <= dir.size(); ++at) {
        if (at < dir.size() && dir[at] != '/') continue;
        const QByteArray part = dir.left(at);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

QByteArray resolved(const QString& path)
{
    QByteArray target;
    return resolveForWriting(pathBytes(path), target, nullptr) == 0 ? target : QByteArray();
}

}  // namespace

namespace backup {

QList<QByteArray> candidates(const QByteArray& target)
{
    QList<QByteArray> out;
    const QByteArray dir = dirOf(target), name = nameOf(target);
    if (name.size() + kSuffix.size() <= nameMax(dir)) out << target + kSuffix;
    const QByteArray user = userFolder();
    if (!user.isEmpty()) {
        const QByteArray hash = QCryptographicHash::hash(target, QCryptographicHash::Sha256).toHex().left(32);
        // With a 255-byte limit this leaves 255 - 32 - 1 - 15 = 207 bytes of the name; the hash
        // keeps files of equal name in different folders apart.
        const qsizetype room = nameMax(user) - hash.size() - 1 - kSuffix.size();
        QByteArray base = name.left(std::max<qsizetype>(room, 0));
        while (!base.isEmpty() && (base.back() & 0xC0) == 0x80) base.chop(1);
        // The cut may split a UTF-8 character, so its lead byte goes after its continuation bytes;
        // a complete multi-byte ending goes too, which the hash makes harmless.
        if (!base.isEmpty() && (base.back() & 0x80)) base.chop(1);
        out << user + '/' + hash + '-' + base + kSuffix;
    }
    return out;
}

// A failure moves on to the next candidate, and the last one's error is returned; out changes only
// on success.
int make(int source, const QByteArray& target, QByteArray& out)
{
    int err = ENOENT;
    for (const QByteArray& path : candidates(target)) {
        const QByteArray dir = dirOf(path);
        if (dir != dirOf(target) && (err = makeFolders(dir)) != 0) continue;
        TempFile copy;
        if ((err = copy.create(dir, nameOf(path), 0600)) != 0) continue;
        // An earlier candidate may have moved the shared read position.
        if (::lseek(source, 0, SEEK_SET) != 0)
            err = errno;
        else
            err = copyAll(source, copy.fd());
        // The copy and its name must be on disk before the original is touched.
        if (err == 0 && ::fdatasync(copy.fd()) != 0) err = errno;
        if (err != 0 || (err = copy.publish()) != 0) continue;
        if ((err = syncFolder(dir)) == 0) {
            out = path;
            return 0;
        }
        ::unlink(path.constData());  // ours, but its name may not survive a crash
    }
    return err;
}

int copyBack(const QByteArray& backupPath, int fd)
{
    Fd src(::open(backupPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (src.get() < 0) return errno;
    struct stat st {};
    if (::fstat(src.get(), &st) != 0) return errno;
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (const int e = copyAll(src.get(), fd)) return e;
    // The cut comes after the copy: 10 backup bytes over a 25-byte file leave 15 stale ones to
    // drop.
    if (::ftruncate(fd, st.st_size) != 0 || ::fdatasync(fd) != 0) return errno;
    return 0;
}

bool isOurs(const QByteArray& path)
{
    struct stat st {};
    // lstat judges a symbolic link itself, so a link to one of our files does not count.
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

void remove(const QByteArray& backupPath)
{
    if (backupPath.isEmpty()) return;
    ::unlink(backupPath.constData());
    (void)syncFolder(dirOf(backupPath));
}

}  // namespace backup

QString interruptedSaveBackup(const QString& path)
{
    const QByteArray target = resolved(path);
    if (target.isEmpty()) return {};
    for (const QByteArray& candidate : backup::candidates(target))
        if (backup::isOurs(candidate)) return pathFromBytes(candidate);
    return {};
}

bool restoreInterruptedSave(const QString& path, QString* error)
{
    auto failed = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    const QByteArray target = resolved(path);
    const QByteArray copy = pathBytes(interruptedSaveBackup(path));
    if (target.isEmpty() || copy.isEmpty()) return failed(errorText(ENOENT));
    Fd fd(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) return failed(errorText(errno));
    if (const int e = lockWholeFile(fd.get(), true, kFileLockWaitMs))
        return failed(e == EAGAIN ? fileBusyText() : errorText(e));
    if (const int e = backup::copyBack(copy, fd.get())) return failed(errorText(e));
    // Reached only once the old bytes are synced, and before fd closes and gives up its lock.
    backup::remove(copy);
    return true;
}

}  // namespace platform
