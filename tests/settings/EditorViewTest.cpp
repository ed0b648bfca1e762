// The editor's view as the settings drive it: colours, fonts, the gutter, carets, the three
// selection modes and what each editor option does to keys, mouse and drops.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "platform/editor/EditorProbe.h"
#include "platform/editor/TSynEdit.h"
#include "support/TestUtil.h"

using namespace platform;
using platform::EditorProbe;

namespace {

// A value with 0xFF in its top byte names a system colour by its low byte and is looked up in the
// palette, while 0x00332211 is taken literally, lowest byte first: red 0x11, green 0x22, blue
// 0x33.
TEST(ResolveColor, RgbSystemAndNone)
{
    // Each role gets a colour of its own, so a lookup that lands on the wrong role cannot match by
    // chance.
    QPalette pal;
    pal.setColor(QPalette::Base, QColor(10, 20, 30));
    pal.setColor(QPalette::Text, QColor(200, 210, 220));
    pal.setColor(QPalette::Highlight, QColor(1, 2, 3));
    pal.setColor(QPalette::ToolTipBase, QColor(4, 5, 6));
    pal.setColor(QPalette::Button, QColor(7, 8, 9));
    struct Case {
        const char* name;
        TColor in;
        QColor out;
    };
    const Case cases[] = {
        {"0x00BBGGRR is blue-green-red", 0x00332211, QColor(0x11, 0x22, 0x33)},
        {"window background is the palette's base", TColor(0xFF000005), QColor(10, 20, 30)},
        {"window text is the palette's text", TColor(0xFF000008), QColor(200, 210, 220)},
        {"highlight", TColor(0xFF00000D), QColor(1, 2, 3)},
        {"info background is the tool tip base", TColor(0xFF000018), QColor(4, 5, 6)},
        {"button face", TColor(0xFF00000F), QColor(7, 8, 9)},
        {"no colour is invalid", clNone, QColor()},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveColor(c.in, pal), c.out) << c.name;
}

// Size and Height are two views of one value, tied by 96 pixels and 72 points to the inch. 10
// points are 13.33 pixels, stored as -13; going back, 13 * 72 / 96 = 9.75 rounds to 10.
TEST(TFont, SizeAndHeightAtNinetySixPixelsPerInch)
{
    TFont f;
    f.SetSize(10);
    EXPECT_EQ(f.Height, -13);
    f.SetSize(20);
    f.SetHeight(-13);  // the one set last decides
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.ToQFont().pixelSize(), 13);
    // 20 * 72 / 96 is exactly 15, so this step involves no rounding.
    f.SetHeight(-20);
    EXPECT_EQ(f.Size, 15);
    f.SetHeight(16);  // a cell height: Windows reports a negative size
    EXPECT_EQ(f.Size, -12);
    // Qt refuses a pixel size of zero or less, so a height that yields a negative Size still has
    // to produce a usable font.
    EXPECT_GT(f.ToQFont().pixelSize(), 0);
    // The four style bits are independent, and together they must switch on all four font
    // attributes.
    f.Style = 1 | 2 | 4 | 8;
    const QFont q = f.ToQFont();
    EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
}

// Gives each test a shown, focused editor of its own, so options, text and undo history do not
// leak from one test into the next. Keys and mouse go in as real Qt events, while send() asks
// Scintilla directly, which lets a test compare what the editor reports with what the underlying
// view holds.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = std::make_unique<TSynEdit>();
        edit->resize(600, 400);
        edit->show();
        edit->setFocus();
        // Delivers the pending show and focus events before a test sends keys or asks for
        // positions.
        QApplication::processEvents();
    }
    // Replaces the whole document through the selection, so it runs under the selection mode and
    // options set at that moment. It is an edit made by a command, not typing, and the trimming
    // test depends on that difference.
    void text(const char* t)
    {
        edit->SelectAll();
        edit->SetSelText(QString::fromUtf8(t));
    }
    // Joins with a bare LF whatever break the document uses, which is why texts set with CR LF are
    // compared with \n.
    QString all() const { return edit->Lines().join(u'\n'); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(edit.get(), Qt::Key(k), mods);
    }
    // Sends one key press per character; the undo tests count on a step for each key when grouping
    // is off.
    void type(const char* s) { QTest::keyClicks(edit.get(), QString::fromUtf8(s)); }
    long send(unsigned msg, unsigned long w = 0, long l = 0) const
    {
        return EditorProbe::send(*edit, msg, w, l);
    }
    // Replaces the whole option set: everything not passed is switched off, and only(0) clears
    // them all. Use SetOption to change one option and keep the others.
    void only(TSynEditorOptions options) { edit->SetOptions(options); }
    QWidget* area() const { return EditorProbe::view(*edit)->viewport(); }  // takes mouse and drops
    // Moves the caret as a side effect, so a test that needs a certain caret or selection must set
    // it after calling this. The small offset puts the point just inside the left part of the
    // character, where a click resolves to the column before it and not to the one after.
    QPoint pointOf(BufferCoord c)
    {
        edit->SetCaretXY(c);
        const long pos = send(SCI_GETCURRENTPOS);
        return QPoint(int(send(SCI_POINTXFROMPOSITION, 0, pos)) + 1,
                      int(send(SCI_POINTYFROMPOSITION, 0, pos)) + 2);
    }

    std::unique_ptr<TSynEdit> edit;
};

