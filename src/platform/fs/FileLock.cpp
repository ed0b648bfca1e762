#include "platform/fs/FileLock.h"

#include <fcntl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace platform {

int lockWholeFile(int fd, bool exclusive, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    struct flock lock {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;  // start 0, length 0: the whole file, however long it grows
    long pauseNs = 1'000'000;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
        const int err = errno;
        if (err == EINTR) continue;
        // Old kernels and some network file systems: saving still works, just unguarded.
        if (err == EINVAL || err == ENOLCK || err == ENOTSUP) return 0;
        if (err != EAGAIN && err != EACCES) return err;
        if (Clock::now() >= deadline) return EAGAIN;
        const timespec pause{0, pauseNs};
        ::nanosleep(&pause, nullptr);
        pauseNs = std::min(pauseNs * 2, 20'000'000L);
    }
}

}  // namespace platform
