// Edit > Convert and Edit > Block through their menu items.
#include <QLineEdit>
#include <QPushButton>

#include "EditFixture.h"
#include "editing/EncloseDialog.h"
#include "syntax/Highlighter.h"

namespace edittest {
namespace {

using Convert = EditFixture;
using Block = EditFixture;

TEST_F(Convert, WithoutSelectionWalksOneCharacterAtATime)
{
    setText(u"abc\nd"_qs);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window.trigger(QStringLiteral("N60")));
    EXPECT_EQ(window.text(), u"ABC\nd"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{4, 1}));
    window.trigger(QStringLiteral("N60"));  // at the end of a line: on to the next, no change
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{1, 2}));
    EXPECT_EQ(window.text(), u"ABC\nd"_qs);
    edit().SetCaretXY({2, 2});  // the end of the last line: nothing at all
    window.trigger(QStringLiteral("N60"));
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{2, 2}));
    EXPECT_EQ(window.text(), u"ABC\nd"_qs);
    // Only the C goes back. Had stepping over the line end or the call at the end of the text
    // recorded a step, this undo would have used that one up and left ABC.
    edit().Undo();  // each character was a step of its own, the caret comes back before it
    EXPECT_EQ(window.text(), u"ABc\nd"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{3, 1}));
}

TEST_F(Convert, SelectionStaysAndUndoBringsItBack)
{
    struct Case {
        const char* name;
        const char* id;
        platform::TSynSelectionMode mode;
        BufferCoord anchor, caret;
        QString text;
    };
    // The selection must come back with its direction and mode, so one case has the caret before
    // the anchor. In line mode the columns do not matter: (3, 1) to (2, 2) converts both lines
    // whole. The column block spans column 2 alone, so only the first "e" and the "b" change.
    const Case cases[] = {
        {"lowercase of a stream", "N68", smNormal, {1, 1}, {6, 1}, u"hello wORLD 1\nAbC"_qs},
        {"invert case, caret first", "N70", smNormal, {14, 1}, {1, 1}, u"hEllO World 1\nAbC"_qs},
        {"uppercase of whole lines", "N60", smLine, {3, 1}, {2, 2}, u"HELLO WORLD 1\nABC"_qs},
        {"uppercase of a column block", "N60", smColumn, {2, 1}, {3, 2}, u"HELLo wORLD 1\nABC"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(u"HeLLo wORLD 1\nAbC"_qs);
        select(c.anchor, c.caret, c.mode);
        const SelectionState before = edit().Selection();
        ASSERT_TRUE(window.trigger(QString::fromLatin1(c.id)));
        EXPECT_EQ(window.text(), c.text);
        EXPECT_EQ(edit().Selection(), before);
        // Moves the caret away and drops the selection, so that the equality after Undo can only
        // come from what the undo step stored.
        edit().SetCaretXY({1, 2});
        edit().Undo();
        EXPECT_EQ(window.text(), u"HeLLo wORLD 1\nAbC"_qs);
        EXPECT_EQ(edit().Selection(), before);
    }
}

TEST_F(Convert, ColumnBlockChangesOnlyWhatIsInside)
{
    setText(u"abcd\nab\nabcd"_qs);
    // Columns 2 and 3 of three lines; the middle line has text in column 2 only.
    select({2, 1}, {4, 3}, smColumn);
    window.trigger(QStringLiteral("N60"));
    EXPECT_EQ(window.text(), u"aBCd\naB\naBCd"_qs);  // the short line is not padded
}

TEST_F(Convert, NothingToChangeLeavesTheDocumentUnmodified)
{
    setText(u"ABC"_qs);
    // Cleared after the text is set, so a set flag at the end could only come from the command.
    edit().SetModified(false);
    select({1, 1}, {4, 1});
    window.trigger(QStringLiteral("N60"));
    EXPECT_FALSE(edit().Modified());
}

TEST_F(Convert, TitleCase)
{
    // Owns the highlighter for the whole test; the table and the window hold plain pointers to it.
    auto cpp = syntax::createHighlighter(1);
    struct Case {
        const char* name;
        QString text;
        SelectionState before;
        syntax::TSynCustomHighlighter* highlighter;
        QString after;
    };
    const Case cases[] = {
        {"the word before the caret, not the selection",
         u"hello WORLD"_qs,
         {{1, 1}, {12, 1}},
         nullptr,
         u"hello World"_qs},
        {"no highlighter: a hyphen breaks the word",
         u"naïve-text"_qs,
         {{11, 1}, {11, 1}},
         nullptr,
         u"naïve-Text"_qs},
        {"no highlighter: the diaeresis belongs to the word",
         u"NAÏVE"_qs,
         {{3, 1}, {3, 1}},
         nullptr,
         u"Naïve"_qs},
        {"the highlighter's identifiers", u"x.nAME"_qs, {{7, 1}, {7, 1}}, cpp.get(), u"x.Name"_qs},
        {"before blanks at a line start: the last word above",
         u"one\n  two"_qs,
         {{1, 2}, {1, 2}},
         nullptr,
         u"One\n  two"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.attachedHighlighter = c.highlighter;
        setText(c.text);
        edit().SetSelection(c.before);
        window.trigger(QStringLiteral("N69"));
        EXPECT_EQ(window.text(), c.after);
        // Unlike the upper and lower case commands, this one drops the selection; the caret stays
        // where it was.
        EXPECT_FALSE(edit().SelAvail());
        EXPECT_EQ(edit().CaretXY(), c.before.caret);
    }
    // The window is a member of the fixture and outlives cpp, so it must let go of the pointer
    // before this function returns.
    window.attachedHighlighter = nullptr;
}

TEST_F(Convert, SentenceCase)
{
    setText(u"hELLO. wORLD"_qs);
    select({1, 1}, {13, 1});
    window.trigger(QStringLiteral("N76"));
    // The selection gets one capital, at its start: the w after the full stop stays lower-case.
    EXPECT_EQ(window.text(), u"Hello. world"_qs);
    EXPECT_FALSE(edit().SelAvail());
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{13, 1}));
}

