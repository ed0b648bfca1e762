/*
 * Walks a folder tree through a FolderReader and collects the paths as lines. listFolder sets up
 * one Scan, whose folder method calls itself for subfolders while the lines, the count and the
 * cancelled flag stay shared across all levels.
 */
#include "editing/FolderListing.h"

#include <QDirIterator>
#include <QFileInfo>

namespace editing {

FolderReader fileSystemReader()
{
    return [](const QString& folder) {
        std::vector<FolderEntry> entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // A link to a folder gets false here, so it is listed as a file and not entered.
            entries.push_back({info.fileName(), info.isDir() && !info.isSymLink()});
        }
        return entries;
    };
}

namespace {

struct Scan {
    FolderListMode mode;
    const FolderReader& read;
    const std::function<bool(qint64)>& keepGoing;
    FolderListing out;
    qint64 seen = 0;

    bool next()
    {
        // Entries count even when the mode leaves them out of the lines. Once cancelled is set,
        // each level returns without reading on.
        ++seen;
        if (keepGoing && !keepGoing(seen)) out.cancelled = true;
        return !out.cancelled;
    }

    void folder(QString path)
    {
        // The slash is added only if missing, so "/" gives "/a" and "/home" gives "/home/a".
        if (!path.endsWith(u'/')) path += u'/';
        for (const FolderEntry& e : read(path)) {
            if (e.folder) {
                if (mode != FolderListMode::Files) out.lines << path + e.name + u'/';
                // Asked before going down, so a deep chain of folders can be stopped too.
                if (!next()) return;
                folder(path + e.name);
                if (out.cancelled) return;
            } else {
                if (mode != FolderListMode::Folders) out.lines << path + e.name;
                if (!next()) return;
            }
        }
    }
};

}  // namespace

FolderListing listFolder(const QString& folder, FolderListMode mode, const FolderReader& read,
                         const std::function<bool(qint64)>& keepGoing)
{
    Scan scan{mode, read, keepGoing, {}};
    scan.folder(folder);
    return scan.out;
}

QString listingText(const QStringList& lines, const QString& lineBreak)
{
    QString text;
    for (const QString& line : lines) text += line + lineBreak;
    return text;
}

}  // namespace editing
