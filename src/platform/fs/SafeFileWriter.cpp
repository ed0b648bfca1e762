#include "platform/fs/SafeFileWriter.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr qint64 kBufferSize = 1 << 20;
constexpr int kMaxSymlinkHops = 40;
const QByteArray kTempMarker = ".norvane-XXXXXX";

// Both strerror_r flavours (GNU returns the text, XSI fills the buffer).
[[maybe_unused]] const char* pickError(int rc, const char* buf)
{
    return rc == 0 ? buf : "Unknown error";
}
[[maybe_unused]] const char* pickError(const char* text, const char*)
{
    return text;
}

QString errorText(int err)
{
    char buf[256] = {};
    return QString::fromLocal8Bit(pickError(strerror_r(err, buf, sizeof buf), buf));
}

QByteArray dirOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Follows a chain of symlinks to the path that holds (or will hold) the data.
int resolveLinks(QByteArray path, QByteArray& out)
{
    for (int hop = 0; hop <= kMaxSymlinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) return errno;
            out = path;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            out = path;
            return 0;
        }
        QByteArray link(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0) return errno;
        if (n >= link.size()) return ENAMETOOLONG;  // the link grew under us
        link.truncate(n);
        path = link.startsWith('/') ? link : dirOf(path) + '/' + link;
    }
    return ELOOP;
}

