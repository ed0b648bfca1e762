/*
 * Opens a document for reading and turns each failure into an errno value with a text for the
 * user. The name is checked before opening, the descriptor again after it, and a shared lock is
 * taken last; an early return closes the descriptor through Fd.
 */
#include "platform/fs/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/FileLock.h"
#include "platform/fs/FileOps.h"
#include "platform/fs/PathBytes.h"
#include "settings/MessageTable.h"

namespace platform {
namespace {

// Why a file that is not a regular file cannot be read as a document.
QString notRegularText(mode_t mode)
{
    if (S_ISDIR(mode)) return fileops::errorText(EISDIR);
    if (S_ISFIFO(mode)) return settings::msg(settings::MsgNamedPipe);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return settings::msg(settings::MsgDevice);
    if (S_ISSOCK(mode)) return settings::msg(settings::MsgSocket);
    return settings::msg(settings::MsgNotRegular);
}

OpenedForReading failure(int err, QString text = {})
{
    // An empty text stands for the system's own wording of err.
    return {-1, err, text.isEmpty() ? fileops::errorText(err) : text};
}

}  // namespace

QString fileBusyText()
{
    return settings::msg(settings::MsgBeingWritten);
}

OpenedForReading openForReading(const QString& path)
{
    const QByteArray name = pathBytes(path);
    if (name.isEmpty()) return failure(ENOENT);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return failure(errno);
    if (!S_ISREG(st.st_mode))
        return failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, notRegularText(st.st_mode));
    // O_NONBLOCK keeps a pipe without a writer from blocking the open.
    fileops::Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return failure(errno);
    // The name may have been swapped for a pipe between the two looks.
    if (::fstat(fd.get(), &st) != 0) return failure(errno);
    if (!S_ISREG(st.st_mode)) return failure(EINVAL, notRegularText(st.st_mode));
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // The flag served only the open; later reads get ordinary blocking behaviour.
    if (flags >= 0) (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (const int e = lockWholeFile(fd.get(), false, kFileLockWaitMs))
        return failure(e, e == EAGAIN ? fileBusyText() : QString());
    // Ownership passes to the caller, and any lock taken lasts until the descriptor is closed.
    return {fd.release(), 0, {}};
}

}  // namespace platform