TEST_F(Block, IndentAndUnindentLines)
{
    // With tabs turned into spaces, one indent step is a full tab width, here eight spaces.
    edit().SetOption(platform::eoTabsToSpaces, true);
    edit().SetTabWidth(8);
    setText(u"a\nb\nc\nd"_qs);
    select({1, 1}, {1, 4});
    window.trigger(QStringLiteral("N86"));
    const QString spaces(8, u' ');
    EXPECT_EQ(window.text(), spaces + u"a\n"_qs + spaces + u"b\n"_qs + spaces + u"c\nd"_qs);
    EXPECT_EQ(edit().BlockBegin(), (BufferCoord{1, 1}));  // the lines stay selected whole
    EXPECT_EQ(edit().BlockEnd(), (BufferCoord{1, 4}));
    edit().Undo();
    EXPECT_EQ(window.text(), u"a\nb\nc\nd"_qs);

    edit().SetOption(platform::eoTabsToSpaces, false);
    // The tab width is still 8. Three blanks and the tab after them reach the first tab stop
    // together, so one unindent takes all four characters; z has nothing to give and stays.
    setText(u"   \tx\n\ty\nz"_qs);
    select({2, 1}, {2, 3});
    window.trigger(QStringLiteral("N87"));
    EXPECT_EQ(window.text(), u"x\ny\nz"_qs);
}

TEST_F(Block, IndentAColumnBlockAtItsLeftEdge)
{
    edit().SetOption(platform::eoTabsToSpaces, true);
    edit().SetTabWidth(2);
    setText(u"abcd\na\nabcd"_qs);
    // The block is column 2 alone, on three lines, so the indent goes in between a and b and not
    // at the start of the line.
    select({2, 1}, {3, 3}, smColumn);
    window.trigger(QStringLiteral("N86"));
    EXPECT_EQ(window.text(), u"a  bcd\na\na  bcd"_qs);  // the short line has nothing at the edge
    EXPECT_EQ(edit().SelText(), u"b\n\nb"_qs);          // the block moved with its text
    select({2, 1}, {3, 3}, smColumn);  // unindenting takes the blanks at the block's left edge
    // Both blanks go although the block is only one column wide: the step is the tab width of 2,
    // not the width of the block.
    window.trigger(QStringLiteral("N87"));
    EXPECT_EQ(window.text(), u"abcd\na\nabcd"_qs);
}

TEST_F(Block, TabWithoutSelectionAndReadOnly)
{
    setText(u"ab"_qs);
    edit().SetCaretXY({2, 1});
    window.trigger(QStringLiteral("N86"));
    // Without a selection the command types a tab at the caret. It is a real tab because each test
    // gets a new fixture, so the options set in the tests above do not carry over.
    EXPECT_EQ(window.text(), u"a\tb"_qs);
    // The commands are tried without a selection and with one, as indenting takes a different path
    // in each case.
    edit().SetReadOnly(true);
    window.trigger(QStringLiteral("N86"));
    select({1, 1}, {2, 1});
    window.trigger(QStringLiteral("N86"));
    window.trigger(QStringLiteral("N71"));
    window.trigger(QStringLiteral("N60"));
    EXPECT_EQ(window.text(), u"a\tb"_qs);
}

