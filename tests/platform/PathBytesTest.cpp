/*
 * Checks the conversion between raw file name bytes and QString in both directions, first on a
 * table of byte strings and then against a real file. A byte that is not part of valid UTF-8
 * becomes one lone low surrogate, 0xDC00 plus the byte, and turns back into that byte.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/fs/PathBytes.h"
#include "support/TestUtil.h"

using platform::pathBytes;
using platform::pathFromBytes;
using namespace Qt::StringLiterals;

namespace {

TEST(PathBytes, EveryNameComesBackByteForByte)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;  // what the name shows as
    };
    // Bad bytes are escaped one at a time: the cut-off E2 82 gives U+DCE2 U+DC82. ED B2 80 would
    // decode to U+DC80, which is already the escape of the single byte 80, so its three bytes are
    // escaped to keep the two names apart.
    const Case cases[] = {
        {"ASCII", "notes.txt", u"notes.txt"_s},
        {"valid UTF-8", "caf\xC3\xA9", u"caf\u00E9"_s},
        {"character outside the BMP", "\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"Latin-1 byte", "caf\xE9.txt", u"caf\xDCE9.txt"_s},
        {"lone continuation byte", "a\x80", u"a\xDC80"_s},
        {"truncated sequence at the end", "a\xE2\x82", u"a\xDCE2\xDC82"_s},
        {"overlong slash is not a slash", "\xC0\xAF", u"\xDCC0\xDCAF"_s},
        {"UTF-8 of a surrogate is escaped, so escapes never collide", "\xED\xB2\x80",
         u"\xDCED\xDCB2\xDC80"_s},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathFromBytes(c.bytes), c.text);
        EXPECT_BYTES_EQ(c.bytes, pathBytes(pathFromBytes(c.bytes)));
    }
}

TEST(PathBytes, AFileWithANameThatIsNotUtf8IsFound)
{
    QTemporaryDir dir;
    // The last byte is appended raw, because E9 with nothing after it has no UTF-8 reading.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9";
    FILE* f = std::fopen(name.constData(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const QString path = pathFromBytes(name);
    EXPECT_TRUE(platform::pathExists(path));
    EXPECT_TRUE(platform::isRegularFile(path));
    EXPECT_FALSE(platform::isRegularFile(dir.path()));
    EXPECT_TRUE(platform::pathExists(dir.path()));
    EXPECT_FALSE(platform::pathExists(path + u'x'));
    EXPECT_FALSE(platform::pathExists(QString()));
    ::unlink(name.constData());  // QTemporaryDir cannot remove it
}

}  // namespace
