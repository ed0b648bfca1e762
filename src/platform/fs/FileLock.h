#pragma once
// Advisory locks between our own processes: an in-place save holds a write lock on the file
// for as long as the file may be incomplete, and reading waits for it.

namespace platform {

// How long a save or a read waits for another process's in-place save to finish.
inline constexpr int kFileLockWaitMs = 5000;

// Locks the whole file (an open-file-description lock, released when the descriptor is
// closed), waiting up to waitMs. 0 when locked, or where the file system has no locks;
// EAGAIN when another holder kept it all that time; else errno.
int lockWholeFile(int fd, bool exclusive, int waitMs);

}  // namespace platform
