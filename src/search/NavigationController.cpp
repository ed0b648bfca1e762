/*
 * Binds three commands that move the caret or the selection by position. Going to a line asks a
 * dialog and clamps the answer before moving. The two bracket commands share
 * partnerOfCaretBracket() and differ only in what they do with its result. Nothing is kept between
 * commands, so each reads the caret, text and highlighter afresh from the window.
 */
#include "search/NavigationController.h"

#include <climits>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "search/EditorDocument.h"
#include "search/GoToDialog.h"
#include "search/Navigation.h"
#include "syntax/Highlighter.h"

namespace search {

void NavigationController::bindCommands(app::Commands& commands)
{
    commands.bind(QStringLiteral("N31"), [this] { goTo(); });
    commands.bind(QStringLiteral("N141"), [this] { findMatchingBrace(); });
    commands.bind(QStringLiteral("N161"), [this] { selectToMatchingBrace(); });
}

void NavigationController::goTo()
{
    platform::TSynEdit& editor = m_window.editor();
    GoToDialog dialog(&m_window.window());
    m_window.translator().translateDialog(dialog);
    const int lines = editor.LinesCount();
    dialog.setMaxXY({lines, INT_MAX});
    const platform::BufferCoord caret = editor.CaretXY();
    dialog.setCaretXY({caret.Char, caret.Line});
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    const QPoint wanted = dialog.caretXY();
    // The line is settled first because the column's limit depends on that line's length. Line()
    // counts from 0, hence line - 1 below.
    const int line = clampGoToLine(wanted.y(), lines);
    const GoToTarget target =
        clampGoToColumn(line, wanted.x(), int(editor.Line(line - 1).size()),
                        editor.HasOption(platform::eoScrollPastEol), editor.MaxScrollWidth());
    editor.GoToPosition(editor.PosOf({target.column, target.line}), target.columnsPastEnd);
}

std::optional<Pos> NavigationController::partnerOfCaretBracket()
{
    platform::TSynEdit& editor = m_window.editor();
    EditorDocument document(editor);
    // Stays empty without a highlighter binding, and then every bracket counts.
    std::function<bool(Pos)> ignored;
    syntax::TSynCustomHighlighter* h = m_window.highlighter();
    if (h && h->binding()) {
        ignored = [h](Pos p) {
            const int style = h->binding()->styleAt(long(p));
            // A negative style is neither comment nor string, so such a bracket counts.
            return style >= 0 && (h->IsCommentStyle(style) || h->IsStringStyle(style));
        };
    }
    return matchingBracket(document, editor.CaretPos(), ignored);
}

void NavigationController::findMatchingBrace()
{
    // The caret lands just before the partner.
    if (const auto partner = partnerOfCaretBracket()) m_window.editor().GoToPosition(*partner);
}

void NavigationController::selectToMatchingBrace()
{
    // The caret stays; the selection reaches to just before the partner, so it always runs
    // from the opening bracket up to the closing one, that one excluded.
    platform::TSynEdit& editor = m_window.editor();
    // With "(" at 5 and ")" at 9, either starting point selects 5 to 9; only the end holding the
    // caret differs.
    if (const auto partner = partnerOfCaretBracket()) editor.SelectRange(*partner, editor.CaretPos());
}

}  // namespace search
