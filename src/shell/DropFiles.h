#pragma once
// What a drop of files and folders turns into: one file to open here, or a list to offer.
#include <QString>
#include <QStringList>

namespace shell {

// The file system as the drop processing sees it; tests give a table of trees instead.
class FileTree {
public:
    virtual ~FileTree() = default;
    virtual bool isFile(const QString& path) const = 0;    // following links
    virtual bool isFolder(const QString& path) const = 0;  // following links
    // The names in a folder, hidden ones included, in the order the file system gives them;
    // empty when it cannot be read.
    virtual QStringList entries(const QString& folder) const = 0;
    // A symbolic link to a folder: not searched, so a link cannot lead the scan in circles.
    virtual bool isLinkToFolder(const QString& path) const = 0;
};

// The real file system.
const FileTree& systemFileTree();

struct DropOptions {
    bool scanFolders = true;     // "scandropfolders"
    bool scanSubfolders = true;  // "scansubfolders"
};

// Appends the files of a folder, depth first at the point each subfolder is met.
void scanFolder(const QString& folder, const FileTree& tree, bool subfolders, QStringList& list);

// The working list of a drop: walked from the last path to the first, folders searched
// (their files appended, so the last folder's files come first) and removed, paths that
// name nothing removed.
QStringList filterDrop(const QStringList& dropped, const FileTree& tree, const DropOptions& options);

struct DropOutcome {
    QString openHere;   // one file: opened directly
    QStringList offer;  // several: shown in the dropped-files list
};
DropOutcome processDrop(const QStringList& dropped, const FileTree& tree, const DropOptions& options);

// Paths dropped onto the open list: filtered as above, then those already listed (compared
// without regard to case) left out. Repeats within the new drop stay.
QStringList addToDropList(const QStringList& listed, const QStringList& dropped, const FileTree& tree,
                          const DropOptions& options);

}  // namespace shell
