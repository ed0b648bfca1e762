#pragma once
// Small POSIX helpers shared by the file-writing and file-reading code.
#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace platform::fileops {

QString errorText(int err);  // the system's text for errno

QByteArray dirOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);
qsizetype nameMax(const QByteArray& dir);

int writeAll(int fd, const char* data, qint64 size);  // 0 or errno
int copyAll(int from, int to);                        // from both positions on; 0 or errno
int syncFolder(const QByteArray& dir);                // 0 or errno (folders we cannot open: 0)

// Closes on destruction.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1);
    int release();

private:
    int m_fd;
};

}  // namespace platform::fileops
