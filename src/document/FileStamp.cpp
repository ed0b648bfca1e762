/*
 * Takes a snapshot of a file's identity, size and modification time through stat, which follows
 * symbolic links, so that two snapshots can be compared for equality. The read-only helpers test
 * and change the owner-write bit of the same stat data.
 */
#include "document/FileStamp.h"

#include <sys/stat.h>

#include "platform/fs/PathBytes.h"

namespace document {

FileStamp FileStamp::missing()
{
    FileStamp s;
    s.m_state = State::Missing;
    return s;
}

FileStamp fileStamp(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(platform::pathBytes(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return FileStamp::missing();
    FileStamp s;
    s.m_state = FileStamp::State::Present;
    s.m_device = st.st_dev;
    s.m_inode = st.st_ino;
    s.m_size = st.st_size;
    s.m_seconds = st.st_mtim.tv_sec;
    s.m_nanoseconds = st.st_mtim.tv_nsec;
    return s;
}

bool isReadOnlyFile(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(platform::pathBytes(path).constData(), &st) != 0) return false;
    return !(st.st_mode & S_IWUSR);
}

bool setReadOnlyFile(const QString& path, bool readOnly)
{
    const QByteArray name = platform::pathBytes(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    // Only the owner's bit moves: 0664 becomes 0464 when set read-only, and the bits of group and
    // others stay.
    mode = readOnly ? (mode & ~mode_t(S_IWUSR)) : (mode | S_IWUSR);
    return ::chmod(name.constData(), mode) == 0;
}

}  // namespace document
