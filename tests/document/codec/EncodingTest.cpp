/*
 * Checks how numeric codes map to encodings and names, which byte-order marks exist, how a file's
 * first bytes choose an encoding, and which charset stands for Ansi under the C locale. Most tests
 * run a table of literal inputs. The locale test alone changes state of the whole process and puts
 * it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "document/codec/Encoding.h"
#include "support/TestUtil.h"

using namespace document::codec;

TEST(Encoding, CodesOutsideOneToFiveAreAnsi)
{
    // The table holds both neighbours of the valid range, 0 and 6, and both ends of qint32, so a
    // code from a damaged setting cannot index past the known encodings.
    const struct {
        qint32 code;
        Encoding encoding;
        const char* name;
    } cases[] = {
        {0, Encoding::Ansi, "Ansi"},
        {1, Encoding::Ascii, "ASCII"},
        {2, Encoding::Utf16LE, "UTF-16 little endian"},
        {3, Encoding::Utf16BE, "UTF-16 big endian"},
        {4, Encoding::Utf8, "UTF-8"},
        {5, Encoding::Utf7, "UTF-7"},
        {6, Encoding::Ansi, "Ansi"},
        {-1, Encoding::Ansi, "Ansi"},
        {INT32_MIN, Encoding::Ansi, "Ansi"},
        {INT32_MAX, Encoding::Ansi, "Ansi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodingFromCode(c.code), c.encoding) << c.code;
        EXPECT_EQ(encodingName(c.code), QString::fromLatin1(c.name)) << c.code;
    }
}

TEST(Encoding, OnlyUnicodeEncodingsHaveAMark)
{
    EXPECT_BYTES_EQ(QByteArray("\xEF\xBB\xBF"), byteOrderMark(Encoding::Utf8).toByteArray());
    EXPECT_BYTES_EQ(QByteArray("\xFF\xFE"), byteOrderMark(Encoding::Utf16LE).toByteArray());
    EXPECT_BYTES_EQ(QByteArray("\xFE\xFF"), byteOrderMark(Encoding::Utf16BE).toByteArray());
    for (Encoding e : {Encoding::Ansi, Encoding::Ascii, Encoding::Utf7})
        EXPECT_TRUE(byteOrderMark(e).isEmpty()) << static_cast<int>(e);
}

TEST(Encoding, DetectionAndMarkSkipping)
{
    // Detection and skipping are separate questions. detectEncoding chooses from the bytes, while
    // bomLength is told the encoding and counts only that encoding's own mark: FF FE gives 2 for
    // UTF-16 LE but 0 for UTF-8 and for Ansi, where the two bytes stay part of the text.
    const struct {
        const char* name;
        // Heads that contain NUL need the explicit length, because QByteArray would otherwise stop
        // at the first NUL.
        QByteArray head;
        Encoding detected;
        int skipAnsi, skipUtf8, skipLE, skipBE;
    } cases[] = {
        {"empty file is Ansi", QByteArray(), Encoding::Ansi, 0, 0, 0, 0},
        {"mark alone is UTF-8", QByteArray("\xEF\xBB\xBF"), Encoding::Utf8, 0, 3, 0, 0},
        {"UTF-8 mark then text",
         QByteArray("\xEF\xBB\xBF"
                    "abc"),
         Encoding::Utf8, 0, 3, 0, 0},
        {"two bytes of the UTF-8 mark are no mark", QByteArray("\xEF\xBB"), Encoding::Ansi, 0, 0, 0, 0},
        {"FF FE is little endian",
         QByteArray("\xFF\xFE"
                    "a\0",
                    4),
         Encoding::Utf16LE, 0, 0, 2, 0},
        {"FE FF is big endian", QByteArray("\xFE\xFF\0a", 4), Encoding::Utf16BE, 0, 0, 0, 2},
        {"one byte of a UTF-16 mark is no mark", QByteArray("\xFF"), Encoding::Ansi, 0, 0, 0, 0},
        {"UTF-8 without mark is Ansi", QByteArray("\xC3\xA9"), Encoding::Ansi, 0, 0, 0, 0},
        {"UTF-16 without mark is Ansi", QByteArray("a\0b\0", 4), Encoding::Ansi, 0, 0, 0, 0},
        {"mark in the middle counts not", QByteArray("a\xEF\xBB\xBF"), Encoding::Ansi, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detectEncoding(c.head), c.detected) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Ansi), c.skipAnsi) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Utf8), c.skipUtf8) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Utf16LE), c.skipLE) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Utf16BE), c.skipBE) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Ascii), 0) << c.name;
        EXPECT_EQ(bomLength(c.head, Encoding::Utf7), 0) << c.name;
    }
}

TEST(Encoding, PlainCLocaleCountsAsUtf8)
{
    // Copied into a std::string at once, because a later setlocale call may overwrite the storage
    // that the returned pointer refers to.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_EQ(systemAnsiCharset(), "UTF-8");
    // Not every system has this locale. A null result leaves the current locale as it was, and the
    // second check is skipped.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
        EXPECT_EQ(systemAnsiCharset(), "UTF-8");
    }
    // The locale belongs to the whole process, so tests that run later would otherwise see the
    // changed one.
    std::setlocale(LC_CTYPE, saved.c_str());
}