// --- selection modes ---

TEST_F(Editor, LineModeHandsOutAndReplacesWholeLines)
{
    // The mode is set first, so even filling the document takes place in line mode.
    edit->SetSelectionMode(smLine);
    text("abc\r\ndefgh\r\nij");
    struct Case {
        const char* name;
        // Coordinates are {column, line}, both counted from 1: {2, 1} lies before the b of abc.
        // The anchor goes to the first one, the caret to the second.
        BufferCoord from, to;
        const char* sel;
    };
    const Case cases[] = {
        {"two partly selected lines give both whole, each with its break", {2, 1}, {2, 2}, "abc\ndefgh\n"},
        {"the document's last line gets no break", {3, 2}, {1, 3}, "defgh\nij"},
        {"no selection, no text", {2, 2}, {2, 2}, ""},
    };
    for (const Case& c : cases) {
        edit->SetCaretXY(c.from);
        // The anchor is remembered as a position and put back after the caret has moved, because
        // SCI_SETANCHOR leaves the caret where it is.
        const long anchor = send(SCI_GETCURRENTPOS);
        edit->SetCaretXY(c.to);
        send(SCI_SETANCHOR, anchor);
        EXPECT_EQ(edit->SelText().toStdString(), c.sel) << c.name;
    }
    edit->SetCaretXY({2, 1});
    key(Qt::Key_Down, Qt::ShiftModifier);  // (2,1) to (2,2) by keys
    edit->SetSelText(QString());
    EXPECT_EQ(all().toStdString(), "ij");
}

// Shift+Right selects no more than the w of two, yet the cut takes the whole line and its break,
// both onto the clipboard and out of the document.
TEST_F(Editor, LineModeCopyAndCutTakeWholeLines)
{
    edit->SetSelectionMode(smLine);
    text("one\r\ntwo\r\nthree");
    edit->SetCaretXY({2, 2});
    key(Qt::Key_Right, Qt::ShiftModifier);
    edit->cut();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "two\n");
    EXPECT_EQ(all().toStdString(), "one\nthree");
}

// The block runs from column 2 to column 5 over three lines. The rows are bcd, then y because xy
// ends inside the block, then 234.
TEST_F(Editor, ColumnModeIsARectangleOfDisplayColumns)
{
    edit->SetSelectionMode(smColumn);
    text("abcdef\r\nxy\r\n12345");
    edit->SetCaretXY({2, 1});
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    // The caret went down through the short line and must still be at display column 2 here; three
    // steps right make the block three columns wide.
    for (int i = 0; i < 3; ++i) key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(send(SCI_SELECTIONISRECTANGLE));
    ASSERT_TRUE(edit->SelAvail());
    // This option also decides how short rows are handed out: on, the row is just y; off, it is y
    // and two blanks, which fills the width of three.
    edit->SetOption(eoTrimTrailingSpaces, true);
    EXPECT_EQ(edit->SelText().toStdString(), "bcd\ny\n234") << "a short line gives a shorter row";
    edit->SetOption(eoTrimTrailingSpaces, false);
    EXPECT_EQ(edit->SelText().toStdString(), "bcd\ny  \n234") << "padded to the block's width";
    // The option is still off, so the clipboard gets the padded form, the same text as SelText.
    edit->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "bcd\ny  \n234");
}

// Anchor and caret are on different lines here, so comparing their positions would report a
// selection. A block without width must count as none, and its text must be empty and not a lone
// line break.
TEST_F(Editor, ColumnBlockOfZeroWidthIsNoSelection)
{
    edit->SetSelectionMode(smColumn);
    text("abc\r\ndef");
    edit->SetCaretXY({2, 1});
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(edit->SelAvail());
    EXPECT_EQ(edit->SelText().toStdString(), "");
}

