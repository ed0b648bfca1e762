/*
 * Checks that comparing two stamps of a path reveals any of several outside changes to the file.
 * Each case writes the file, gives it a fixed time, takes a stamp, makes one change and compares a
 * second stamp with the first. The time must be set after writing, since a write moves it. The
 * other tests cover paths without a regular file, the unrecorded state and the read-only bit.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "document/FileStamp.h"
#include "support/TestUtil.h"

namespace {

using document::FileStamp;
using document::fileStamp;

void setTimes(const QString& path, const timespec& mtime)
{
    // utimensat takes the access time first and the modification time second.
    const timespec times[2] = {mtime, mtime};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(FileStamp, OutsideChangesThatKeepTheTimeStillCount)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt"), other = dir.filePath("other.txt");
    // Half a second leaves room to add a nanosecond without reaching the next second.
    const timespec kept{1'700'000'000, 500'000'000};
    struct Case {
        const char* name;
        std::function<void()> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing happens", [] {}, false},
        {"time one nanosecond later",
         [&] {
             // A stamp kept in whole seconds or milliseconds would miss this step.
             setTimes(file, {kept.tv_sec, kept.tv_nsec + 1});
         },
         true},
        {"time moves backwards",
         [&] {
             // An older time counts too, so the comparison must be for difference, not for later.
             setTimes(file, {kept.tv_sec - 1, kept.tv_nsec});
         },
         true},
        {"rewritten in place, longer, time kept",
         [&] {
             // Six bytes in place of three: with the time put back, the size gives the change
             // away.
             ASSERT_TRUE(testutil::writeFile(file, "longer"));
             setTimes(file, kept);
         },
         true},
        {"replaced by another file of the same size and time (cp -p, rsync)",
         [&] {
             // Written while the first file still exists, so the two cannot share an inode number.
             // Size and time match, which leaves the file's identity as the difference.
             ASSERT_TRUE(testutil::writeFile(other, "abc"));
             setTimes(other, kept);
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QFile::rename(other, file));
         },
         true},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(file)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recreates the file in each round, whatever the previous change did to it.
        ASSERT_TRUE(testutil::writeFile(file, "abc"));
        setTimes(file, kept);
        const FileStamp before = fileStamp(file);
        ASSERT_TRUE(before.exists());
        c.change();
        EXPECT_EQ(fileStamp(file) != before, c.changed);
    }
}

TEST(FileStamp, MissingFoldersAndNothingRecorded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x"));
    EXPECT_TRUE(fileStamp(file).exists());
    EXPECT_EQ(fileStamp(file).size(), 1);
    // A folder, an absent name and an empty path all give the same stamp: looked at, but no file
    // there.
    for (const QString& gone : {dir.path(), dir.filePath("missing"), QString()}) {
        EXPECT_TRUE(fileStamp(gone).recorded()) << gone.toStdString();
        EXPECT_FALSE(fileStamp(gone).exists()) << gone.toStdString();
        EXPECT_EQ(fileStamp(gone), FileStamp::missing());
    }
    EXPECT_FALSE(FileStamp().recorded());
    // Never having looked must differ from having found nothing.
    EXPECT_NE(FileStamp(), FileStamp::missing());
}

TEST(FileStamp, ReadOnlyBit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x"));
    EXPECT_FALSE(document::isReadOnlyFile(file));
    ASSERT_TRUE(document::setReadOnlyFile(file, true));
    EXPECT_TRUE(document::isReadOnlyFile(file));
    ASSERT_TRUE(document::setReadOnlyFile(file, false));
    EXPECT_FALSE(document::isReadOnlyFile(file));
    // A file that is not there gives false, so callers can notice that nothing was changed.
    EXPECT_FALSE(document::setReadOnlyFile(dir.filePath("missing"), true));
}

}  // namespace
