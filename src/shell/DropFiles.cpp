/*
 * Turns dropped paths into a flat list of files and decides whether one opens directly or several
 * are offered. processDrop serves a first drop and addToDropList a later one; both send the paths
 * through filterDrop, which calls scanFolder for folders. Disk access goes through FileTree, so
 * the rules themselves do not depend on the real file system.
 */
#include "shell/DropFiles.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

class SystemFileTree : public FileTree {
public:
    bool isFile(const QString& path) const override { return QFileInfo(path).isFile(); }
    bool isFolder(const QString& path) const override { return QFileInfo(path).isDir(); }
    bool isLinkToFolder(const QString& path) const override
    {
        const QFileInfo info(path);
        // isDir follows the link while isSymLink looks at the path itself, so both are true just
        // for a link that leads to a folder.
        return info.isSymLink() && info.isDir();
    }
    QStringList entries(const QString& folder) const override
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
    }
};

}  // namespace

const FileTree& systemFileTree()
{
    static const SystemFileTree tree;
    return tree;
}

void scanFolder(const QString& folder, const FileTree& tree, bool subfolders, QStringList& list)
{
    QString base = folder;
    // The folder may come with or without its slash: "/a" and "/a/" both give "/a/x".
    if (!base.endsWith(u'/')) base += u'/';
    for (const QString& name : tree.entries(base)) {
        const QString path = base + name;
        if (tree.isFolder(path)) {
            // A linked folder is neither searched nor listed as a file.
            if (subfolders && !tree.isLinkToFolder(path)) scanFolder(path, tree, subfolders, list);
        } else {
            list << path;
        }
    }
}

QStringList filterDrop(const QStringList& dropped, const FileTree& tree, const DropOptions& options)
{
    QStringList list = dropped;
    // Going backwards keeps the indexes still to visit valid, and files appended at the end are
    // not visited again. Dropping folder A (a1), file x and folder B (b1) gives A, x, b1 after B,
    // then x, b1, a1 after A.
    for (qsizetype i = dropped.size() - 1; i >= 0; --i) {
        const QString path = list[i];
        if (tree.isFolder(path)) {
            if (options.scanFolders) scanFolder(path, tree, options.scanSubfolders, list);
            list.removeAt(i);
        } else if (!tree.isFile(path)) {
            list.removeAt(i);
        }
    }
    return list;
}

DropOutcome processDrop(const QStringList& dropped, const FileTree& tree, const DropOptions& options)
{
    if (dropped.isEmpty()) return {};
    if (dropped.size() == 1 && tree.isFile(dropped.first())) return {dropped.first(), {}};
    QStringList list = filterDrop(dropped, tree, options);
    // A folder that holds a single file ends up here and opens it like a dropped file.
    if (list.size() == 1) return {list.first(), {}};
    return {{}, list};
}

QStringList addToDropList(const QStringList& listed, const QStringList& dropped, const FileTree& tree,
                          const DropOptions& options)
{
    if (dropped.isEmpty()) return {};
    QStringList added;
    for (const QString& path : filterDrop(dropped, tree, options))
        if (!listed.contains(path, Qt::CaseInsensitive)) added << path;
    return added;
}

}  // namespace shell
