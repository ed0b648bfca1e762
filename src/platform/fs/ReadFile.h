#pragma once
#include <QString>

namespace platform {

struct OpenedForReading {
    int fd = -1;    // owned by the caller; -1 on failure
    int err = 0;    // errno of the failure (ENOENT for a missing file)
    QString error;  // the reason, for the user
};

// Opens a file for reading. Only a regular file is opened: a named pipe, a device or a
// socket is refused with the reason before anything could block on it, and the open
// itself never blocks (non-blocking, checked again with fstat). A read waits, within
// kFileLockWaitMs, for another process of ours that is rewriting the file in place.
OpenedForReading openForReading(const QString& path);

// "Another program is writing this file at the moment."
QString fileBusyText();

}  // namespace platform
