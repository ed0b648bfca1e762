#pragma once
// A file that gets its name only once it is complete. Where the file system allows it, the
// file is created without a name (O_TMPFILE) and linked in at the end, so a crash or a
// kill leaves nothing behind; elsewhere it is a hidden ".NAME.norvane-XXXXXX" beside the
// final name.
#include <sys/types.h>

#include <QByteArray>

namespace platform {

class TempFile {
public:
    TempFile() = default;
    ~TempFile() { discard(); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // A new empty file in dir, for the final name `name`; mode goes through the umask and
    // the folder's default ACL as for any new file. 0 or errno.
    int create(const QByteArray& dir, const QByteArray& name, mode_t mode);
    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Closes the file and gives it its final name dir/name, replacing any file there.
    // 0 or errno; on failure the file is gone.
    int publish();
    void discard();  // closes and removes it

    // Tests reach the named route on file systems that have unnamed files.
    static void useUnnamedFiles(bool);

private:
    int linkUnnamed(const QByteArray& target);

    QByteArray m_dir;
    QByteArray m_name;
    QByteArray m_namedPath;  // empty while the file has no name
    int m_fd = -1;
};

// A hidden name beside `name` that is free at this moment: ".NAME.norvane-XXXXXX", with
// NAME shortened where the folder's name limit demands.
QByteArray hiddenSiblingName(const QByteArray& dir, const QByteArray& name);

}  // namespace platform
