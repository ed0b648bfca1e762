#pragma once
// The copy an in-place save keeps of a file's old bytes until the new ones are on disk:
// "NAME.norvane-backup" beside the file, or, where the file's folder cannot take it (not
// writable, full, name too long), in the per-user folder $XDG_STATE_HOME/norvane
// (~/.local/state/norvane) as "HASH-NAME.norvane-backup", HASH naming the file's full path.
// It outlives the save only when the save was interrupted (a crash, a kill, a power cut).
#include <QByteArray>
#include <QString>

namespace platform {

// The backup an interrupted save of this file left, or empty. Only a regular file that
// belongs to us counts: a copy someone else put there is never offered.
QString interruptedSaveBackup(const QString& path);

// Writes the backup's bytes back into the file (in place, under the file's lock) and removes
// the backup. False with *error on failure; the backup then stays.
bool restoreInterruptedSave(const QString& path, QString* error);

namespace backup {

// Backup names for a resolved target, best first.
QList<QByteArray> candidates(const QByteArray& target);

// Copies everything readable from `source` into the first candidate folder that takes it,
// synced together with its name before this returns. 0 with `out` set, or errno.
int make(int source, const QByteArray& target, QByteArray& out);

// Copies the backup into `fd` from offset 0, cuts the file to the backup's length, syncs.
int copyBack(const QByteArray& backupPath, int fd);

void remove(const QByteArray& backupPath);  // unlinks it and syncs its folder
bool isOurs(const QByteArray& backupPath);  // a regular file that belongs to us

}  // namespace backup
}  // namespace platform
