/*
 * Runs the find and replace commands with options taken from the dialog or left by the last
 * search. run() makes one walk and, when that finds nothing, either a second pass or the "not
 * found" message. walk() compiles the pattern, picks the range and hands a SearchWalk to drive(),
 * which runs it in time slices. During a replace the walk asks back through Question into ask().
 * The options outlive the commands, while the question dialog and the time spent on questions
 * belong to the current run.
 */
#include "search/SearchController.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include "app/Enabling.h"
#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "search/ConfirmReplaceDialog.h"
#include "search/EditorDocument.h"
#include "search/SearchDialog.h"
#include "settings/MessageTable.h"
#include "settings/SettingsFile.h"

namespace search {

namespace {

using Clock = SearchWalk::Clock;

// Numbers in the message table. Those without a value count on from kYes, so kNo is 76, kCancel 77
// and kYesToAll 78; inserting or reordering entries here would shift the texts.
enum Key { kTextNotFound = 46, kConfirmCaption = 55, kQuestion = 69, kYes = 75, kNo, kCancel, kYesToAll };

}  // namespace

// Passes the walk's questions on to the controller's private ask(). The end of the match is
// dropped because the dialog is placed by the start alone. It holds a reference and lives only
// inside walk().
class SearchController::Question final : public ReplaceQuestion {
public:
    explicit Question(SearchController& c) : m_c(c) {}
    ReplaceAnswer ask(Pos begin, Pos) override { return m_c.ask(begin); }

private:
    SearchController& m_c;
};

SearchController::SearchController(app::WindowServices& window, QObject* parent) : Controller(window, parent)
{
}

SearchController::~SearchController() = default;

void SearchController::bindCommands(app::Commands& commands)
{
    commands.bind(QStringLiteral("N26"), [this] { showDialog(false); });
    // The first flag of repeat() means replace, the second the direction opposite to the dialog's.
    commands.bind(QStringLiteral("N27"), [this] { repeat(false, false); });
    commands.bind(QStringLiteral("N28"), [this] { repeat(false, true); });
    commands.bind(QStringLiteral("N29"), [this] { showDialog(true); });
    commands.bind(QStringLiteral("N18"), [this] { repeat(true, false); });
    commands.bind(QStringLiteral("N33"), [this] { repeat(true, true); });
}

void SearchController::listsLoaded(const settings::Lists& lists)
{
    m_options.searchHistory = lists.search;
    m_options.replaceHistory = lists.replace;
}

void SearchController::listsSaving(settings::Lists& lists) const
{
    lists.search = m_options.searchHistory;
    lists.replace = m_options.replaceHistory;
}

void SearchController::fillEnableState(app::EnableState& state) const
{
    state.hasSearchText = !m_options.searchText.isEmpty();
    state.hasReplaceText = !m_options.replaceText.isEmpty();
}

void SearchController::showDialog(bool replace)
{
    platform::TSynEdit& editor = m_window.editor();
    std::unique_ptr<SearchDialog> dialog;
    if (replace)
        dialog = std::make_unique<ReplaceDialog>(&m_window.window());
    else
        dialog = std::make_unique<SearchDialog>(&m_window.window());
    m_window.translator().translateDialog(*dialog);
    SearchOptions& o = m_options;
    dialog->setSearchBackwards(o.backwards);
    dialog->setCaseSensitive(o.caseSensitive);
    dialog->setFromCaret(o.fromCaret);
    dialog->setSelectionOnly(o.selectionOnly);
    dialog->setRegularExpression(o.regex);
    dialog->setCycle(o.cycle);
    // The word at the caret stays selected even when the dialog is cancelled.
    if (!editor.SelAvail()) editor.SelectWordAtCaret();
    // SelectWordAtCaret() may have found no word, so the selection is tested again. A selection
    // across several lines is not offered as search text; the last search text is used instead.
    const bool oneLine = editor.SelAvail() && editor.BlockBegin().Line == editor.BlockEnd().Line;
    dialog->setSearchText(oneLine ? editor.SelText() : o.searchText);
    dialog->setSearchHistory(o.searchHistory);
    // The cast holds because the same flag chose the dialog's type above.
    auto* replaceDialog = replace ? static_cast<ReplaceDialog*>(dialog.get()) : nullptr;
    if (replaceDialog) {
        replaceDialog->setReplaceText(o.replaceText);
        replaceDialog->setReplaceHistory(o.replaceHistory);
    }
    dialog->setWholeWords(o.wholeWords);
    // Options are copied back only after this point, so cancelling leaves the previous search
    // fully in place for the repeat commands.
    if (m_window.prompter().execDialog(*dialog) != QDialog::Accepted) return;

    o.backwards = dialog->searchBackwards();
    o.caseSensitive = dialog->caseSensitive();
    o.fromCaret = dialog->fromCaret();
    o.selectionOnly = dialog->selectionOnly();
    o.regex = dialog->regularExpression();
    o.wholeWords = dialog->wholeWords();
    o.cycle = dialog->cycle();
    o.searchText = dialog->searchText();
    o.searchHistory = dialog->searchHistory();
    if (replaceDialog) {
        o.replaceText = replaceDialog->replaceText();
        o.replaceHistory = replaceDialog->replaceHistory();
    }
    // Everything has been copied out, so the dialog is gone before the run shows a question, a
    // message or its progress.
    dialog.reset();
    // A search from the dialog covers its whole range unless it starts at the caret; every
    // later next or previous command goes on from the caret.
    o.fromCaretNow = o.fromCaret;
    run(replace, o.backwards);
    o.fromCaretNow = true;
}

void SearchController::repeat(bool replace, bool opposite)
{
    // Without an earlier search there is nothing to repeat, so the command opens the dialog
    // instead.
    if (m_options.searchText.isEmpty()) {
        showDialog(replace);
        return;
    }
    run(replace, opposite ? !m_options.backwards : m_options.backwards);
}

void SearchController::run(bool replace, bool backwards, bool wrapPass)
{
    // Only 0 means "searched and found nothing". A result of -1 ends the command with neither a
    // second pass nor a message from here.
    const int found = walk(replace, backwards);
    if (found == 0) {
        if (m_options.cycle && !wrapPass) {
            // Clearing the flag makes range() ignore the caret, so the second pass covers the
            // whole range. wrapPass stops it from starting a third, and the flag is set again so
            // that later commands go on from the caret.
            m_options.fromCaretNow = false;
            run(replace, backwards, true);
            m_options.fromCaretNow = true;
        } else {
            notFound(backwards);
        }
    }
    // The question dialog is kept through a pass and destroyed here, so the next run builds a
    // fresh one.
    m_confirm.reset();
}

void SearchController::notFound(bool backwards)
{
    m_window.prompter().message(settings::msg(kTextNotFound), QMessageBox::Information, QMessageBox::Ok);
    platform::TSynEdit& editor = m_window.editor();
    const auto [from, to] = editor.SelectionRange();
    // The selection collapses to the end the search was heading for: its start when going
    // backwards, its end when going forwards.
    const qint64 at = backwards ? from : to;
    editor.SelectRange(at, at);
}

int SearchController::walk(bool replace, bool backwards)
{
    platform::TSynEdit& editor = m_window.editor();
    // A read-only text is left alone without a message; -1 also keeps run() from wrapping.
    if (replace && editor.ReadOnly()) return -1;
    const CompiledMatcher compiled =
        compileMatcher(m_options.searchText, m_options.replaceText,
                       {m_options.regex, m_options.caseSensitive, m_options.wholeWords});
    if (!compiled.matcher) {
        m_window.prompter().message(
            settings::msg(settings::MsgBadRegex), QMessageBox::Critical, QMessageBox::Ok,
            settings::msg(settings::MsgRegexErrorAt).arg(compiled.error).arg(compiled.errorColumn));
        return -1;
    }
    EditorDocument document(editor);
    WalkOptions options;
    options.backwards = backwards;
    options.replace = options.prompt = replace;
    // Searching again from where a search stopped must not find the same empty match.
    if (!replace) options.skipEmptyAt = editor.CaretPos();
    Question question(*this);
    SearchWalk run(document, *compiled.matcher, range(backwards), options, &question);
    // One undo step for the whole run, also when it is cancelled half way.
    if (replace) editor.BeginUndoStep();
    const bool completed = drive(run, replace);
    if (replace) editor.EndUndoStep();
    // A run stopped before its first match neither wraps around nor says "not found".
    return !completed && run.count() == 0 ? -1 : run.count();
}

bool SearchController::drive(SearchWalk& walk, bool replace)
{
    platform::TSynEdit& editor = m_window.editor();
    const Clock::time_point start = Clock::now();
    m_asking = {};
    bool reloaded = false;
    const QMetaObject::Connection watch =
        connect(&editor, &platform::TSynEdit::documentReplaced, this, [&reloaded] { reloaded = true; });
    std::unique_ptr<QProgressDialog> progress;
    bool completed = true;
    // Each call walks for one slice and returns true once the walk is over.
    while (!walk.run(Clock::now() + m_pacing.slice)) {
        // Time spent on questions is taken off. After 3 s, of which 2.8 s went on answers, only
        // 0.2 s counts and no progress appears yet.
        if (!progress && Clock::now() - start - m_asking >= m_pacing.progressAfter) {
            progress = std::make_unique<QProgressDialog>(
                settings::msg(replace ? settings::MsgReplacing : settings::MsgSearching),
                settings::msg(kCancel), 0, 1000, &m_window.window());
            // Input to the main window is blocked, so the user cannot type into the text being
            // walked.
            progress->setWindowModality(Qt::WindowModal);
            // The delay has already been waited out above; without this the dialog would add its
            // own.
            progress->setMinimumDuration(0);
            progress->show();
        }
        if (!progress) continue;
        // The bar runs from 0 to 1000, so a progress of 0.25 shows as 250.
        progress->setValue(int(walk.progress() * 1000));
        QApplication::processEvents();
        // A reload while the window took events leaves nothing of the walked text.
        if (reloaded) {
            walk.abandon();
            completed = false;
            break;
        }
        if (progress->wasCanceled()) {
            walk.cancel();
            completed = false;
            break;
        }
    }
    // The connected lambda refers to a local variable, so it must be cut before returning. Both
    // breaks lead here too.
    disconnect(watch);
    return completed;
}

SearchRange SearchController::range(bool backwards) const
{
    platform::TSynEdit& editor = m_window.editor();
    // Without a selection this option has no effect, and the caret or the whole text decides. With
    // one, the caret is not consulted.
    if (m_options.selectionOnly && editor.SelAvail()) {
        const auto [from, to] = editor.SelectionRange();
        switch (editor.SelectionMode()) {
            case platform::smLine:
                // Line selection is widened to whole lines, even when its ends lie inside them.
                return {editor.LineStartPos(from), editor.LineEndPos(to), {}};
            case platform::smColumn: {
                const auto [left, right] = editor.ColumnBlockColumns();
                // A column block is no single stretch of text, so the range carries a function
                // giving the part of each line inside the block. The columns are captured by value
                // because the function outlives this call.
                return {from, to, [&editor, left, right](Pos lineStart, Pos) {
                            return editor.ColumnSpan(lineStart, left, right);
                        }};
            }
            case platform::smNormal:
                break;
        }
        return {from, to, {}};
    }
    if (!m_options.fromCaretNow) return {0, editor.TextLength(), {}};
    const Pos caret = editor.CaretPos();
    // In a text of length 100 with the caret at 40, a backward search covers 0 to 40 and a forward
    // one 40 to 100.
    return backwards ? SearchRange{0, caret, {}} : SearchRange{caret, editor.TextLength(), {}};
}

ReplaceAnswer SearchController::ask(Pos begin)
{
    // Equal texts skip each match without a question, so no dialog is built.
    if (m_options.searchText == m_options.replaceText) return ReplaceAnswer::Skip;
    const Clock::time_point asked = Clock::now();
    platform::TSynEdit& editor = m_window.editor();
    const QPoint at = editor.ScreenPointOf(begin);
    // Built at the first question and reused for the later ones of the same run.
    if (!m_confirm) {
        m_confirm = std::make_unique<ConfirmReplaceDialog>(&m_window.window());
        m_window.translator().translateDialog(*m_confirm);
    }
    using settings::msg;
    // The question names the search text as typed, so for a regular expression it shows the
    // pattern and not the text matched.
    m_confirm->setTexts(msg(kConfirmCaption),
                        msg(kQuestion).replace(QStringLiteral("%s"), m_options.searchText), msg(kYes),
                        msg(kNo), msg(kCancel), msg(kYesToAll));
    QWidget& window = m_window.window();
    // The window's rectangle is mapped to the screen to agree with the match's point. The last
    // value is one line height lower: a match at y 300 with lines of 18 gives 318.
    m_confirm->prepareShow(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), at.x(), at.y(),
                           at.y() + editor.LineHeight());
    const int answer = m_window.prompter().execDialog(*m_confirm);
    m_asking += Clock::now() - asked;
    switch (answer) {
        case ConfirmReplaceDialog::Yes:
            return ReplaceAnswer::Replace;
        case ConfirmReplaceDialog::No:
            return ReplaceAnswer::Skip;
        case ConfirmReplaceDialog::YesToAll:
            return ReplaceAnswer::ReplaceAll;
        // Any other way the dialog ends counts as Cancel, so nothing is replaced without a clear
        // answer.
        default:
            return ReplaceAnswer::Cancel;
    }
}

}  // namespace search
