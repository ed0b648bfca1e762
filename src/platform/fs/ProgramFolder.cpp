/*
 * Finds the program's data by looking for known entries beside the executable first, then for the
 * installed folder, and falls back to the executable's folder.
 */
#include "platform/fs/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString findProgramFolder(const QString& executableFolder)
{
    const QDir beside(executableFolder);
    for (const char* marker : {"lang", "syn", "profile.ini"})
        if (QFileInfo::exists(beside.filePath(QLatin1String(marker)))) return beside.path() + u'/';
    // Turns "/usr/bin/../share/norvane" into "/usr/share/norvane".
    const QString installed = QDir::cleanPath(beside.filePath(QString::fromUtf16(kInstalledDataFolder)));
    if (QFileInfo(installed).isDir()) return installed + u'/';
    return beside.path() + u'/';
}

QString programFolder()
{
    return findProgramFolder(QCoreApplication::applicationDirPath());
}

}  // namespace platform
