#pragma once
#include <sys/types.h>

#include <QString>

namespace document {

// What the change watch compares to notice that another program changed, replaced or
// removed the document's file: the modification time to the nanosecond, the size and the
// file's identity (device and inode), so a file replaced with its old time kept (cp -p,
// rsync) still counts as changed.
class FileStamp {
public:
    FileStamp() = default;  // nothing recorded yet: a document never read or written
    static FileStamp missing();

    bool recorded() const { return m_state != State::Unrecorded; }
    bool exists() const { return m_state == State::Present; }
    qint64 size() const { return m_size; }

    friend bool operator==(const FileStamp&, const FileStamp&) = default;

private:
    friend FileStamp fileStamp(const QString& path);
    enum class State { Unrecorded, Missing, Present };
    State m_state = State::Unrecorded;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = 0;
    qint64 m_seconds = 0;
    long m_nanoseconds = 0;
};

// The stamp of the file as it is now; missing when it does not exist, is a folder or
// cannot be examined.
FileStamp fileStamp(const QString& path);

// True when the file exists and its owner-write permission bit is clear.
bool isReadOnlyFile(const QString& path);
// Sets or clears the owner-write bit; false with errno when the mode cannot be changed.
bool setReadOnlyFile(const QString& path, bool readOnly);

}  // namespace document
