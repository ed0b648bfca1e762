// The clipboard commands, with the selection-mode record that Copy and Cut leave for Paste.
#include "EditFixture.h"

namespace edittest {
namespace {

using Clipboard = EditFixture;

// N16 is the paste command. The setting decides on which side of the pasted text the caret ends,
// and in each case the selection is gone afterwards.
TEST_F(Clipboard, PasteCaretRule)
{
    struct Case {
        const char* name;
        bool pasteAfterCaret;
        // Anchor first, then caret, each as {character, line} counted from 1. The row that selects
        // does so backwards, from {3, 2} to {1, 2}, so the expected caret {1, 2} is the start of
        // the text and not the anchor.
        std::optional<std::pair<BufferCoord, BufferCoord>> selection;
        QString text;
        BufferCoord caret;
    };
    const Case cases[] = {
        {"off: the caret behind the text", false, std::nullopt, u"abc\nxy"_qs, {4, 1}},
        {"on: the caret in front of it, nothing selected", true, std::nullopt, u"abc\nxy"_qs, {1, 1}},
        {"on, over a selection: where the selection began",
         true,
         std::pair{BufferCoord{3, 2}, BufferCoord{1, 2}},
         u"\nabc"_qs,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are shared and outlive this test's steps, so each case sets the value it
        // needs.
        settings::current().pasteaftercaret = c.pasteAfterCaret;
        setText(u"\nxy"_qs);
        if (c.selection) select(c.selection->first, c.selection->second);
        setClipboard(u"abc"_qs);
        ASSERT_TRUE(window.trigger(QStringLiteral("N16")));
        EXPECT_EQ(window.text(), c.text);
        EXPECT_EQ(edit().CaretXY(), c.caret);
        EXPECT_FALSE(edit().SelAvail());
    }
}

TEST_F(Clipboard, CopyAndCutRecordTheModeForPaste)
{
    // One copy or cut with the paste that follows it. N15 copies and N17 cuts, and the paste
    // happens at pasteAt in the text the command left behind.
    struct Case {
        const char* name;
        platform::TSynSelectionMode mode;
        BufferCoord anchor, caret;
        const char* command;
        QString clipboard;  // what other programs see
        BufferCoord pasteAt;
        QString afterPaste;
    };
    const Case cases[] = {
        {"column copy pastes as a block",
         smColumn,
         {2, 1},
         {3, 2},
         "N15",
         u"b\nf"_qs,
         {4, 2},
         u"abcd\nefgbh\nijkfl"_qs},
        {"line copy pastes as whole lines above the caret's line",
         smLine,
         {2, 2},
         {2, 2},
         "N15",
         u"efgh\n"_qs,
         {3, 1},
         u"efgh\nabcd\nefgh\nijkl"_qs},
        {"line cut of the last line still pastes a whole line",
         smLine,
         {2, 3},
         {3, 3},
         "N17",
         u"ijkl"_qs,
         {2, 1},
         u"ijkl\nabcd\nefgh"_qs},
        {"normal copy pastes running text",
         smNormal,
         {2, 1},
         {2, 2},
         "N15",
         u"bcd\ne"_qs,
         {5, 3},
         u"abcd\nefgh\nijklbcd\ne"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(u"abcd\nefgh\nijkl"_qs);
        if (c.mode == smLine) {
            edit().SetSelectionMode(smLine);
            // An anchor equal to the caret would select nothing, so the caret is moved one
            // character on: {2, 2} becomes {3, 2}. Line mode still takes the whole line, as the
            // expected "efgh\n" shows.
            edit().SetSelection(
                {c.anchor, c.caret == c.anchor ? BufferCoord{c.caret.Char + 1, c.caret.Line} : c.caret});
        } else {
            select(c.anchor, c.caret, c.mode);
        }
        ASSERT_TRUE(window.trigger(QString::fromLatin1(c.command)));
        EXPECT_EQ(clipboardText(), c.clipboard);
        edit().SetSelectionMode(smNormal);  // the record, not the editor's mode, decides
        edit().SetCaretXY(c.pasteAt);
        window.trigger(QStringLiteral("N16"));
        EXPECT_EQ(window.text(), c.afterPaste);
    }
}

TEST_F(Clipboard, TextFromElsewherePastesInTheEditorsMode)
{
    setText(u"ab\ncd"_qs);
    // Text set from outside carries no mode record, so the column mode set below decides: "1" and
    // "2" go in at character 2 of two successive lines.
    setClipboard(u"1\n2"_qs);
    edit().SetSelectionMode(smColumn);
    edit().SetCaretXY({2, 1});
    window.trigger(QStringLiteral("N16"));
    EXPECT_EQ(window.text(), u"a1b\nc2d"_qs);
}

TEST_F(Clipboard, ColumnRowsArePaddedForCopyCopyAddAndSwapButNotForCut)
{
    // With trimming on, the spaces that fill a short row could be stripped again. The copy has to
    // deliver them all the same and leave the option as it found it.
    edit().SetOption(platform::eoTrimTrailingSpaces, true);
    setText(u"abcd\na\nabcd"_qs);
    // Columns 2 and 3 lie beyond the end of the line "a". Copying gives two spaces for that row,
    // while cutting gives an empty one.
    select({2, 1}, {4, 3}, smColumn);
    window.trigger(QStringLiteral("N15"));
    EXPECT_EQ(clipboardText(), u"bc\n  \nbc"_qs);
    setClipboard(u">"_qs);
    window.trigger(QStringLiteral("N30"));
    EXPECT_EQ(clipboardText(), u">bc\n  \nbc"_qs);
    // The joined text is no longer one column block, so no mode record may stay with it.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(
        QString::fromLatin1(editing::kSelectionModeFormat)));
    EXPECT_TRUE(edit().HasOption(platform::eoTrimTrailingSpaces));  // switched back on
    // Neither copy command dropped the selection, so the cut works on the same block.
    window.trigger(QStringLiteral("N17"));
    EXPECT_EQ(clipboardText(), u"bc\n\nbc"_qs);
    EXPECT_EQ(window.text(), u"ad\na\nad"_qs);
}

TEST_F(Clipboard, CopyAddAppends)
{
    setText(u"two"_qs);
    setClipboard(u"one"_qs);
    select({1, 1}, {4, 1});
    window.trigger(QStringLiteral("N30"));
    // The parts are joined directly, with no break or space between them.
    EXPECT_EQ(clipboardText(), u"onetwo"_qs);
}

TEST_F(Clipboard, SwapTwiceRestoresBoth)
{
    setText(u"xAx"_qs);
    setClipboard(u"B"_qs);
    select({2, 1}, {3, 1});
    window.trigger(QStringLiteral("N56"));
    EXPECT_EQ(window.text(), u"xBx"_qs);
    EXPECT_EQ(clipboardText(), u"A"_qs);
    // B now stands where A was, so the same coordinates select it.
    select({2, 1}, {3, 1});
    window.trigger(QStringLiteral("N56"));
    EXPECT_EQ(window.text(), u"xAx"_qs);
    EXPECT_EQ(clipboardText(), u"B"_qs);
}

TEST_F(Clipboard, SwapPadsColumnRows)
{
    edit().SetOption(platform::eoTrimTrailingSpaces, true);
    setText(u"abc\na\nabc"_qs);
    // One row for each selected line. The middle row lands at the end of the short line, turning
    // "a" into "a2", while the block that leaves is padded as for a copy.
    setClipboard(u"1\n2\n3"_qs);
    select({2, 1}, {4, 3}, smColumn);
    window.trigger(QStringLiteral("N56"));
    EXPECT_EQ(clipboardText(), u"bc\n  \nbc"_qs);
    EXPECT_EQ(window.text(), u"a1\na2\na3"_qs);
}

TEST_F(Clipboard, CopyAllFilePathClearAllAndClearClipboard)
{
    setText(u"a\r\nb\nc"_qs);
    // An empty selection on the second line: N39 must copy the whole text wherever the caret is.
    select({1, 2}, {1, 2});
    window.trigger(QStringLiteral("N39"));
    EXPECT_EQ(clipboardText(), u"a\nb\nc"_qs);  // LF between lines, none at the end

    window.state.fileName = u"/home/docs/readme.txt"_qs;
    window.trigger(QStringLiteral("N78"));
    EXPECT_EQ(clipboardText(), u"/home/docs/readme.txt"_qs);

    window.trigger(QStringLiteral("N46"));
    EXPECT_EQ(clipboardText(), QString());

    // A read-only editor must refuse to be emptied, which is checked before the same command is
    // allowed to work.
    edit().SetReadOnly(true);
    window.trigger(QStringLiteral("N57"));
    EXPECT_EQ(window.text(), u"a\nb\nc"_qs);
    edit().SetReadOnly(false);
    // Without a modified text to begin with, the check that clearing resets the flag would prove
    // nothing.
    ASSERT_TRUE(edit().Modified());
    window.trigger(QStringLiteral("N57"));
    EXPECT_EQ(window.text(), QString());
    // Clearing starts afresh: the old text cannot be brought back by undo, and the empty text
    // counts as unmodified.
    EXPECT_FALSE(edit().CanUndo());
    EXPECT_FALSE(edit().Modified());
}

TEST_F(Clipboard, ReadOnlyKeepsTheTextButCopies)
{
    setText(u"abc"_qs);
    setClipboard(u"X"_qs);
    edit().SetReadOnly(true);
    select({1, 1}, {3, 1});
    // The commands run one after another on the same text, so a change by any of them shows in the
    // check below.
    for (const char* id : {"N16", "N17", "N56", "N59", "N11"}) window.trigger(QString::fromLatin1(id));
    EXPECT_EQ(window.text(), u"abc"_qs);
    // Copying needs no right to write. The selection must have outlived the refused commands, and
    // its end is exclusive, so {1, 1} to {3, 1} gives "ab".
    window.trigger(QStringLiteral("N15"));
    EXPECT_EQ(clipboardText(), u"ab"_qs);
}

}  // namespace
}  // namespace edittest
