// Go to line and the bracket commands on the real editor.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <climits>

#include "platform/editor/TSynEdit.h"
#include "search/GoToDialog.h"
#include "search/NavigationController.h"
#include "support/FakeWindow.h"
#include "syntax/Highlighter.h"
#include "syntax/SynStyler.h"

namespace {

using platform::BufferCoord;

// Binding in the constructor lets a test call window.trigger at once. The window is declared
// before the controller, which is built from it and must be destroyed first.
class Navigation : public ::testing::Test {
protected:
    Navigation() { controller.bindCommands(window.commands()); }
    BufferCoord caret() { return window.editor().CaretXY(); }

    testutil::FakeWindow window;
    search::NavigationController controller{window};
};

TEST_F(Navigation, GoToStartsAtTheCaretAndClampsToTheText)
{
    QStringList lines;
    // The last line has ten characters, so its end is column 11, which differs from the column
    // typed and from the line lengths elsewhere.
    for (int i = 1; i <= 100; ++i) lines << (i == 100 ? "0123456789" : QString("line %1").arg(i));
    window.setText(lines.join("\n"));
    window.editor().SetCaretXY({3, 7});
    QPoint opened;
    int lineMax = 0, columnMax = 0;
    window.prompts.dialog = [&](QDialog& d) {
        // A cast to a reference throws when the command opens some other dialog, so the test fails
        // there instead of reading a wrong object.
        auto& dialog = dynamic_cast<search::GoToDialog&>(d);
        opened = dialog.caretXY();
        lineMax = dialog.lineField().maximum();
        // Typed values are taken as typed and clamped when the field is left.
        dialog.lineField().setValue(500);
        // Setting the value in code does not send this signal, which Qt emits when the user leaves
        // the field or presses Enter, so the test sends it by hand.
        emit dialog.lineField().editingFinished();
        dialog.columnField().setValue(80);
        // No editingFinished is sent for the column, so the dialog still reports 80. The limit to
        // column 11 shows only in the caret after accepting.
        columnMax = dialog.caretXY().x();
        return int(QDialog::Accepted);
    };
    window.trigger("N31");
    EXPECT_EQ(opened, QPoint(3, 7));
    EXPECT_EQ(lineMax, INT_MAX) << "the field takes any number; the dialog clamps it";
    EXPECT_EQ(window.prompts.dialogsShown, 1);
    EXPECT_EQ(columnMax, 80);
    EXPECT_EQ(caret(), (BufferCoord{11, 100})) << "line 500 is the last line, column 80 its end";
    EXPECT_FALSE(window.editor().SelAvail());
}

TEST_F(Navigation, GoToCancelledMovesNothing)
{
    window.setText("a\nb");
    window.editor().SetCaretXY({1, 1});
    window.prompts.dialog = [](QDialog& d) {
        dynamic_cast<search::GoToDialog&>(d).setCaretXY({1, 2});
        return int(QDialog::Rejected);
    };
    window.trigger("N31");
    EXPECT_EQ(caret(), (BufferCoord{1, 1}));
}

TEST_F(Navigation, GoToPastTheLineEndWhenTheCaretMayPassIt)
{
    window.setText("abc");
    // With this option the editor lets the caret stand beyond the last character, which changes
    // how the column is limited.
    window.editor().SetOption(platform::eoScrollPastEol, true);
    window.prompts.dialog = [](QDialog& d) {
        dynamic_cast<search::GoToDialog&>(d).setCaretXY({10, 1});
        return int(QDialog::Accepted);
    };
    window.trigger("N31");
    // The text "abc" ends at column 4. The other six of the ten columns are virtual space, which
    // CaretXY does not include.
    EXPECT_EQ(caret(), (BufferCoord{4, 1})) << "the text's last position, the rest in virtual space";
}

TEST_F(Navigation, MatchingBraceMovesAndSelects)
{
    // The outer pair stands at columns 2 and 8 and the inner one at 4 and 6, so a search that
    // ignored nesting would stop at 6.
    window.setText("f(a(b)c)");
    window.editor().SetCaretXY({2, 1});
    window.trigger("N141");
    EXPECT_EQ(caret(), (BufferCoord{8, 1}));
    window.trigger("N141");
    EXPECT_EQ(caret(), (BufferCoord{2, 1})) << "and back";
    window.trigger("N161");
    // The selection runs from column 2 up to column 8, in front of the closing bracket, so that
    // bracket is not part of it. Starting from the other end selects the same text, and the caret
    // stays where the command was given.
    EXPECT_EQ(window.editor().SelText(), "(a(b)c");
    EXPECT_EQ(caret(), (BufferCoord{2, 1}));
    window.editor().SetCaretXY({8, 1});
    window.trigger("N161");
    EXPECT_EQ(window.editor().SelText(), "(a(b)c");
    EXPECT_EQ(caret(), (BufferCoord{8, 1})) << "the caret stays at the selection's end";
}

TEST_F(Navigation, NoPartnerLeavesCaretAndSelectionAlone)
{
    window.setText("x (]");
    window.editor().SetCaretXY({3, 1});
    window.trigger("N141");
    EXPECT_EQ(caret(), (BufferCoord{3, 1}));
    // Selects the "x", away from any bracket. A command that finds no partner must not collapse
    // this selection.
    window.editor().SelectRange(0, 1);
    window.trigger("N161");
    EXPECT_EQ(window.editor().SelText(), "x");
}

TEST_F(Navigation, BracketsInStringsAndCommentsDoNotCountWithHighlighting)
{
    auto cpp = syntax::createHighlighter(1);  // C/C++
    ASSERT_TRUE(syntax::attachHighlighter(*cpp, window.editor()));
    // The controller learns from the window which highlighter is in use, so attaching it to the
    // editor alone is not enough.
    window.attachedHighlighter = cpp.get();
    window.setText("f(\")\" /* ) */\n x)");
    window.editor().SetCaretXY({2, 1});
    window.trigger("N141");
    EXPECT_EQ(caret(), (BufferCoord{3, 2}));
    // Only the window's pointer is cleared; the editor keeps its styling. The bracket inside the
    // string, at column 4, now counts.
    window.attachedHighlighter = nullptr;
    window.editor().SetCaretXY({2, 1});
    window.trigger("N141");
    EXPECT_EQ(caret(), (BufferCoord{4, 1})) << "without highlighting every bracket counts";
}

}  // namespace
