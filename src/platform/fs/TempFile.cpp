/*
 * Makes a file under no name, or under a hidden random one, and moves it to its final name once
 * its content is complete. create() picks one of two routes, and an empty m_namedPath marks the
 * unnamed one for the later steps. The caller fills the file through its descriptor, then calls
 * publish() to link or rename it into place, or discard() to drop it. After either call the
 * descriptor is closed, and create() can start again.
 */
#include "platform/fs/TempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <atomic>
#include <cerrno>

#include "platform/fs/FileOps.h"

namespace platform {
namespace {

using namespace fileops;

std::atomic<bool> g_unnamed{true};
const QByteArray kMarker = ".norvane-";
constexpr int kRandomChars = 6;

// An unnamed file can be linked in only through its /proc/self/fd entry, so without that folder
// the named route must be taken from the start. The answer is looked up once per process.
bool procFdAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

QByteArray randomSuffix()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(kRandomChars, '\0');
    // sizeof counts the terminating zero, hence the minus one: the index runs from 0 to 61.
    for (char& c : s) c = kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))];
    return s;
}

}  // namespace

void TempFile::useUnnamedFiles(bool on)
{
    g_unnamed = on;
}

QByteArray hiddenSiblingName(const QByteArray& dir, const QByteArray& name)
{
    // With a limit of 255 bytes this leaves 255 - 1 - 9 - 6 = 239 for the base: the dot, the
    // marker and the random characters take the rest.
    const qsizetype room = nameMax(dir) - 1 - kMarker.size() - kRandomChars;
    QByteArray base = name.left(std::max<qsizetype>(room, 0));
    // Never cut a multi-byte character in half, so the name stays readable.
    while (!base.isEmpty() && (base.back() & 0xC0) == 0x80) base.chop(1);
    if (!base.isEmpty() && (base.back() & 0x80)) base.chop(1);
    return dir + "/." + base + kMarker + randomSuffix();
}

int TempFile::create(const QByteArray& dir, const QByteArray& name, mode_t mode)
{
    discard();
    m_dir = dir;
    m_name = name;
    if (g_unnamed && procFdAvailable()) {
        m_fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (m_fd >= 0) return 0;
        // Only "this file system has no unnamed files" leads to the named route.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = hiddenSiblingName(dir, name);
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            m_namedPath = path;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int TempFile::linkUnnamed(const QByteArray& target)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
    return errno;
}

int TempFile::publish()
{
    if (m_fd < 0) return EBADF;
    const QByteArray target = m_dir + '/' + m_name;
    int err = 0;
    if (m_namedPath.isEmpty()) {
        // A free name takes the link directly; an existing file is replaced by way of a
        // hidden name, since a link cannot replace.
        err = linkUnnamed(target);
        if (err == EEXIST) {
            err = EEXIST;
            for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
                m_namedPath = hiddenSiblingName(m_dir, m_name);
                err = linkUnnamed(m_namedPath);
            }
            // Here no link was made, and the last name tried may be another's file; forgetting it
            // keeps discard() from deleting that file.
            if (err != 0) m_namedPath.clear();
        }
    }
    if (err == 0 && !m_namedPath.isEmpty() && ::rename(m_namedPath.constData(), target.constData()) != 0)
        err = errno;
    if (err == 0) m_namedPath.clear();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) discard();
    return err;
}

void TempFile::discard()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_namedPath.isEmpty()) ::unlink(m_namedPath.constData());
    m_namedPath.clear();
}

}  // namespace platform
