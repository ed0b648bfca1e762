#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/FileStamp.h"
#include "support/TestUtil.h"

namespace {

std::tm local(int y, int mo, int d, int h, int mi, int s)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return t;
}

TEST(FileStamp, FatPacking)
{
    struct Case {
        const char* name;
        std::tm time;
        qint32 stamp;
    };
    const Case cases[] = {
        {"first representable moment", local(1980, 1, 1, 0, 0, 0), qint32(0x00210000)},
        {"seconds count in steps of two", local(2026, 12, 22, 13, 45, 59),
         qint32((46u << 25 | 12u << 21 | 22u << 16) | (13u << 11 | 45u << 5 | 29u))},
        {"years from 2044 set the sign bit", local(2044, 1, 1, 0, 0, 0), qint32(0x80210000u)},
        {"before 1980 cannot be packed", local(1979, 12, 31, 23, 59, 59), -1},
        {"after 2107 cannot be packed", local(2108, 1, 1, 0, 0, 0), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document::packFatTime(c.time), c.stamp);
    }
}

TEST(FileStamp, FilesFoldersAndReadOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    ASSERT_TRUE(testutil::writeFile(file, "x"));
    EXPECT_NE(document::fileStamp(file), -1);
    EXPECT_EQ(document::fileStamp(dir.path()), -1);  // a folder
    EXPECT_EQ(document::fileStamp(dir.filePath("missing")), -1);
    EXPECT_EQ(document::fileStamp(QString()), -1);

    // A changed modification time gives a changed stamp.
    const qint32 before = document::fileStamp(file);
    struct utimbuf times {};
    times.actime = times.modtime = time(nullptr) - 3600;
    ASSERT_EQ(utime(QFile::encodeName(file).constData(), &times), 0);
    EXPECT_NE(document::fileStamp(file), before);

    EXPECT_FALSE(document::isReadOnlyFile(file));
    ASSERT_TRUE(document::setReadOnlyFile(file, true));
    EXPECT_TRUE(document::isReadOnlyFile(file));
    ASSERT_TRUE(document::setReadOnlyFile(file, false));
    EXPECT_FALSE(document::isReadOnlyFile(file));
    EXPECT_FALSE(document::setReadOnlyFile(dir.filePath("missing"), true));
}

}  // namespace
