// The find and replace commands driven through the window's services: dialogs answered by
// the test, the editor real.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/editor/TSynEdit.h"
#include "search/ConfirmReplaceDialog.h"
#include "search/SearchController.h"
#include "search/SearchDialog.h"
#include "support/FakeWindow.h"

namespace {

using search::ConfirmReplaceDialog;
using search::ReplaceDialog;
using search::SearchDialog;

const QString kNotFound = QStringLiteral("Text not found.");

// Members are built in the order they are declared, so window exists before controller takes it
// and is destroyed after it. A test sets the text and caret, says how the dialogs are answered and
// then triggers a command. The dialogs are answered inside trigger(), so the results can be
// checked as soon as it returns.
class SearchCommands : public ::testing::Test {
protected:
    // Without this binding trigger("N26") and the others would not reach the controller. The tests
    // use N26 for find, N27 for next, N28 for previous and N29 for replace.
    SearchCommands() { controller.bindCommands(window.commands()); }

    // The next search or replace dialog is confirmed with these settings.
    void confirmWith(std::function<void(SearchDialog&)> fill)
    {
        // The handler stays installed until a test sets another, so it also answers the replace
        // questions that come up during the run. The cast to int below gives all returns of the
        // lambda one type, which the deduction of its return type requires.
        window.prompts.dialog = [this, fill](QDialog& d) {
            // Questions are sorted out first, because the cast to a SearchDialog reference below
            // throws std::bad_cast for a dialog of another kind.
            if (auto* question = dynamic_cast<ConfirmReplaceDialog*>(&d)) return answer(*question);
            auto& dialog = dynamic_cast<SearchDialog&>(d);
            // Taken before fill() overwrites it, so that shown holds what the dialog itself
            // offered.
            shown.push_back(dialog.searchText());
            fill(dialog);
            // Returning Accepted would not be enough: accept() is what puts the search text into
            // the dialog's history.
            dialog.accept();
            return int(QDialog::Accepted);
        };
    }
    int answer(ConfirmReplaceDialog& question)
    {
        questions << question.question();
        // A question beyond the prepared answers ends the run. It has already been recorded, so
        // the size of questions reveals that one too many was asked.
        if (answers.empty()) return ConfirmReplaceDialog::Cancel;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    QString selection() { return window.editor().SelText(); }
    platform::BufferCoord caret() { return window.editor().CaretXY(); }
    // BufferCoord has the column first, while this helper takes the line first: caretAt(2, 3) is
    // {3, 2}. The coordinates expected from caret() are column, then line, both counted from 1.
    void caretAt(int line, int column) { window.editor().SetCaretXY({column, line}); }

    testutil::FakeWindow window;
    search::SearchController controller{window};
    std::vector<QString> shown;  // the search text each dialog opened with
    std::deque<int> answers;     // for the replace questions
    QStringList questions;
};

TEST_F(SearchCommands, FindFromTheDialogThenNextAndNotFound)
{
    window.setText("one two\nthree two\ntwo");
    caretAt(2, 3);
    confirmWith([](SearchDialog& d) { d.setSearchText("two"); });
    window.trigger("N26");
    // "Search from caret" off: the first match of the document, though the caret is past it.
    EXPECT_EQ(caret(), (platform::BufferCoord{8, 1}));
    EXPECT_EQ(selection(), "two");
    ASSERT_TRUE(window.trigger("N27"));
    EXPECT_EQ(caret(), (platform::BufferCoord{10, 2}));
    window.trigger("N27");
    window.trigger("N27");
    EXPECT_EQ(window.prompts.messages, QStringList{kNotFound});
    // The caret stays at the end of the last match, with nothing selected.
    EXPECT_EQ(caret(), (platform::BufferCoord{4, 3}));
    EXPECT_FALSE(window.editor().SelAvail());
}

TEST_F(SearchCommands, CycleWrapsSilentlyButNotForATextThatIsNowhere)
{
    // The matches lie at columns 2 to 4 and 10 to 12, so the caret stops at 5 and 13.
    window.setText(" two one two");
    caretAt(1, 1);  // not at a word, so the dialog selects none
    confirmWith([](SearchDialog& d) {
        d.setSearchText("two");
        d.setCycle(true);
        d.setFromCaret(true);
    });
    window.trigger("N26");
    EXPECT_EQ(caret(), (platform::BufferCoord{5, 1}));
    window.trigger("N27");
    EXPECT_EQ(caret(), (platform::BufferCoord{13, 1}));
    window.trigger("N27");  // past the last match: back to the first, without a message
    EXPECT_EQ(caret(), (platform::BufferCoord{5, 1}));
    EXPECT_TRUE(window.prompts.messages.isEmpty());

    // A text found nowhere must end the search even when it starts over at the top. Comparing the
    // whole list below fails both for a missing message and for one given by each pass.
    confirmWith([](SearchDialog& d) { d.setSearchText("three"); });
    window.trigger("N26");
    EXPECT_EQ(window.prompts.messages, QStringList{kNotFound}) << "once, after the wrap-around pass";
}

TEST_F(SearchCommands, NextAndPreviousFollowTheDialogsDirection)
{
    window.setText("ab ab ab ");
    // Column 10 is the line's end, behind the trailing blank, so no word is at the caret for the
    // dialog to select. The matches begin at columns 1, 4 and 7.
    caretAt(1, 10);
    confirmWith([](SearchDialog& d) {
        d.setSearchText("ab");
        d.setSearchBackwards(true);
        d.setFromCaret(true);
    });
    window.trigger("N26");
    EXPECT_EQ(caret(), (platform::BufferCoord{7, 1})) << "backwards: the caret at the match's beginning";
    window.trigger("N27");  // "next" goes backwards too
    EXPECT_EQ(caret(), (platform::BufferCoord{4, 1}));
    // The caret stands at column 4, where the match found last begins. A match beginning at the
    // caret counts, so the same one is found again and just the caret moves, to its end at column
    // 6.
    window.trigger("N28");  // "previous" goes forwards, from the caret on
    EXPECT_EQ(caret(), (platform::BufferCoord{6, 1}));
    EXPECT_EQ(selection(), "ab");
}

TEST_F(SearchCommands, TheDialogStartsFromTheWordAtTheCaretAndCancelStoresNothing)
{
    window.setText("alpha beta\ngamma");
    // Column 8 lies inside "beta", which covers columns 7 to 10.
    caretAt(1, 8);
    // Set by hand because confirmWith() accepts the dialog, while this test needs it rejected. The
    // handler stays in place for the second command below.
    window.prompts.dialog = [this](QDialog& d) {
        shown.push_back(static_cast<SearchDialog&>(d).searchText());
        return int(QDialog::Rejected);
    };
    window.trigger("N26");
    EXPECT_EQ(shown.back(), "beta");
    EXPECT_EQ(selection(), "beta") << "the word stays selected after Cancel";
    EXPECT_TRUE(controller.options().searchText.isEmpty());
    EXPECT_TRUE(window.prompts.messages.isEmpty());
    // With no search text yet, "Find next" opens the dialog instead; a selection over two
    // lines does not go into the field.
    window.editor().SelectAll();
    // The cancelled dialog stored no search text, so there is nothing to repeat. The count of two
    // proves that a dialog was opened here, and the empty text that neither the selection nor the
    // "beta" from before was offered.
    window.trigger("N27");
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back(), "");
}

TEST_F(SearchCommands, HistoriesGoInAndComeBack)
{
    // A history is one string with its entries separated by CR LF, the latest first.
    controller.options().searchHistory = "foo\r\nbar";
    window.setText("Foo");
    caretAt(1, 4);
    QString listed;
    confirmWith([&listed](SearchDialog& d) {
        // Read before confirmWith() accepts the dialog, since accepting changes the history.
        listed = d.searchHistory();
        d.setSearchText("Foo");
    });
    window.trigger("N26");
    EXPECT_EQ(listed, "foo\r\nbar");
    // Entries that differ only in case count as one: "Foo" takes the place of "foo" instead of
    // making a third entry, and the new spelling is kept.
    EXPECT_EQ(controller.options().searchHistory, "Foo\r\nbar");
}

TEST_F(SearchCommands, ReplaceAsksAtEachMatchAndYesToAllFinishes)
{
    window.setText("a a a\na a");
    caretAt(1, 1);
    answers = {ConfirmReplaceDialog::Yes, ConfirmReplaceDialog::No, ConfirmReplaceDialog::YesToAll};
    confirmWith([](SearchDialog& d) {
        d.setSearchText("a");
        // The cast relies on N29 opening a ReplaceDialog. With N26 this fill function would not be
        // valid.
        static_cast<ReplaceDialog&>(d).setReplaceText("bb");
    });
    window.trigger("N29");
    EXPECT_EQ(window.text(), "bb a bb\nbb bb");
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(questions.front(), "Replace this occurence of \"a\"?");
    EXPECT_TRUE(window.prompts.messages.isEmpty());
    window.editor().Undo();
    EXPECT_EQ(window.text(), "a a a\na a") << "the whole run is one undo step";
}

TEST_F(SearchCommands, ReplaceNextAnsweredNoThreeTimesChangesNothing)
{
    window.setText("x a a a");
    caretAt(1, 1);
    // One answer for each match. A fourth question, as from a run that started over, would be
    // answered Cancel and still be counted, so the size check below would catch it.
    answers = {ConfirmReplaceDialog::No, ConfirmReplaceDialog::No, ConfirmReplaceDialog::No};
    confirmWith([](SearchDialog& d) {
        d.setSearchText("a");
        static_cast<ReplaceDialog&>(d).setReplaceText("b");
        d.setFromCaret(true);
    });
    window.trigger("N29");
    EXPECT_EQ(window.text(), "x a a a");
    EXPECT_EQ(questions.size(), 3);
    // Matches were found, even though none was replaced, so "Text not found." would be wrong here.
    EXPECT_TRUE(window.prompts.messages.isEmpty());
}

TEST_F(SearchCommands, ReplacingATextByItselfAsksNothing)
{
    window.setText("a a");
    // Cleared after setText(), so that a set flag at the end can come from the replace command
    // alone.
    window.editor().SetModified(false);
    confirmWith([](SearchDialog& d) {
        d.setSearchText("a");
        static_cast<ReplaceDialog&>(d).setReplaceText("a");
    });
    window.trigger("N29");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(window.prompts.messages.isEmpty());
    EXPECT_FALSE(window.editor().Modified());
}

TEST_F(SearchCommands, AnInvalidRegularExpressionSaysWhy)
{
    window.setText("a(b");
    confirmWith([](SearchDialog& d) {
        d.setSearchText("a(b");
        d.setRegularExpression(true);
        // With cycling on, a second pass must not report the same error again.
        d.setCycle(true);
    });
    window.trigger("N26");
    // An ASSERT, because front() below needs a list that is not empty.
    ASSERT_EQ(window.prompts.messages.size(), 1);
    EXPECT_TRUE(window.prompts.messages.front().startsWith("The regular expression is not valid.\n"));
    // The pattern has three characters and its group is still open at the end, so the error lies
    // just behind the last one, at character 4 when counting from 1.
    EXPECT_TRUE(window.prompts.messages.front().contains("at character 4"));
}

TEST_F(SearchCommands, RegexReplacementWithGroups)
{
    window.setText("x=1, y=22");
    answers = {ConfirmReplaceDialog::YesToAll};
    confirmWith([](SearchDialog& d) {
        d.setSearchText("(\\w)=(\\d+)");
        d.setRegularExpression(true);
        // Both spellings of a group are used, $2 and ${1}. For "y=22" group 1 is "y" and group 2
        // is "22", which gives "22:y".
        static_cast<ReplaceDialog&>(d).setReplaceText("$2:${1}");
    });
    window.trigger("N29");
    EXPECT_EQ(window.text(), "1:x, 22:y");
}

TEST_F(SearchCommands, SelectedTextOnlyFindsTheSameMatchAgain)
{
    window.setText("ab ab ab");
    // Offsets 3 to 8 hold the second and third "ab". The first match inside ends at offset 5,
    // which is column 6.
    window.editor().SelectRange(3, 8);
    confirmWith([](SearchDialog& d) {
        d.setSearchText("ab");
        d.setSelectionOnly(true);
    });
    window.trigger("N26");
    EXPECT_EQ(caret(), (platform::BufferCoord{6, 1}));
    // The found match is now the selection and thus the whole range of the next search. It is
    // found again each time, and the third "ab" is not reached.
    window.trigger("N27");
    window.trigger("N27");
    EXPECT_EQ(caret(), (platform::BufferCoord{6, 1}));
    EXPECT_TRUE(window.prompts.messages.isEmpty());
}

// A run that goes on long enough shows its progress; cancelling it there keeps what was
// replaced as one undo step, and a cancelled search says nothing and does not wrap around.
TEST_F(SearchCommands, ALongRunShowsProgressAndCanBeCancelled)
{
    QString original;
    for (int i = 0; i < 5000; ++i) original += QStringLiteral("a\n");
    original += QStringLiteral("needle");
    // With both times at zero the progress appears without any real waiting, so the test does not
    // depend on how fast the machine is.
    controller.setPacing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    // Cancelled at the first look at the window, as a user pressing Cancel would.
    auto cancelWhenShown = [this] {
        // The timer fires when events are next handled, which happens while trigger() is still
        // running. If no progress dialog exists by then, nothing is cancelled, the run reaches its
        // end and the checks for a partial result fail.
        QTimer::singleShot(0, [this] {
            if (auto* progress = window.window().findChild<QProgressDialog*>()) progress->cancel();
        });
    };

    window.setText(original);
    answers = {ConfirmReplaceDialog::YesToAll};
    confirmWith([](SearchDialog& d) {
        d.setSearchText("a");
        static_cast<ReplaceDialog&>(d).setReplaceText("b");
    });
    cancelWhenShown();
    window.trigger("N29");
    // The two checks that follow bracket the point of the cancel: at least two lines were replaced
    // and the last "a" was not. The exact number depends on timing and is left open.
    const QString replaced = window.text();
    EXPECT_TRUE(replaced.startsWith("b\nb\n")) << "the replacements before Cancel stay";
    EXPECT_TRUE(replaced.endsWith("a\nneedle")) << "the run stopped before the end";
    EXPECT_TRUE(window.prompts.messages.isEmpty());
    EXPECT_EQ(window.window().findChild<QProgressDialog*>(), nullptr);
    window.editor().Undo();
    EXPECT_EQ(window.text(), original) << "what was replaced is one undo step";

    window.editor().SetCaretXY({1, 1});
    confirmWith([](SearchDialog& d) {
        d.setSearchText("ne+dle");  // line by line: plain text would jump straight to it
        d.setRegularExpression(true);
        d.setCycle(true);
    });
    // The timer fires once, so it has to be armed again for the second run.
    cancelWhenShown();
    window.trigger("N26");
    EXPECT_TRUE(window.prompts.messages.isEmpty()) << "no \"Text not found.\" after Cancel";
    EXPECT_EQ(caret(), (platform::BufferCoord{2, 1})) << "no wrap-around pass either";
    EXPECT_EQ(selection(), "a") << "only the word the dialog took stays selected";
}

TEST(SearchDialogs, OkNeedsTheTextsAndTheReplacementIsShownTrimmed)
{
    ReplaceDialog dialog;
    EXPECT_FALSE(dialog.okButton().isEnabled()) << "disabled until the timer first looks";
    dialog.setSearchText(" ");
    // Does by hand what the dialog's timer would do, since no event loop runs in this test.
    dialog.refreshOk();
    EXPECT_FALSE(dialog.okButton().isEnabled()) << "the replacement is empty";
    // Blanks, tabs and line ends around the replacement are dropped, whereas the search text keeps
    // its blank.
    dialog.setReplaceText("\t x \r\n");
    EXPECT_EQ(dialog.replaceText(), "x");
    dialog.refreshOk();
    EXPECT_TRUE(dialog.okButton().isEnabled()) << "blanks count as a search text";
    dialog.setSearchText("");
    dialog.refreshOk();
    EXPECT_FALSE(dialog.okButton().isEnabled());
}

TEST(SearchDialogs, TypingReplacesTheOfferedText)
{
    SearchDialog dialog;
    dialog.setSearchText("offered");
    dialog.setSearchHistory("a\r\nb");
    dialog.show();
    // The offered text has to be selected as a whole when the keys arrive. Otherwise the typed
    // letters would be added to it, as in "offerednew".
    QTest::keyClicks(dialog.searchField().lineEdit(), "new");
    EXPECT_EQ(dialog.searchText(), "new");
}

TEST(SearchDialogs, CancelLeavesTheHistoryAlone)
{
    SearchDialog dialog;
    dialog.setSearchText("x");
    dialog.setSearchHistory("a\r\nb");
    dialog.reject();
    EXPECT_EQ(dialog.searchHistory(), "a\r\nb");
    dialog.accept();
    EXPECT_EQ(dialog.searchHistory(), "x\r\na\r\nb");
    // Putting "x" at the head of the field's list must not change the text in the field.
    EXPECT_EQ(dialog.searchText(), "x");
}

}  // namespace
