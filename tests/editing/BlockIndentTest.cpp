/*
 * Checks the arithmetic behind indenting a block: which lines a selection covers, what is put in
 * front of a line, and how many characters are taken off again. Each function is called with plain
 * values, without an editor.
 */
#include <gtest/gtest.h>

#include "editing/BlockIndent.h"

namespace {

using editing::LineRange;

TEST(BlockIndent, LinesAffected)
{
    struct Case {
        const char* name;
        // Lines and characters count from 1, so an endChar of 1 means that nothing on endLine is
        // selected.
        int beginLine, endLine, endChar;
        LineRange lines;
    };
    const Case cases[] = {
        {"three whole lines ending at the start of the fourth leave the fourth", 1, 4, 1, {1, 3}},
        {"a block ending inside the last line takes it", 1, 4, 2, {1, 4}},
        {"one line", 5, 5, 3, {5, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editing::blockLines(c.beginLine, c.endLine, c.endChar), c.lines) << c.name;
}

TEST(BlockIndent, Unit)
{
    // With tabs the width plays no part: the unit is one tab character.
    EXPECT_EQ(editing::indentUnit(false, 8), u"\t"_qs);
    EXPECT_EQ(editing::indentUnit(true, 8), QString(8, u' '));
    EXPECT_EQ(editing::indentUnit(true, 2), u"  "_qs);
}

TEST(BlockIndent, UnindentWidth)
{
    struct Case {
        const char* name;
        QString line;
        // `removed` counts characters, not columns. Spaces are taken up to tabWidth, and a tab is
        // taken only if that limit has not been reached: three spaces and a tab at width 8 make 4,
        // while four spaces at width 4 already fill it.
        int tabWidth, removed;
    };
    const Case cases[] = {
        {"one leading tab", u"\t\tx"_qs, 8, 1},
        {"three spaces and the tab after them", u"   \tx"_qs, 8, 4},
        {"at most tab-width spaces", QString(10, u' ') + u"x"_qs, 8, 8},
        {"a full tab width of spaces keeps the tab after it", u"    \tx"_qs, 4, 4},
        {"fewer spaces than a tab width", u"  x"_qs, 8, 2},
        {"no leading white space", u"x  "_qs, 8, 0},
        {"empty line", QString(), 8, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(editing::unindentWidth(c.line, c.tabWidth), c.removed) << c.name;
}

}  // namespace
