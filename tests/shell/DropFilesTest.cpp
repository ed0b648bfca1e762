/*
 * Checks how dropped paths are turned into either one file to open here or a list of files to
 * offer. The tests pass paths, options and a TableTree to processDrop or addToDropList, which see
 * the file system only through that in-memory table. No real files are needed, and the order of
 * the table decides the order of scanned entries.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "shell/DropFiles.h"

namespace {

// A tree as a table: "/D/" names a folder, "/D/a.txt" a file, "/L/" -> a link to a folder
// when listed in links. Entries come back in table order, as a file system would give them.
class TableTree : public shell::FileTree {
public:
    TableTree(QStringList paths, QStringList links = {})
        : m_paths(std::move(paths)), m_links(std::move(links))
    {
    }
    // Folders are stored with a trailing slash, so "/D" is not found here even when "/D/" is in
    // the table.
    bool isFile(const QString& p) const override { return m_paths.contains(p); }
    bool isFolder(const QString& p) const override
    {
        // Accepts a folder with or without its trailing slash. A link to a folder counts as a
        // folder too, so a scan has to ask isLinkToFolder() to tell them apart.
        return m_paths.contains(p.endsWith('/') ? p : p + '/') || m_links.contains(p);
    }
    bool isLinkToFolder(const QString& p) const override { return m_links.contains(p); }
    // The folder must end in a slash. For "/D2/", the path "/D2/S/" leaves "S/" and gives "S",
    // while "/D2/S/z" leaves "S/z" and is skipped as lying deeper. Given "/D2", "/D2/y" would
    // leave "/y" and be skipped as well.
    QStringList entries(const QString& folder) const override
    {
        QStringList names;
        for (const QString& p : m_paths + m_links) {
            if (!p.startsWith(folder) || p == folder) continue;
            QString rest = p.mid(folder.size());
            if (rest.endsWith('/')) rest.chop(1);
            if (!rest.contains('/')) names << rest;
        }
        return names;
    }

private:
    QStringList m_paths, m_links;
};

struct Case {
    const char* name;
    QStringList tree;
    QStringList dropped;
    // Default options scan folders and their subfolders. The first flag turns scanning on, the
    // second extends it to subfolders.
    shell::DropOptions options;
    QString openHere;
    QStringList offer;
};

TEST(DropFiles, Table)
{
    const QStringList abD = {"/a.txt", "/b.txt", "/D/", "/D/c.txt"};
    // Scanning "/D2" meets y, S and .hidden in this order and enters S on the way, which is why
    // "/D2/S/z" is expected between the other two.
    const QStringList twoFolders = {"/D1/", "/D1/x", "/D2/", "/D2/y", "/D2/S/", "/D2/S/z", "/D2/.hidden"};
    const Case cases[] = {
        {"one existing file opens here", abD, {"/a.txt"}, {}, "/a.txt", {}},
        {"a folder with one file opens it here", {"/E/", "/E/only"}, {"/E"}, {}, "/E/only", {}},
        {"files then a folder keep their order, folder's files last",
         abD,
         {"/a.txt", "/b.txt", "/D"},
         {},
         {},
         {"/a.txt", "/b.txt", "/D/c.txt"}},
        {"the last dropped folder's files come first, subfolders and hidden files included",
         twoFolders,
         {"/D1", "/D2"},
         {},
         {},
         {"/D2/y", "/D2/S/z", "/D2/.hidden", "/D1/x"}},
        {"without subfolders only the folder's own files",
         twoFolders,
         {"/D2"},
         {true, false},
         {},
         {"/D2/y", "/D2/.hidden"}},
        {"folders ignored when scanning is off", twoFolders, {"/D1", "/D2"}, {false, true}, {}, {}},
        {"paths that name nothing are dropped",
         abD,
         {"/gone", "/a.txt", "/b.txt"},
         {},
         {},
         {"/a.txt", "/b.txt"}},
        {"a single missing path does nothing", abD, {"/gone"}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto out = shell::processDrop(c.dropped, TableTree(c.tree), c.options);
        // Non-fatal checks labelled with the case name, so one failing case does not hide the
        // rest.
        EXPECT_EQ(out.openHere, c.openHere) << c.name;
        EXPECT_EQ(out.offer, c.offer) << c.name;
    }
}

TEST(DropFiles, LinksToFoldersAreNotFollowedInsideAScan)
{
    // isFolder() is true for "/D/loop" as well, so a scan that followed it could run in circles.
    // The expected "/D/f" appears twice: once as dropped itself and once from the folder, as
    // processDrop keeps duplicates.
    const TableTree tree({"/D/", "/D/f"}, {"/D/loop"});
    EXPECT_EQ(shell::processDrop({"/D", "/D/f"}, tree, {}).offer, QStringList({"/D/f", "/D/f"}));
}

TEST(DropFiles, DropsOntoTheListSkipWhatIsListedWhateverTheCase)
{
    const TableTree tree({"/a.txt", "/B.txt", "/new"});
    // The first list is what is already shown, and the result holds only the additions. New paths
    // are compared with that list but not with each other, so "/new" dropped twice is added twice.
    EXPECT_EQ(shell::addToDropList({"/A.TXT", "/b.txt"}, {"/a.txt", "/B.txt", "/new", "/new"}, tree, {}),
              QStringList({"/new", "/new"}));
    EXPECT_TRUE(shell::addToDropList({}, {}, tree, {}).isEmpty());
}

}  // namespace
