/*
 * The input and output helpers here wrap POSIX calls and return an errno value instead of -1,
 * which callers can hand to errorText. Copying loops over reads and passes each block to the write
 * loop, and Fd owns a descriptor until it is released.
 */
#include "platform/fs/FileOps.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::fileops {
namespace {

constexpr qint64 kCopyBuffer = 1 << 20;

// Both strerror_r flavours (GNU returns the text, XSI fills the buffer).
[[maybe_unused]] const char* pickError(int rc, const char* buf)
{
    return rc == 0 ? buf : "Unknown error";
}
[[maybe_unused]] const char* pickError(const char* text, const char*)
{
    return text;
}

}  // namespace

QString errorText(int err)
{
    char buf[256] = {};
    // The return type of strerror_r picks the overload: int for XSI, char* for GNU, which may
    // leave buf unused.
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

qsizetype nameMax(const QByteArray& dir)
{
    const long n = ::pathconf(dir.constData(), _PC_NAME_MAX);
    // pathconf gives -1 for an error, such as a folder not made yet, so the usual limit stands in.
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
        // Without this, a write that takes nothing would loop for ever.
        if (n == 0) return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

int copyAll(int from, int to)
{
    QByteArray buf(kCopyBuffer, Qt::Uninitialized);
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
    // These three codes count as nothing to sync rather than as a failure.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) err = errno;
    ::close(fd);
    return err;
}

void Fd::reset(int fd)
{
    // The new fd must not be the one already held, which is closed first.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
}

int Fd::release()
{
    return std::exchange(m_fd, -1);
}

}  // namespace platform::fileops