TEST_F(Block, QuoteDequoteDuplicate)
{
    struct Case {
        const char* name;
        const char* id;
        QString text;
        BufferCoord anchor, caret;
        QString after;
    };
    // In the dequote case the selection is 'abc'def; the text behind the closing quote is dropped,
    // and the "x " outside the selection stays. Duplicating puts the copy right behind the
    // original with no break between them, so the y of the first copy and the x of the second
    // share a line.
    const Case cases[] = {
        {"quote doubles the quote inside", "N71", u"it's"_qs, {1, 1}, {5, 1}, u"'it''s'"_qs},
        {"quote makes one string of two lines", "N71", u"a\nb"_qs, {1, 1}, {2, 2}, u"'a\nb'"_qs},
        {"dequote", "N72", u"x 'abc'def"_qs, {3, 1}, {11, 1}, u"x abc"_qs},
        {"duplicate", "N37", u"ab"_qs, {1, 1}, {3, 1}, u"abab"_qs},
        {"duplicate two lines", "N37", u"x\ny"_qs, {1, 1}, {2, 2}, u"x\nyx\ny"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(c.text);
        select(c.anchor, c.caret);
        window.trigger(QString::fromLatin1(c.id));
        EXPECT_EQ(window.text(), c.after);
        edit().Undo();
        EXPECT_EQ(window.text(), c.text);  // one undo step
    }
    setText(u"it's"_qs);  // nothing selected: nothing happens
    window.trigger(QStringLiteral("N71"));
    EXPECT_EQ(window.text(), u"it's"_qs);
}

TEST_F(Block, EncloseAsksAndKeepsTheCaretRule)
{
    // With this setting the caret stays before the text put in, here at (3, 1). The fixture's
    // destructor sets it back to false for the tests that follow.
    settings::current().pasteaftercaret = true;
    setText(u"a bold b"_qs);
    select({3, 1}, {7, 1});
    // Runs in place of showing the dialog, so the boxes are filled as a user would and the result
    // is returned at once. The cast relies on the menu item opening an EncloseDialog.
    window.prompts.dialog = [](QDialog& d) {
        auto& dialog = static_cast<editing::EncloseDialog&>(d);
        EXPECT_FALSE(dialog.okButton().isEnabled());
        dialog.beforeEdit().setText(u"["_qs);
        dialog.afterEdit().setText(u"]"_qs);
        return int(QDialog::Accepted);
    };
    window.trigger(QStringLiteral("N90"));
    EXPECT_EQ(window.text(), u"a [bold] b"_qs);
    EXPECT_EQ(edit().CaretXY(), (BufferCoord{3, 1}));
    // The dialog was passed through the translations once.
    EXPECT_EQ(window.translations.translated, 1);

    select({3, 1}, {5, 1});
    // After a rejection the selected text must stay as it was.
    window.prompts.dialog = [](QDialog&) { return int(QDialog::Rejected); };
    window.trigger(QStringLiteral("N90"));
    EXPECT_EQ(window.text(), u"a [bold] b"_qs);
}

TEST_F(Block, EncloseDialogEnablesOkWhileEitherBoxHasText)
{
    QWidget parent;
    editing::EncloseDialog dialog(&parent);
    EXPECT_FALSE(dialog.okButton().isEnabled());
    dialog.afterEdit().setText(u"x"_qs);
    EXPECT_TRUE(dialog.okButton().isEnabled());
    dialog.beforeEdit().setText(u"y"_qs);
    // Emptying one box must not disable OK while the other still holds text.
    dialog.afterEdit().clear();
    EXPECT_TRUE(dialog.okButton().isEnabled());
    dialog.beforeEdit().clear();
    EXPECT_FALSE(dialog.okButton().isEnabled());
}

// A file read in another encoding than UTF-8 keeps its bytes through the commands.
TEST_F(Convert, BytesThatAreNoUtf8SurviveConversionAndQuoting)
{
    auto loader = edit().BeginLoad(16, false);
    // Loaded as raw bytes, since a QString could not carry a lone E9 through unchanged. The nine
    // bytes hold two such E9 and one valid two-byte é at the end.
    loader->addData("\xE9t\xE9 caf\xC3\xA9", 9);
    loader->commit();
    edit().SelectAll();
    window.trigger(QStringLiteral("N60"));
    // The ASCII letters and the valid é are raised, C3 A9 becoming C3 89, while each lone E9 stays
    // as it is. A detour through QString would have replaced those bytes.
    EXPECT_EQ(std::string(edit().TextView()), "\xE9T\xE9 CAF\xC3\x89");
    edit().SelectAll();
    window.trigger(QStringLiteral("N71"));
    // Quoting adds a byte at each end and leaves those between alone.
    EXPECT_EQ(std::string(edit().TextView()), "'\xE9T\xE9 CAF\xC3\x89'");
}

}  // namespace
}  // namespace edittest