TEST_F(Editor, ColumnModeReachesIntoVirtualSpaceAndTurnsCommandSelectionsIntoBlocks)
{
    edit->SetSelectionMode(smColumn);
    text("ab\r\nabcdef");
    edit->SetCaretXY({3, 1});  // end of the short line
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelText().toStdString(), "\nc");
    edit->SelectAll();
    // Events are run before the check, so a conversion that waits for the event loop has happened
    // by then.
    QApplication::processEvents();
    EXPECT_TRUE(send(SCI_SELECTIONISRECTANGLE)) << "a stream selection made by a command becomes a block";
    // Going back to normal mode must also turn the block that is already there into a stream
    // selection, not just affect later ones.
    edit->SetSelectionMode(smNormal);
    EXPECT_FALSE(send(SCI_SELECTIONISRECTANGLE));
}

TEST_F(Editor, MouseDragMakesABlockInColumnModeAndWithAltOnlyWhenAllowed)
{
    text("abcdef\r\nabcdef\r\nabcdef");
    struct Case {
        const char* name;
        TSynSelectionMode mode;
        bool altOption;
        Qt::KeyboardModifiers mods;
        bool rect;
    };
    const Case cases[] = {
        {"column mode drags a block", smColumn, false, Qt::NoModifier, true},
        {"normal mode drags a stream", smNormal, false, Qt::NoModifier, false},
        {"Alt drags a block when eoAltSetsColumnMode is on", smNormal, true, Qt::AltModifier, true},
        {"Alt drags a stream when it is off", smNormal, false, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        edit->SetSelectionMode(c.mode);
        edit->SetOption(eoAltSetsColumnMode, c.altOption);
        // Both points are worked out before the caret is put at the start, since pointOf moves it.
        // Each round then begins from the same caret, and the drag has to start at the press and
        // not at the caret.
        const QPoint from = pointOf({2, 1}), to = pointOf({4, 3});
        edit->SetCaretXY({1, 1});
        QTest::mousePress(area(), Qt::LeftButton, c.mods, from);
        QTest::mouseMove(area(), to);
        QTest::mouseRelease(area(), Qt::LeftButton, c.mods, to);
        EXPECT_EQ(send(SCI_SELECTIONISRECTANGLE) != 0, c.rect) << c.name;
        // A drag that selected nothing would also answer no to the rectangle question, so the
        // stream cases need this second check.
        EXPECT_FALSE(send(SCI_GETSELECTIONEMPTY)) << c.name;
    }
}

// --- options ---

TEST_F(Editor, ScintillaSwitchesFollowTheOptions)
{
    struct Case {
        TSynEditorOption option;
        unsigned message;
        long on, off;
    };
    // Some switches run the other way round: eoScrollPastEof on means SCI_GETENDATLASTLINE is 0.
    // The rectangular bit of virtual space stays set in both states of eoScrollPastEol, because
    // column blocks reach past short lines whatever the option says.
    const Case cases[] = {
        {eoScrollPastEof, SCI_GETENDATLASTLINE, 0, 1},
        {eoShowSpecialChars, SCI_GETVIEWWS, SCWS_VISIBLEALWAYS, SCWS_INVISIBLE},
        {eoShowSpecialChars, SCI_GETVIEWEOL, 1, 0},
        {eoTabsToSpaces, SCI_GETUSETABS, 0, 1},
        {eoAutoSizeMaxScrollWidth, SCI_GETSCROLLWIDTHTRACKING, 1, 0},
        {eoScrollPastEol, SCI_GETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE,
         SCVS_RECTANGULARSELECTION},
    };
    for (const Case& c : cases) {
        // Each option is tried alone and then with none set, so a switch that follows some other
        // option shows up.
        only(OptionBit(c.option));
        EXPECT_EQ(send(c.message), c.on) << c.option << " on";
        only(0);
        EXPECT_EQ(send(c.message), c.off) << c.option << " off";
    }
    // The scroll bars are governed by a Qt policy and not by a Scintilla message, so they do not
    // fit the table.
    only(OptionBit(eoHideShowScrollbars));
    EXPECT_EQ(EditorProbe::view(*edit)->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    only(0);
    EXPECT_EQ(EditorProbe::view(*edit)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Editor, DisableScrollArrowsDisablesABarWithNothingToScroll)
{
    text("short");
    only(OptionBit(eoDisableScrollArrows));
    // Lets the view work out its scroll range for the short text before the bar is looked at.
    QApplication::processEvents();
    EXPECT_FALSE(EditorProbe::view(*edit)->verticalScrollBar()->isEnabled());
    // No events are run after this, so switching the option off must enable the bar at once.
    only(0);
    EXPECT_TRUE(EditorProbe::view(*edit)->verticalScrollBar()->isEnabled());
}

TEST_F(Editor, HomeAndEndKeys)
{
    struct Case {
        const char* name;
        TSynEditorOptions options;
        const char* line;
        int start;
        int key;
        int first, second;  // caret column after one and after two presses
    };
    // In "ab  " column 3 is right after the b and column 5 is the line end. In "   ab" column 4 is
    // before the a and column 6 is the line end, where the caret starts.
    const Case cases[] = {
        {"enhanced End stops after the last non-blank first", OptionBit(eoEnhanceEndKey), "ab  ", 1,
         Qt::Key_End, 3, 5},
        {"plain End goes to the line end", 0, "ab  ", 1, Qt::Key_End, 5, 5},
        {"enhanced Home stops at the first non-blank first", OptionBit(eoEnhanceHomeKey), "   ab", 6,
         Qt::Key_Home, 4, 1},
        {"plain Home goes to column 1", 0, "   ab", 6, Qt::Key_Home, 1, 1},
    };
    for (const Case& c : cases) {
        only(c.options);
        text(c.line);
        edit->SetCaretXY({c.start, 1});
        key(c.key);
        EXPECT_EQ(edit->CaretXY().Char, c.first) << c.name;
        // The caret is not reset between the presses: the second one starts from the stop the
        // first one reached and goes on to the real end of the line.
        key(c.key);
        EXPECT_EQ(edit->CaretXY().Char, c.second) << c.name;
    }
    // From column 1 the selection stops at column 3, so it holds ab without the two trailing
    // blanks.
    only(OptionBit(eoEnhanceEndKey));
    text("ab  ");
    edit->SetCaretXY({1, 1});
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelText().toStdString(), "ab") << "Shift+End selects to the stop";
}

// In the line above, bar starts after 4 characters and baz after 9. The first tab therefore fills
// up to 4 blanks and the second up to 9, with spaces even though eoTabsToSpaces is off.
TEST_F(Editor, SmartTabsFollowTheWordsOfTheLineAbove)
{
    only(OptionBit(eoSmartTabs));
    text("foo bar  baz\r\n\r\n");
    edit->SetCaretXY({1, 2});
    edit->TabKey();
    EXPECT_EQ(edit->Line(1).toStdString(), "    ");
    edit->TabKey();
    EXPECT_EQ(edit->Line(1).toStdString(), "         ");
    edit->TabKey();  // past the last word: an ordinary tab
    EXPECT_EQ(edit->Line(1).toStdString(), "         \t");
    // Without the option the same key puts in a plain tab character and ignores the words above.
    only(0);
    text("foo bar\r\n\r\n");
    edit->SetCaretXY({1, 2});
    edit->TabKey();
    EXPECT_EQ(edit->Line(1).toStdString(), "\t");
}

// With eoTabIndent, Tab on a block puts one indent in front of each line and keeps the text.
// Without it, Tab acts like typing over a selection.
TEST_F(Editor, TabKeyWithABlockIndentsOnlyWithTabIndent)
{
    only(OptionBit(eoTabIndent));
    text("a\r\nb");
    edit->SelectAll();
    edit->TabKey();
    EXPECT_EQ(all().toStdString(), "\ta\n\tb");
    // eoTabIndent is now off, since only() replaces the whole set. With a tab width of 4 and tabs
    // turned to spaces, the indent unit is four blanks, and that is all that remains of both
    // lines.
    only(OptionBit(eoTabsToSpaces));
    edit->SetTabWidth(4);
    text("a\r\nb");
    edit->SelectAll();
    edit->TabKey();
    EXPECT_EQ(all().toStdString(), "    ") << "the block is replaced by one indent unit";
}

// The caret stands behind 8 blanks. The empty line above is skipped, the line with 4 blanks is the
// first with a smaller indent, so one Backspace removes 4. The next one goes on to the a at indent
// 0.
TEST_F(Editor, SmartTabDeleteGoesBackToTheIndentAbove)
{
    only(OptionBit(eoSmartTabDelete));
    text("a\r\n    b\r\n\r\n        c");
    edit->SetCaretXY({9, 4});
    key(Qt::Key_Backspace);
    EXPECT_EQ(edit->Line(3).toStdString(), "    c") << "to the indent of the nearest less-indented line";
    key(Qt::Key_Backspace);
    EXPECT_EQ(edit->Line(3).toStdString(), "c");
    // With the option off, Backspace takes a single blank: 8 become 7.
    only(0);
    text("    b\r\n        c");
    edit->SetCaretXY({9, 2});
    key(Qt::Key_Backspace);
    EXPECT_EQ(edit->Line(1).toStdString(), "       c");
}

// Trimming is tied to two conditions: the line was edited by typing, and the caret has left it.
// Taking blanks away earlier would eat the space a user has just typed between two words.
TEST_F(Editor, TrailingBlanksGoWhenTheCaretLeavesAnEditedLine)
{
    only(OptionBit(eoTrimTrailingSpaces));
    text("\r\nnext");
    edit->SetCaretXY({1, 1});
    type("ab \t ");
    EXPECT_EQ(edit->Line(0).toStdString(), "ab \t ") << "kept while the caret is on the line";
    key(Qt::Key_Down);
    EXPECT_EQ(edit->Line(0).toStdString(), "ab");
    edit->SetCaretXY({5, 2});
    type("  ");
    key(Qt::Key_Return);
    EXPECT_EQ(edit->Line(1).toStdString(), "next") << "Enter leaves the line too";
    text("x  \r\ny");  // text put in by a command is left alone
    edit->SetCaretXY({1, 2});
    key(Qt::Key_Up);
    EXPECT_EQ(edit->Line(0).toStdString(), "x  ");
    // The control run: the same typing and the same Down key, with the option off, must leave the
    // blanks alone.
    only(0);
    text("\r\n");
    edit->SetCaretXY({1, 1});
    type("ab  ");
    key(Qt::Key_Down);
    EXPECT_EQ(edit->Line(0).toStdString(), "ab  ");
}

// One Undo after three keys takes back all of abc when typing is grouped, and just the c when it
// is not.
TEST_F(Editor, GroupUndoDecidesWhetherTypingUndoesAsOneStep)
{
    for (bool group : {true, false}) {
        only(group ? OptionBit(eoGroupUndo) : 0);
        edit->ClearAll();
        type("abc");
        edit->Undo();
        EXPECT_EQ(all().toStdString(), group ? "" : "ab") << (group ? "grouped" : "one key a step");
    }
}

TEST_F(Editor, MaxUndoLimitsTheStepsBack)
{
    only(0);  // one key, one step
    edit->SetMaxUndo(2);
    type("abcde");
    // Five undos are asked for but two are allowed, so e and d go and abc stays.
    for (int i = 0; i < 5; ++i) edit->Undo();
    EXPECT_EQ(all().toStdString(), "abc");
    EXPECT_FALSE(edit->CanUndo());
    // Redo brings the d back, and that step can be undone again.
    edit->Redo();
    EXPECT_TRUE(edit->CanUndo());
    type("x");  // a new edit starts the count again
    // The text is abcdx here. The two undos take back x and then the d that Redo restored, which
    // uses up the limit of 2.
    edit->Undo();
    edit->Undo();
    EXPECT_EQ(all().toStdString(), "abc");
    // A limit of 0 means no undo at all, not an unlimited one.
    edit->SetMaxUndo(0);
    type("y");
    EXPECT_FALSE(edit->CanUndo());
}

// The caret starts at column 6 and passes a line whose last column is 3. With the option it
// returns to 6 on the next long line; without it, the short line's column 3 stays.
TEST_F(Editor, KeepCaretXAcrossAShortLine)
{
    for (bool keep : {true, false}) {
        only(keep ? OptionBit(eoKeepCaretX) : 0);
        text("abcdef\r\nab\r\nabcdef");
        edit->SetCaretXY({6, 1});
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(edit->CaretXY().Char, keep ? 6 : 3) << (keep ? "kept" : "set by the short line");
    }
}

TEST_F(Editor, PageKeysMoveAPageHalfAPageOrOneLess)
{
    // 300 lines are meant to be far more than fit on the screen, so a page down is not cut short
    // by the end of the document.
    QStringList lines;
    for (int i = 1; i <= 300; ++i) lines << QString::number(i);
    text(lines.join(QStringLiteral("\r\n")).toUtf8().constData());
    // The page is measured on the live view, since it depends on the font and the window. Above 4,
    // even half a page less one still moves: 5 / 2 - 1 = 1.
    const int page = int(send(SCI_LINESONSCREEN));
    ASSERT_GT(page, 4);
    struct Case {
        const char* name;
        TSynEditorOptions options;
        int lines;
    };
    // With a page of 20 lines the four cases move 20, 10, 19 and 9 lines. When both options are
    // on, the page is halved before one is taken off.
    const Case cases[] = {
        {"a whole page", 0, page},
        {"half a page", OptionBit(eoHalfPageScroll), page / 2},
        {"one less than a page", OptionBit(eoScrollByOneLess), page - 1},
        {"half a page less one", OptionBit(eoHalfPageScroll) | OptionBit(eoScrollByOneLess), page / 2 - 1},
    };
    for (const Case& c : cases) {
        only(c.options);
        edit->SetCaretXY({1, 1});
        // The scroll position is reset apart from the caret, because the view's movement is
        // checked as well as the caret's.
        send(SCI_SETFIRSTVISIBLELINE, 0);
        key(Qt::Key_PageDown);
        EXPECT_EQ(edit->CaretXY().Line, 1 + c.lines) << c.name;
        EXPECT_EQ(send(SCI_GETFIRSTVISIBLELINE), c.lines) << c.name << ": the view moved as far";
        key(Qt::Key_PageUp);
        EXPECT_EQ(edit->CaretXY().Line, 1) << c.name;
    }
}

// The same Shift+Right is pressed with the option on and then off. The second press shows that the
// option, and not the key, was what kept the selection away.
TEST_F(Editor, NoSelectionCollapsesEverySelection)
{
    only(OptionBit(eoNoSelection));
    text("abc");
    edit->SetCaretXY({1, 1});
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(edit->SelAvail());
    only(0);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(edit->SelAvail());
}

// The caret starts right behind ab. One step right either enters virtual space on the same line or
// goes to the start of cd, where the virtual space is 0.
TEST_F(Editor, ScrollPastEolLetsTheCaretIntoVirtualSpace)
{
    for (bool past : {true, false}) {
        only(past ? OptionBit(eoScrollPastEol) : 0);
        text("ab\r\ncd");
        edit->SetCaretXY({3, 1});
        key(Qt::Key_Right);
        const long vs = send(SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
        EXPECT_EQ(vs > 0, past) << (past ? "past the end" : "to the next line");
    }
}

TEST_F(Editor, RightClickMovesTheCaretOnlyOutsideTheSelectionAndWhenAsked)
{
    text("abcdef");
    for (bool moves : {true, false}) {
        only(moves ? OptionBit(eoRightMouseMovesCursor) : 0);
        // The point comes first because pointOf leaves the caret at column 5; without the reset to
        // column 1, the case that must not move would fail.
        const QPoint at = pointOf({5, 1});
        edit->SetCaretXY({1, 1});
        QTest::mouseClick(area(), Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(edit->CaretXY().Char, moves ? 5 : 1);
    }
    only(OptionBit(eoRightMouseMovesCursor));
    // The point is taken before SelectAll, as pointOf would replace the selection. The option is
    // on here, so the click would move the caret if it landed outside the selection.
    const QPoint inside = pointOf({3, 1});
    edit->SelectAll();
    QTest::mouseClick(area(), Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_TRUE(edit->SelAvail()) << "a click inside the selection keeps it for the context menu";
}

// With drag editing on, a press inside the selection could be the start of a drag. With it off
// there is nothing to wait for, so the click drops the selection and puts the caret before c, at
// column 3.
TEST_F(Editor, WithoutDragDropEditingAPressInTheSelectionIsAPlainClick)
{
    text("abcdef");
    only(0);
    const QPoint at = pointOf({3, 1});
    edit->SelectAll();
    QTest::mousePress(area(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(area(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(edit->SelAvail());
    EXPECT_EQ(edit->CaretXY().Char, 3);
}

TEST_F(Editor, DroppedFilesArriveOnlyWithDropFiles)
{
    // The spy lives through both rounds, so a count of one at the end also proves that the round
    // without the option sent nothing.
    QSignalSpy spy(edit.get(), &TSynEdit::filesDropped);
    for (bool on : {false, true}) {
        only(on ? OptionBit(eoDropFiles) : 0);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
        // sendEvent delivers the drop even if the enter was refused. The drop handler is thus
        // tested for itself and cannot rely on the earlier refusal.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area(), &enter);
        EXPECT_EQ(enter.isAccepted(), on);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area(), &drop);
    }
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList({QStringLiteral("/tmp/a.txt")}));
}

// Enter behind "    x" opens a line with the same four blanks, which leaves the caret at column 5.
TEST_F(Editor, AutoIndentCopiesTheIndentation)
{
    only(OptionBit(eoAutoIndent));
    text("    x");
    edit->SetCaretXY({6, 1});
    key(Qt::Key_Return);
    EXPECT_EQ(edit->CaretXY().Char, 5);
}

// --- carets, gutter, hint, colours ---

TEST_F(Editor, CaretShapes)
{
    text("abc");
    edit->SetCaretXY({2, 1});
    const int h = int(send(SCI_TEXTHEIGHT, 0));
    // The distance between positions 1 and 2 is the width of the b, the character the caret stands
    // on.
    const int cell = int(send(SCI_POINTXFROMPOSITION, 0, 2) - send(SCI_POINTXFROMPOSITION, 0, 1));
    struct Case {
        TSynEditCaretType type;
        QSize size;
        int dy;  // from the line's top
    };
    // The half block takes h - h / 2 and not h / 2, so an odd height is filled exactly: for 17 it
    // starts at 8, is 9 high and ends at 17.
    const Case cases[] = {
        {ctVerticalLine, QSize(2, h), 0},
        {ctHorizontalLine, QSize(cell, 2), h - 2},
        {ctHalfBlock, QSize(cell, h - h / 2), h / 2},
        {ctBlock, QSize(cell, h), 0},
    };
    const int top = int(send(SCI_POINTYFROMPOSITION, 0, 1));
    for (const Case& c : cases) {
        edit->SetInsertCaret(c.type);
        EXPECT_EQ(edit->CaretRect().size(), c.size) << c.type;
        EXPECT_EQ(edit->CaretRect().top(), top + c.dy) << c.type;
    }
    edit->SetInsertCaret(ctVerticalLine);
    // The insert caret is set back to a thin line first, so a block can be seen to come from the
    // overwrite setting.
    edit->SetOverwriteCaret(ctBlock);
    edit->SetInsertMode(false);
    EXPECT_EQ(edit->CaretRect().size(), QSize(cell, h)) << "overwrite mode shows the overwrite caret";
    edit->SetInsertMode(true);
    // Hiding the caret is expressed as an invalid rectangle, so users of CaretRect have to check
    // it.
    edit->SetOption(eoNoCaret, true);
    EXPECT_FALSE(edit->CaretRect().isValid());
}

// The plain height is measured first because it depends on the font; the spacing must be added to
// it pixel for pixel.
TEST_F(Editor, ExtraLineSpacingMakesTallerLines)
{
    const long plain = send(SCI_TEXTHEIGHT, 0);
    edit->SetExtraLineSpacing(6);
    EXPECT_EQ(send(SCI_TEXTHEIGHT, 0), plain + 6);
}

TEST(Gutter, LineNumbersAsTheSettingsShapeThem)
{
    TSynEdit edit;
    TSynGutter& g = *edit.Gutter();
    struct Case {
        const char* name;
        bool autoSize, leadingZeros, zeroStart;
        int start, digits, line, lines;
        const char* text;
    };
    const Case cases[] = {
        {"right-aligned in the digit count", true, false, false, 1, 4, 7, 10, "   7"},
        {"leading zeros", true, true, false, 1, 4, 7, 10, "0007"},
        {"zero start counts from 0", true, false, true, 1, 4, 1, 10, "   0"},
        {"a first number above 1 shifts every number", true, false, false, 10, 4, 1, 10, "  10"},
        {"a first number of 0 shifts nothing", true, false, false, 0, 4, 1, 10, "   1"},
        {"autosize widens to the last number", true, false, false, 1, 2, 7, 12345, "    7"},
        {"without autosize the digit count stays", false, false, false, 1, 2, 12345, 12345, "12345"},
        {"leading zeros never hide the last digit", true, true, true, 1, 3, 1, 5, "000"},
    };
    // All five settings are set anew for each case, so no case depends on the one before.
    for (const Case& c : cases) {
        g.SetAutoSize(c.autoSize);
        g.SetLeadingZeros(c.leadingZeros);
        g.SetZeroStart(c.zeroStart);
        g.SetLineNumberStart(c.start);
        g.SetDigitCount(c.digits);
        EXPECT_EQ(g.FormatLineNumber(c.line, c.lines).toStdString(), c.text) << c.name;
    }
}

// With numbers shown, the gutter works out its width from the digits; without them the stored
// width is used, and a hidden gutter takes no room. The view's x position must follow each change
// without events being run in between.
TEST(Gutter, WidthAndVisibility)
{
    TSynEdit edit;
    TSynGutter& g = *edit.Gutter();
    g.SetDigitCount(4);
    const int withNumbers = g.RealWidth();
    EXPECT_GT(withNumbers, 4 * 4);
    EXPECT_EQ(EditorProbe::view(edit)->x(), withNumbers) << "the text starts right of the gutter";
    g.SetShowLineNumbers(false);
    g.SetWidth(30);
    EXPECT_EQ(g.RealWidth(), 30) << "without numbers the stored width counts";
    g.SetVisible(false);
    EXPECT_EQ(g.RealWidth(), 0);
    EXPECT_EQ(EditorProbe::view(edit)->x(), 0);
}

TEST_F(Editor, ScrollHintShowsTheTopLineOrTopToBottom)
{
    QStringList lines;
    for (int i = 1; i <= 100; ++i) lines << QString::number(i);
    text(lines.join(QStringLiteral("\r\n")).toUtf8().constData());
    send(SCI_SETFIRSTVISIBLELINE, 9);
    const int page = int(send(SCI_LINESONSCREEN));
    edit->SetScrollHintFormat(shfTopLineOnly);
    EXPECT_EQ(edit->ScrollHintText().toStdString(), "Top Line: 10");
    edit->SetScrollHintFormat(shfTopToBottom);
    EXPECT_EQ(edit->ScrollHintText().toStdString(), QStringLiteral("10 - %1").arg(9 + page).toStdString());
    // A top line can be passed in, which gives the hint for that place without scrolling the view
    // there.
    EXPECT_EQ(edit->ScrollHintText(0).toStdString(), QStringLiteral("1 - %1").arg(page).toStdString());
}

TEST_F(Editor, ColoursFollowThePalette)
{
    // Scintilla gives colours back with red in the lowest byte, so they are taken apart in that
    // order.
    auto bgr = [](long v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); };
    // Both values have the same 32 bits: 0xFF000005 read as a signed number is -16777211. Settings
    // files can hold either form.
    for (TColor window : {TColor(0xFF000005), TColor(-16777211)}) {
        edit->SetColor(window);
        EXPECT_EQ(bgr(send(SCI_STYLEGETBACK, STYLE_DEFAULT)), edit->palette().color(QPalette::Base));
    }
    QPalette dark = edit->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    // SetColor is not called again. The editor has to keep the system colour as such and look it
    // up anew when the palette changes.
    edit->setPalette(dark);
    EXPECT_EQ(bgr(send(SCI_STYLEGETBACK, STYLE_DEFAULT)), QColor(30, 30, 30)) << "a theme change follows";
    EXPECT_EQ(bgr(send(SCI_STYLEGETFORE, STYLE_DEFAULT)), QColor(220, 220, 220));
    edit->SetColor(0x00332211);
    EXPECT_EQ(bgr(send(SCI_STYLEGETBACK, STYLE_DEFAULT)), QColor(0x11, 0x22, 0x33));
    edit->SetActiveLineColor(TColor(0xFF000018));
    EXPECT_EQ(send(SCI_GETCARETLINEVISIBLE), 1);
    EXPECT_EQ(bgr(send(SCI_GETCARETLINEBACK)), edit->palette().color(QPalette::ToolTipBase));
    // No colour means no highlight at all: the caret line is switched off and not painted in some
    // fallback colour.
    edit->SetActiveLineColor(clNone);
    EXPECT_EQ(send(SCI_GETCARETLINEVISIBLE), 0);
}

// In Scintilla the tab width and the use of tabs belong to the document. A load brings in a new
// document, so the editor has to apply both settings again after commit.
TEST_F(Editor, TabWidthAndTabsSurviveALoadedDocument)
{
    edit->SetTabWidth(3);
    edit->SetOption(eoTabsToSpaces, true);
    auto loader = edit->BeginLoad(3, false);
    ASSERT_TRUE(loader->addData("abc", 3));
    ASSERT_TRUE(loader->commit());
    EXPECT_EQ(send(SCI_GETTABWIDTH), 3);
    EXPECT_EQ(send(SCI_GETUSETABS), 0);
}

// The edge line is shown at the given column; a negative column switches it off.
TEST_F(Editor, RightEdge)
{
    edit->SetRightEdge(72);
    EXPECT_EQ(send(SCI_GETEDGEMODE), EDGE_LINE);
    EXPECT_EQ(send(SCI_GETEDGECOLUMN), 72);
    edit->SetRightEdge(-4);
    EXPECT_EQ(send(SCI_GETEDGEMODE), EDGE_NONE);
}

}  // namespace
