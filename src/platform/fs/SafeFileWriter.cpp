#include "platform/fs/SafeFileWriter.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QList>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/fs/Backup.h"
#include "platform/fs/FileOps.h"
#include "platform/fs/LinkResolver.h"
#include "platform/fs/PathBytes.h"
#include "platform/fs/ReadFile.h"
#include "settings/MessageTable.h"

namespace platform {
namespace {

using namespace fileops;

constexpr qint64 kBufferSize = 1 << 20;
const char kAccessAcl[] = "system.posix_acl_access";

bool inOurGroups(gid_t gid)
{
    if (gid == ::getegid()) return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = ::getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[size_t(i)] == gid) return true;
    return false;
}

// Attributes the kernel or the file system may refuse to us are not worth a failed save.
bool ignorableXattrError(int err)
{
    return err == ENOTSUP || err == EPERM || err == EACCES || err == ENODATA;
}

int copyXattrs(const QByteArray& from, int to)
{
    ssize_t len = ::listxattr(from.constData(), nullptr, 0);
    if (len < 0) return ignorableXattrError(errno) ? 0 : errno;
    QByteArray names(len, '\0');
    if (len > 0) len = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (len < 0) return ignorableXattrError(errno) ? 0 : errno;
    names.truncate(len);
    // A temp file in a folder with a default ACL inherits one; the old file's rules win.
    if (!names.split('\0').contains(kAccessAcl) && ::fremovexattr(to, kAccessAcl) != 0 &&
        !ignorableXattrError(errno))
        return errno;
    QByteArray value;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty()) continue;
        ssize_t vlen = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (vlen < 0) {
            if (ignorableXattrError(errno)) continue;
            return errno;
        }
        value.resize(vlen);
        vlen = ::getxattr(from.constData(), name.constData(), value.data(), size_t(value.size()));
        if (vlen < 0) {
            if (ignorableXattrError(errno)) continue;
            return errno;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(vlen), 0) != 0 &&
            !ignorableXattrError(errno))
            return errno;
    }
    return 0;
}

}  // namespace

SafeFileWriter::SafeFileWriter(QString path, SafeWriteOptions options)
    : m_path(std::move(path)), m_options(options)
{
}

SafeFileWriter::~SafeFileWriter()
{
    if (m_route != Route::None && !m_done) cancel();
}

QString SafeFileWriter::errorString() const
{
    return m_error;
}

QString SafeFileWriter::targetPath() const
{
    return m_target.isEmpty() ? m_path : pathFromBytes(m_target);
}

int SafeFileWriter::fd() const
{
    return m_route == Route::InPlace ? m_fd : m_temp.fd();
}

bool SafeFileWriter::fail(int err)
{
    return fail(errorText(err));
}

bool SafeFileWriter::fail(const QString& text)
{
    if (!m_failed) {
        m_failed = true;
        m_error = text;
    }
    cancel();
    return false;
}

