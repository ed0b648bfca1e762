// The editor's replace-selection operation in the three selection modes, and the Delete key.
#include "EditFixture.h"

namespace edittest {
namespace {

using ReplaceSelection = EditFixture;

TEST_F(ReplaceSelection, ThreeModes)
{
    struct Case {
        const char* name;
        platform::TSynSelectionMode mode;
        BufferCoord anchor, caret;
        QString replacement;
        QString text;
        BufferCoord begin, caretAfter;
    };
    // Columns and lines count from 1, and the later end of a selection is exclusive. In the first
    // case "bcd", the break and "e" go, which leaves a + X + fgh. In the first column case the
    // block covers columns 2 and 3 of two lines, leaving "ad" and "eh"; the rows 1 and 2 go in at
    // column 2, and the third row goes into the line below the block, where nothing was deleted.
    // The caret ends behind the last row inserted.
    const Case cases[] = {
        {"normal: running text across lines",
         smNormal,
         {2, 1},
         {2, 2},
         u"X"_qs,
         u"aXfgh\nijkl"_qs,
         {2, 1},
         {3, 1}},
        {"normal: a text of two lines",
         smNormal,
         {2, 1},
         {4, 1},
         u"1\n2"_qs,
         u"a1\n2d\nefgh\nijkl"_qs,
         {2, 1},
         {2, 2}},
        {"line: the touched lines go whole",
         smLine,
         {3, 1},
         {2, 2},
         u"X\n"_qs,
         u"X\nijkl"_qs,
         {1, 1},
         {1, 2}},
        {"column: each line of the text is a row at the block's top-left corner",
         smColumn,
         {2, 1},
         {4, 2},
         u"1\n2\n3"_qs,
         u"a1d\ne2h\ni3jkl"_qs,
         {2, 1},
         {3, 3}},
        {"column: rows past the last line make new lines, padded to the column",
         smColumn,
         {3, 2},
         {4, 3},
         u"x\ny\nz"_qs,
         u"abcd\nefxh\nijyl\n  z"_qs,
         {3, 2},
         {4, 4}},
        {"column: an empty text only deletes the block",
         smColumn,
         {2, 1},
         {3, 3},
         QString(),
         u"acd\negh\nikl"_qs,
         {2, 1},
         {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(u"abcd\nefgh\nijkl"_qs);
        select(c.anchor, c.caret, c.mode);
        // The return value is where the new text begins; in line mode that is column 1, wherever
        // the selection started.
        EXPECT_EQ(edit().ReplaceSelection(c.replacement), c.begin);
        EXPECT_EQ(window.text(), c.text);
        EXPECT_EQ(edit().CaretXY(), c.caretAfter);
        EXPECT_FALSE(edit().SelAvail());
        edit().Undo();  // deletion and insertion are one step
        EXPECT_EQ(window.text(), u"abcd\nefgh\nijkl"_qs);
    }
}

TEST_F(ReplaceSelection, WithoutSelectionInsertsAtCaretAndLeavesReadOnlyAlone)
{
    setText(u"abc"_qs);
    edit().SetCaretXY({2, 1});
    edit().ReplaceSelection(u"XY"_qs);
    EXPECT_EQ(window.text(), u"aXYbc"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{4, 1}));

    // Read-only must hold in each of these three ways to edit, with a selection present that they
    // could otherwise remove.
    edit().SetReadOnly(true);
    select({1, 1}, {3, 1});
    edit().ReplaceSelection(u"Z"_qs);
    edit().PasteText(u"Z"_qs, smLine);
    edit().DeleteChar();
    EXPECT_EQ(window.text(), u"aXYbc"_qs);
}

TEST_F(ReplaceSelection, BreaksTakeTheDocumentsStyle)
{
    setText(u"a\nb"_qs);
    select({1, 1}, {2, 1});
    // The lone CR, the LF and the CR LF pair each count as one break. The replaced "a" was
    // followed by a break of its own, hence the empty line before b.
    edit().ReplaceSelection(u"1\r2\n3\r\n"_qs);
    EXPECT_EQ(std::string(edit().TextView()), "1\n2\n3\n\nb") << "a new document's: LF";
    edit().SetLineBreaks("\r\n", "\r\n");  // as a file whose first break is CR LF sets them
    setText(u"a\nb"_qs);
    select({1, 1}, {2, 1});
    edit().ReplaceSelection(u"1\r2\n3\r\n"_qs);
    // The raw bytes are compared, since the kind of break is what matters here.
    EXPECT_EQ(std::string(edit().TextView()), "1\r\n2\r\n3\r\n\r\nb");
}

TEST_F(ReplaceSelection, DeleteKey)
{
    struct Case {
        const char* name;
        SelectionState at;
        QString text;
    };
    // The first two members are anchor and caret, equal when nothing is selected. The two 2s of
    // the third case put both ends two columns past the end of "abc", so two spaces are filled in
    // before "de" joins.
    const Case cases[] = {
        {"a character", {{2, 1}, {2, 1}}, u"ac\nde"_qs},
        {"at the end of a line the next one joins", {{4, 1}, {4, 1}}, u"abcde"_qs},
        {"beyond the end, spaces fill up to the caret", {{4, 1}, {4, 1}, 2, 2}, u"abc  de"_qs},
        {"at the end of the last line nothing happens", {{3, 2}, {3, 2}}, u"abc\nde"_qs},
        {"a selection goes", {{2, 1}, {2, 2}}, u"ae"_qs},
    };
    // Lets the caret stand beyond the end of a line, where the third case puts it.
    edit().SetOption(platform::eoScrollPastEol, true);
    for (const Case& c : cases) {
        setText(u"abc\nde"_qs);
        edit().SetSelection(c.at);
        window.trigger(QStringLiteral("N59"));
        EXPECT_EQ(window.text(), c.text) << c.name;
    }
}

}  // namespace
}  // namespace edittest
