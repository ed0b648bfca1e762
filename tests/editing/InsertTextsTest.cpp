/*
 * Checks the pure text helpers behind the Insert menu and the clipboard, which take plain values
 * and need no window; the locale is passed in, so the expected dates do not depend on the machine.
 */
#include <gtest/gtest.h>

#include "editing/InsertTexts.h"

namespace {

TEST(InsertTexts, ColourText)
{
    EXPECT_EQ(editing::colourText(255, 128, 0), u"$FF8000"_qs);
    EXPECT_EQ(editing::colourText(0, 0, 255), u"$0000FF"_qs);
    EXPECT_EQ(editing::colourText(255, 255, 255), u"$FFFFFF"_qs);
    // Each channel takes two digits, so small values need their leading zero: 1, 2, 3 gives
    // 010203.
    EXPECT_EQ(editing::colourText(1, 2, 3), u"$010203"_qs);
}

TEST(InsertTexts, DateTime)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QDate day(2024, 3, 7);
    struct Case {
        const char* name;
        QDateTime when;
        // A reference, so us and de must outlive the table.
        const QLocale& locale;
        QString text;
    };
    const Case cases[] = {
        {"short date and long time, no zone name", QDateTime(day, QTime(14, 5, 9)), us,
         u"3/7/24 2:05:09 PM"_qs},
        {"the locale's own formats", QDateTime(day, QTime(14, 5, 9)), de, u"07.03.24 14:05:09"_qs},
        {"exactly midnight gives the date alone", QDateTime(day, QTime(0, 0, 0)), de, u"07.03.24"_qs},
        {"a second past midnight has a time", QDateTime(day, QTime(0, 0, 1)), de, u"07.03.24 00:00:01"_qs},
    };
    for (const Case& c : cases) EXPECT_EQ(editing::dateTimeText(c.when, c.locale), c.text) << c.name;
}

TEST(InsertTexts, FileNamePart)
{
    EXPECT_EQ(editing::fileNamePart(u"/home/docs/readme.txt"), u"readme.txt"_qs);
    EXPECT_EQ(editing::fileNamePart(u"readme.txt"), u"readme.txt"_qs);
    // Only '/' separates folders here; a colon is part of the name.
    EXPECT_EQ(editing::fileNamePart(u"/home/a:b.txt"), u"a:b.txt"_qs);
}

TEST(InsertTexts, ClipboardBreaks)
{
    EXPECT_EQ(editing::withLineFeeds(u"a\r\nb\rc\nd\r\n"), u"a\nb\nc\nd\n"_qs);
    // A lone CR, a CR LF pair and a lone LF: three breaks. Replacing each character by itself
    // would give four.
    EXPECT_EQ(editing::withLineFeeds(u"\r\r\n\n"), u"\n\n\n"_qs);
}

}  // namespace