mode_t currentUmask()
{
    // /proc avoids the umask() set-and-restore race with other threads.
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(f);
        if (found) return mode_t(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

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

qsizetype nameMax(const QByteArray& dir)
{
    const long n = ::pathconf(dir.constData(), _PC_NAME_MAX);
    return n > 0 ? qsizetype(n) : NAME_MAX;
}

int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// Copies everything from one descriptor's position on to another's.
int copyAll(int from, int to)
{
    QByteArray buf(kBufferSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(from, buf.data(), size_t(buf.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (const int e = writeAll(to, buf.constData(), n)) return e;
    }
}

int syncFolder(const QByteArray& dir)
{
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // a folder we may not read cannot be synced by us at all
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) err = errno;
    ::close(fd);
    return err;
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
    if (len == 0) return 0;
    QByteArray names(len, '\0');
    len = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (len < 0) return ignorableXattrError(errno) ? 0 : errno;
    names.truncate(len);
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

SafeFileWriter::SafeFileWriter(QString path) : m_path(std::move(path)) {}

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
    return m_target.isEmpty() ? m_path : QFile::decodeName(m_target);
}

bool SafeFileWriter::fail(int err)
{
    if (!m_failed) {
        m_failed = true;
        m_error = errorText(err);
    }
    cancel();
    return false;
}

bool SafeFileWriter::open()
{
    if (m_route != Route::None || m_done) return !m_failed && !m_done;
    if (m_path.isEmpty()) return fail(ENOENT);
    if (const int e = resolveLinks(QFile::encodeName(m_path), m_target)) return fail(e);
    m_dir = dirOf(m_target);
    if (nameOf(m_target).isEmpty()) return fail(EISDIR);

    if (::stat(m_target.constData(), &m_old) == 0) {
        m_exists = true;
        if (S_ISDIR(m_old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(m_old.st_mode)) return fail(EINVAL);
        // A file we may not write stays as it is, even where its folder would let us replace it.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0) return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    const bool root = ::geteuid() == 0;
    const bool inPlace = m_exists && (m_old.st_nlink > 1 || (!root && m_old.st_uid != ::geteuid()) ||
                                      (!root && !inOurGroups(m_old.st_gid)) ||
                                      ::faccessat(AT_FDCWD, m_dir.constData(), W_OK | X_OK, AT_EACCESS) != 0);
    if (inPlace) return openInPlace();

    const int e = openReplace();
    if (e == 0) return true;
    const bool fallBack = e == ENAMETOOLONG || (m_exists && (e == EACCES || e == EPERM));
    if (!fallBack) return fail(e);
    if (m_exists) return openInPlace();

    // A new file whose temp name would be too long is written directly and removed on failure.
    m_fd = ::open(m_target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0) return fail(errno);
    m_route = Route::CreateDirect;
    return true;
}

int SafeFileWriter::openReplace()
{
    const QByteArray name = nameOf(m_target);
    if (1 + name.size() + kTempMarker.size() > nameMax(m_dir)) return ENAMETOOLONG;
    QByteArray tmpl = m_dir + "/." + name + kTempMarker;
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    m_fd = fd;
    m_tempPath = tmpl;
    m_route = Route::Replace;
    return 0;
}

bool SafeFileWriter::openInPlace()
{
    if (!makeBackup()) return false;
    m_route = Route::InPlace;
    m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
    if (m_fd < 0) return fail(errno);
    return true;
}

bool SafeFileWriter::makeBackup()
{
    const int src = ::open(m_target.constData(), O_RDONLY | O_CLOEXEC);
    if (src < 0) return fail(errno);
    const QByteArray name = nameOf(m_target);
    QByteArray tmpDir = qgetenv("TMPDIR");
    if (tmpDir.isEmpty()) tmpDir = "/tmp";
    std::vector<QByteArray> templates;
    if (1 + name.size() + kTempMarker.size() <= nameMax(m_dir))
        templates.push_back(m_dir + "/." + name + kTempMarker);
    templates.push_back(tmpDir + "/norvane-backup-XXXXXX");

    int err = 0;
    for (QByteArray& tmpl : templates) {
        const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0) {
            err = errno;
            continue;
        }
        if (::lseek(src, 0, SEEK_SET) != 0)
            err = errno;
        else
            err = copyAll(src, fd);
        // The backup must be on disk before the original is cut.
        if (err == 0 && ::fdatasync(fd) != 0) err = errno;
        if (::close(fd) != 0 && err == 0) err = errno;
        if (err == 0) {
            m_backupPath = tmpl;
            break;
        }
        ::unlink(tmpl.constData());
    }
    ::close(src);
    return err == 0 ? true : fail(err);
}

void SafeFileWriter::closeFd()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void SafeFileWriter::removeBackup()
{
    if (!m_backupPath.isEmpty()) ::unlink(m_backupPath.constData());
    m_backupPath.clear();
}

bool SafeFileWriter::writeFd(const char* data, qint64 size)
{
    if (m_route == Route::InPlace && !m_touched) {
        m_touched = true;
        if (::ftruncate(m_fd, 0) != 0) return fail(errno);
    }
    if (const int e = writeAll(m_fd, data, size)) return fail(e);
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
    if (!m_exists) {
        if (::fchmod(m_fd, 0666 & ~currentUmask()) != 0) return fail(errno);
        return true;
    }
    // Owner first: chown clears set-id bits and capabilities, which the steps below restore.
    if (::fchown(m_fd, m_old.st_uid, m_old.st_gid) != 0 && errno == EPERM)
        (void)::fchown(m_fd, uid_t(-1), m_old.st_gid);
    if (const int e = copyXattrs(m_target, m_fd)) return fail(e);
    if (::fchmod(m_fd, m_old.st_mode & 07777) != 0) return fail(errno);
    return true;
}

bool SafeFileWriter::commit()
{
    if (m_failed) return false;
    if (m_route == Route::None || m_done) return fail(EBADF);
    if (!flushBuffer()) return false;

    switch (m_route) {
        case Route::Replace: {
            if (!copyMetadata()) return false;
            if (::fsync(m_fd) != 0) return fail(errno);
            const int fd = std::exchange(m_fd, -1);
            if (::close(fd) != 0) return fail(errno);
            if (::rename(m_tempPath.constData(), m_target.constData()) != 0) return fail(errno);
            m_done = true;
            // The new bytes are in place; a folder that will not sync means the save is not durable.
            if (const int e = syncFolder(m_dir)) {
                m_failed = true;
                m_error = errorText(e);
                return false;
            }
            return true;
        }
        case Route::InPlace: {
            if (!m_touched && !writeFd(nullptr, 0)) return false;
            if (::fdatasync(m_fd) != 0) return fail(errno);
            // Writing drops set-id bits for non-root writers; give them back where the file is ours.
            if (m_old.st_uid == ::geteuid()) (void)::fchmod(m_fd, m_old.st_mode & 07777);
            const int fd = std::exchange(m_fd, -1);
            if (::close(fd) != 0) {
                m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
                return fail(errno);
            }
            m_done = true;
            removeBackup();
            return true;
        }
        case Route::CreateDirect: {
            if (::fdatasync(m_fd) != 0) return fail(errno);
            const int fd = std::exchange(m_fd, -1);
            if (::close(fd) != 0) return fail(errno);
            m_done = true;
            if (const int e = syncFolder(m_dir)) {
                m_failed = true;
                m_error = errorText(e);
                return false;
            }
            return true;
        }
        case Route::None:
            break;
    }
    return false;
}

bool SafeFileWriter::restoreBackup()
{
    const int src = ::open(m_backupPath.constData(), O_RDONLY | O_CLOEXEC);
    if (src < 0) return false;
    if (m_fd < 0) m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
    bool ok = m_fd >= 0 && ::ftruncate(m_fd, 0) == 0 && ::lseek(m_fd, 0, SEEK_SET) == 0 &&
              copyAll(src, m_fd) == 0 && ::fdatasync(m_fd) == 0;
    ::close(src);
    if (ok && m_old.st_uid == ::geteuid()) (void)::fchmod(m_fd, m_old.st_mode & 07777);
    return ok;
}

void SafeFileWriter::cancel()
{
    if (m_done) return;
    m_done = true;
    m_buffer.clear();
    m_buffer.squeeze();
    switch (m_route) {
        case Route::Replace:
            closeFd();
            ::unlink(m_tempPath.constData());
            break;
        case Route::InPlace:
            if (m_touched && !restoreBackup()) {
                // Never delete the only copy of the old bytes.
                m_error +=
                    QStringLiteral("; the old contents are kept in %1").arg(QFile::decodeName(m_backupPath));
                m_backupPath.clear();
            }
            closeFd();
            removeBackup();
            break;
        case Route::CreateDirect:
            closeFd();
            ::unlink(m_target.constData());
            break;
        case Route::None:
            break;
    }
}

bool writeFileSafely(const QString& path, QByteArrayView data, QString* error)
{
    SafeFileWriter writer(path);
    const bool ok = writer.open() && writer.write(data.data(), data.size()) && writer.commit();
    if (!ok && error) *error = writer.errorString();
    return ok;
}

}  // namespace platform
