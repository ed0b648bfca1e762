#pragma once
// Whole-file writes that never leave the old file destroyed or truncated on failure.
#include <sys/stat.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Usual route: write a temp file beside the target, sync it, give it the old file's mode,
// owner and extended attributes, rename it over the target, sync the folder.
// When a rename would change the file's identity or cannot work (hard links, a file owned
// by someone else, a folder we may not write, a name too long for the temp name), the file
// is rewritten in place after a backup copy, and the backup's bytes go back on failure.
// Symlinks are followed to their final target; the links stay.
class SafeFileWriter {
public:
    explicit SafeFileWriter(QString path);
    ~SafeFileWriter();  // cancels when not committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool open();                                // false + errorString() on failure
    bool write(const char* data, qint64 size);  // buffered; false from the first failure on
    bool commit();                              // all durable, or false with the old file intact
    void cancel();                              // drops the temp file / puts the backup back
    QString errorString() const;                // system text of the first failure
    QString targetPath() const;                 // the real file written (symlinks followed)

private:
    enum class Route { None, Replace, InPlace, CreateDirect };

    bool fail(int err);
    bool flushBuffer();
    bool writeFd(const char* data, qint64 size);
    int openReplace();  // 0 or errno
    bool openInPlace();
    bool makeBackup();
    bool copyMetadata();
    bool restoreBackup();
    void closeFd();
    void removeBackup();

    QString m_path;
    QByteArray m_target;  // resolved, in the file system's encoding
    QByteArray m_dir;
    QByteArray m_tempPath;
    QByteArray m_backupPath;
    QByteArray m_buffer;
    QString m_error;
    struct stat m_old {};
    Route m_route = Route::None;
    int m_fd = -1;
    bool m_exists = false;
    bool m_failed = false;
    bool m_touched = false;  // in place: the target has been truncated
    bool m_done = false;     // committed or cancelled
};

// Writes the whole buffer through SafeFileWriter; on failure *error (if given) holds the reason.
bool writeFileSafely(const QString& path, QByteArrayView data, QString* error);

}  // namespace platform
