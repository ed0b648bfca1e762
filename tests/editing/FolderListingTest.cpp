/*
 * Checks the lines a folder scan yields and their order, first on an in-memory tree and then on a
 * real temporary directory. The scan gets its entries through a reader function, so the same
 * listFolder call runs on a map lookup or on fileSystemReader(). The fake tree fixes the read
 * order and is compared exactly, while results from disk are sorted first. An optional callback
 * can end a scan early, and the listing then carries the cancelled flag beside the lines found so
 * far.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "editing/FolderListing.h"
#include "support/TestUtil.h"

namespace {

using editing::FolderEntry;
using editing::FolderListMode;

// A file system as folder path -> entries in the order it returns them.
editing::FolderReader fakeTree(QMap<QString, std::vector<FolderEntry>> tree)
{
    // The scan asks for folders with a closing '/', so the map's keys need one too. A path that is
    // no key gives an empty vector, which plays the folder that cannot be read, as /etc/ below.
    return [tree](const QString& folder) { return tree.value(folder); };
}

TEST(FolderListing, ModesDepthFirstInReadOrder)
{
    const auto read = fakeTree({
        {u"/D/"_qs, {{u"a.txt"_qs, false}, {u"sub"_qs, true}, {u"z.txt"_qs, false}}},
        {u"/D/sub/"_qs, {{u"b.txt"_qs, false}, {u"deep"_qs, true}}},
        {u"/D/sub/deep/"_qs, {}},
        {u"/"_qs, {{u"etc"_qs, true}, {u"vmlinuz"_qs, false}}},
    });
    struct Case {
        const char* name;
        QString folder;
        FolderListMode mode;
        QStringList lines;
    };
    // In the first case "/D" is read as "/D/": a.txt comes first, then sub/ and everything below
    // it, and z.txt only after the scan has come back up from sub/deep/.
    const Case cases[] = {
        {"folders and files: a folder's line comes right before its contents",
         u"/D"_qs,
         FolderListMode::FoldersAndFiles,
         {u"/D/a.txt"_qs, u"/D/sub/"_qs, u"/D/sub/b.txt"_qs, u"/D/sub/deep/"_qs, u"/D/z.txt"_qs}},
        {"files: folders are scanned, not listed",
         u"/D"_qs,
         FolderListMode::Files,
         {u"/D/a.txt"_qs, u"/D/sub/b.txt"_qs, u"/D/z.txt"_qs}},
        {"folders: files are skipped",
         u"/D/"_qs,
         FolderListMode::Folders,
         {u"/D/sub/"_qs, u"/D/sub/deep/"_qs}},
        {"the root gets no doubled delimiter; a folder that cannot be read is listed, empty",
         u"/"_qs,
         FolderListMode::FoldersAndFiles,
         {u"/etc/"_qs, u"/vmlinuz"_qs}},
        {"an empty folder lists nothing", u"/D/sub/deep"_qs, FolderListMode::FoldersAndFiles, {}},
    };
    for (const Case& c : cases) {
        const editing::FolderListing listing = editing::listFolder(c.folder, c.mode, read);
        EXPECT_EQ(listing.lines, c.lines) << c.name;
        EXPECT_FALSE(listing.cancelled) << c.name;
    }
}

TEST(FolderListing, StopsWhenAsked)
{
    const auto read = fakeTree({{u"/D/"_qs, {{u"a"_qs, true}, {u"b"_qs, false}}},
                                {u"/D/a/"_qs, {{u"1"_qs, false}, {u"2"_qs, false}, {u"3"_qs, false}}}});
    // The callback gets 1 for folder a and 2 for file 1, where it returns false. That entry is
    // still listed, but 2, 3 and b are not reached.
    const auto listing =
        editing::listFolder(u"/D"_qs, FolderListMode::Files, read, [](qint64 seen) { return seen < 2; });
    EXPECT_TRUE(listing.cancelled);
    // The folder counts before its contents, so the second entry seen is its first file.
    EXPECT_EQ(listing.lines, (QStringList{u"/D/a/1"_qs}));
}

TEST(FolderListing, ListingText)
{
    EXPECT_EQ(editing::listingText({u"/a"_qs, u"/b/"_qs}, u"\n"_qs), u"/a\n/b/\n"_qs);
    // The break follows each line rather than joining them, so an empty list gives an empty text
    // and not a lone break.
    EXPECT_EQ(editing::listingText({}, u"\r\n"_qs), QString());
}

// The real file system: hidden entries are listed; links are listed as entries, never followed,
// so a link back to an enclosing folder ends the scan.
TEST(FolderListing, FileSystemLinksAndHiddenEntries)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir(root).mkpath(u"sub/inner"_qs));
    ASSERT_TRUE(testutil::writeFile(root + u"/.hidden"_qs, "x"));
    ASSERT_TRUE(testutil::writeFile(root + u"/sub/inner/f.txt"_qs, "x"));
    // This link makes a cycle: a scan that followed it would enter root again through sub/loop.
    ASSERT_TRUE(QFile::link(root, root + u"/sub/loop"_qs));
    ASSERT_TRUE(QFile::link(root + u"/sub/inner"_qs, root + u"/inner-link"_qs));

    // A directory returns its entries in no fixed order, so both sides are compared sorted.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    const QString r = root + u'/';
    const auto all = editing::listFolder(root, FolderListMode::FoldersAndFiles, editing::fileSystemReader());
    // Links to folders carry no closing '/', and f.txt appears once, under its real path only.
    EXPECT_EQ(sorted(all.lines),
              (QStringList{r + u".hidden"_qs, r + u"inner-link"_qs, r + u"sub/"_qs, r + u"sub/inner/"_qs,
                           r + u"sub/inner/f.txt"_qs, r + u"sub/loop"_qs}));
    const auto folders = editing::listFolder(root, FolderListMode::Folders, editing::fileSystemReader());
    // Folders mode leaves out both links, although they point to folders.
    EXPECT_EQ(sorted(folders.lines), (QStringList{r + u"sub/"_qs, r + u"sub/inner/"_qs}));
}

}  // namespace
