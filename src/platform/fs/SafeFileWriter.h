#pragma once
// Whole-file writes that never leave the old file destroyed, truncated or torn.
#include <sys/stat.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/fs/FileLock.h"
#include "platform/fs/TempFile.h"

namespace platform {

struct SafeWriteOptions {
    // True: where a new file renamed over the old would change the file's identity (hard
    // links, someone else's file, a folder we may not write), rewrite it in place instead.
    // False (the program's own files): always a new file renamed over the old; a hard
    // link to the old file then keeps the old bytes.
    bool keepIdentity = true;
    int lockWaitMs = kFileLockWaitMs;  // for another process's in-place save to end
};

// Usual route: a temp file beside the target (unnamed where the file system allows, so a
// crash leaves nothing), synced, given the old file's mode, owner and extended attributes,
// renamed over the target, the folder synced. A new file gets its permissions as any new
// file does: 0666 through the umask and the folder's default ACL.
// In place: under the file's lock, a complete synced backup copy first (Backup.h), then the
// new bytes over the old, synced, then the backup is removed; on failure its bytes go back.
// Symlinks are followed to their final target (LinkResolver.h says which); the links stay.
class SafeFileWriter {
public:
    explicit SafeFileWriter(QString path, SafeWriteOptions options = {});
    ~SafeFileWriter();  // cancels when not committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool open();                                // false + errorString() on failure
    bool write(const char* data, qint64 size);  // buffered; false from the first failure on
    bool commit();                              // all durable, or false with the old file intact
    void cancel();                              // drops the temp file / puts the backup back
    QString errorString() const;                // the reason of the first failure
    QString targetPath() const;                 // the real file written (symlinks followed)

private:
    enum class Route { None, Replace, InPlace };

    bool fail(int err);
    bool fail(const QString& text);
    bool flushBuffer();
    bool writeFd(const char* data, qint64 size);
    bool openInPlace();
    bool copyMetadata();
    bool commitReplace();
    bool commitInPlace();
    void removeBackups();
    int fd() const;

    QString m_path;
    SafeWriteOptions m_options;
    QByteArray m_target;  // resolved, in the file system's encoding
    QByteArray m_dir;
    QByteArray m_backupPath;
    QByteArray m_buffer;
    QString m_error;
    TempFile m_temp;  // the replace route's new file
    struct stat m_old {};
    Route m_route = Route::None;
    int m_fd = -1;  // in place: the target, locked
    bool m_exists = false;
    bool m_failed = false;
    bool m_touched = false;  // in place: the target's bytes have begun to change
    bool m_done = false;     // committed or cancelled
};

// Writes the whole buffer through SafeFileWriter; on failure *error (if given) holds the reason.
bool writeFileSafely(const QString& path, QByteArrayView data, QString* error, SafeWriteOptions options = {});

}  // namespace platform
