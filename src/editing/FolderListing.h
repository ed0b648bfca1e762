#pragma once
// Folder contents as a list of full paths, depth first, in the order the file system
// returns the entries. Symbolic links are never followed into, so a link loop ends; hidden
// and system entries are listed like any other.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace editing {

// Ordered as the Folder contents submenu lists its items.
enum class FolderListMode { Files = 0, Folders = 1, FoldersAndFiles = 2 };

struct FolderEntry {
    QString name;
    bool folder = false;  // a real folder; a link to one is not
};

// The entries of one folder, "." and ".." left out. A folder that cannot be read has none.
using FolderReader = std::function<std::vector<FolderEntry>(const QString& folder)>;
FolderReader fileSystemReader();

struct FolderListing {
    QStringList lines;  // folders end in "/"
    bool cancelled = false;
};

// keepGoing is asked after every entry with the count so far; false stops the scan.
FolderListing listFolder(const QString& folder, FolderListMode mode, const FolderReader& read,
                         const std::function<bool(qint64 entries)>& keepGoing = {});

// Every line followed by `lineBreak`, the last one too; empty for no lines.
QString listingText(const QStringList& lines, const QString& lineBreak);

}  // namespace editing
