#pragma once
#include <QByteArray>

namespace platform {

// Resolves every symbolic link on the path (folders and the last name) to the real,
// absolute path that holds or will hold the data; a last name that does not exist yet
// stays as it is. As the kernel does with protected symlinks on, and whatever this
// machine's setting, a link in a sticky world-writable folder (such as /tmp) is followed
// only when it belongs to us or to the folder's owner: otherwise another user could aim
// our save at any file we may write.
// 0 with `out` set; EACCES with *refused set for such a link; else errno.
int resolveForWriting(const QByteArray& path, QByteArray& out, bool* refused);

}  // namespace platform