bool SafeFileWriter::open()
{
    if (m_route != Route::None || m_done) return !m_failed && !m_done;
    bool refused = false;
    if (const int e = resolveForWriting(pathBytes(m_path), m_target, &refused))
        return refused ? fail(settings::msg(settings::MsgForeignLink)) : fail(e);
    m_dir = dirOf(m_target);
    if (nameOf(m_target).isEmpty()) return fail(EISDIR);

    if (::stat(m_target.constData(), &m_old) == 0) {
        m_exists = true;
        if (S_ISDIR(m_old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(m_old.st_mode)) return fail(settings::msg(settings::MsgNotRegular));
        // A file we may not write stays as it is, even where its folder would let us replace it.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0) return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    const bool root = ::geteuid() == 0;
    const bool inPlace = m_options.keepIdentity && m_exists &&
                         (m_old.st_nlink > 1 || (!root && m_old.st_uid != ::geteuid()) ||
                          (!root && !inOurGroups(m_old.st_gid)) ||
                          ::faccessat(AT_FDCWD, m_dir.constData(), W_OK | X_OK, AT_EACCESS) != 0);
    if (inPlace) return openInPlace();

    // The old file's own mode is given at commit; until then the copy is ours alone.
    const int e = m_temp.create(m_dir, nameOf(m_target), m_exists ? 0600 : 0666);
    if (e == 0) {
        m_route = Route::Replace;
        return true;
    }
    if (m_exists && m_options.keepIdentity && (e == EACCES || e == EPERM)) return openInPlace();
    return fail(e);
}

bool SafeFileWriter::openInPlace()
{
    m_route = Route::InPlace;
    m_fd = ::open(m_target.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (m_fd < 0) return fail(errno);
    if (::fstat(m_fd, &m_old) != 0) return fail(errno);
    if (!S_ISREG(m_old.st_mode)) return fail(settings::msg(settings::MsgNotRegular));
    // Another of our processes saving this file in place would tear it: wait for it.
    if (const int e = lockWholeFile(m_fd, true, m_options.lockWaitMs))
        return fail(e == EAGAIN ? fileBusyText() : errorText(e));
    if (const int e = backup::make(m_fd, m_target, m_backupPath))
        return fail(settings::msg(settings::MsgNoBackup).arg(errorText(e)));
    if (::lseek(m_fd, 0, SEEK_SET) != 0) return fail(errno);
    return true;
}

bool SafeFileWriter::writeFd(const char* data, qint64 size)
{
    m_touched = true;
    if (const int e = writeAll(fd(), data, size)) return fail(e);
    return true;
}

bool SafeFileWriter::flushBuffer()
{
    if (m_buffer.isEmpty()) return true;
    const bool ok = writeFd(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool SafeFileWriter::write(const char* data, qint64 size)
{
    if (m_failed) return false;
    if (m_route == Route::None || m_done) return fail(EBADF);
    if (size <= 0) return true;
    if (m_buffer.size() + size > kBufferSize && !flushBuffer()) return false;
    if (size >= kBufferSize) return writeFd(data, size);
    if (m_buffer.capacity() < kBufferSize) m_buffer.reserve(kBufferSize);
    m_buffer.append(data, size);
    return true;
}

bool SafeFileWriter::copyMetadata()
{
    // Owner first: chown clears set-id bits and capabilities, which the steps below restore.
    const int fd = m_temp.fd();
    if (::fchown(fd, m_old.st_uid, m_old.st_gid) != 0 && errno == EPERM)
        (void)::fchown(fd, uid_t(-1), m_old.st_gid);
    if (const int e = copyXattrs(m_target, fd)) return fail(e);
    if (::fchmod(fd, m_old.st_mode & 07777) != 0) return fail(errno);
    return true;
}

bool SafeFileWriter::commit()
{
    if (m_failed) return false;
    if (m_route == Route::None || m_done) return fail(EBADF);
    if (!flushBuffer()) return false;
    return m_route == Route::Replace ? commitReplace() : commitInPlace();
}

bool SafeFileWriter::commitReplace()
{
    if (m_exists && !copyMetadata()) return false;
    if (::fsync(m_temp.fd()) != 0) return fail(errno);
    if (const int e = m_temp.publish()) return fail(e);
    m_done = true;
    if (m_exists) removeBackups();
    // The new bytes are in place; a folder that will not sync means the save is not durable.
    if (const int e = syncFolder(m_dir)) {
        m_failed = true;
        m_error = errorText(e);
        return false;
    }
    return true;
}

bool SafeFileWriter::commitInPlace()
{
    m_touched = true;
    const off_t length = ::lseek(m_fd, 0, SEEK_CUR);
    if (length < 0 || ::ftruncate(m_fd, length) != 0) return fail(errno);
    if (::fdatasync(m_fd) != 0) return fail(errno);
    // Writing drops set-id bits for non-root writers; give them back where the file is ours.
    if (m_old.st_uid == ::geteuid()) (void)::fchmod(m_fd, m_old.st_mode & 07777);
    m_done = true;
    // The backup goes while the lock is held, so whoever waits for it never sees it.
    removeBackups();
    m_backupPath.clear();
    ::close(std::exchange(m_fd, -1));
    return true;
}

void SafeFileWriter::removeBackups()
{
    // Ours, and any copy an earlier interrupted save left: the file is whole again.
    for (const QByteArray& copy : backup::candidates(m_target))
        if (backup::isOurs(copy)) backup::remove(copy);
}

void SafeFileWriter::cancel()
{
    if (m_done) return;
    m_done = true;
    m_buffer.clear();
    m_buffer.squeeze();
    m_temp.discard();
    if (m_route == Route::InPlace && !m_backupPath.isEmpty()) {
        if (!m_touched || backup::copyBack(m_backupPath, m_fd) == 0) {
            if (m_touched && m_old.st_uid == ::geteuid()) (void)::fchmod(m_fd, m_old.st_mode & 07777);
            backup::remove(m_backupPath);
        } else {
            // Never delete the only copy of the old bytes.
            m_error += QStringLiteral("; the old contents are kept in %1").arg(pathFromBytes(m_backupPath));
        }
        m_backupPath.clear();
    }
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
}

bool writeFileSafely(const QString& path, QByteArrayView data, QString* error, SafeWriteOptions options)
{
    SafeFileWriter writer(path, options);
    const bool ok = writer.open() && writer.write(data.data(), data.size()) && writer.commit();
    if (!ok && error) *error = writer.errorString();
    return ok;
}

}  // namespace platform
