/*
 * Changes the case, indentation, quoting and repetition of text in the editor. Handlers read the
 * selection or the word at the caret as UTF-8 bytes, compute new bytes and write them back. Those
 * that keep the selection or caret in place group their edits into an undo step and set the
 * selection themselves; duplicate, enclose, quote and dequote end in
 * replaceSelectionWithCaretRule. Editor coordinates count lines and characters from 1, while
 * Line() and string indexes count from 0, hence the many steps of one.
 */
#include "editing/TextCommands.h"

#include <QLineEdit>

#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "editing/BlockIndent.h"
#include "editing/EncloseDialog.h"
#include "editing/Quoting.h"
#include "editing/ReplaceSelection.h"
#include "platform/editor/TSynEdit.h"
#include "syntax/Highlighter.h"

namespace editing {

using platform::BufferCoord;
using platform::SelectionState;
using platform::TextSpan;

void TextCommands::bind(app::Commands& commands)
{
    // The five ids share one handler; the position passed to it, not the id, decides the
    // conversion.
    for (const char* id : {"N60", "N68", "N70", "N69", "N76"})
        commands.bindByPosition(QString::fromLatin1(id), [this](int position) { changeCase(position); });
    commands.bind(QStringLiteral("N86"), [this] { indent(); });
    commands.bind(QStringLiteral("N87"), [this] { unindent(); });
    commands.bind(QStringLiteral("N37"), [this] { duplicateSelection(); });
    commands.bind(QStringLiteral("N90"), [this] { encloseSelection(); });
    commands.bind(QStringLiteral("N71"), [this] { quoteSelection(); });
    commands.bind(QStringLiteral("N72"), [this] { dequoteSelection(); });
}

platform::TSynEdit& TextCommands::editor() const
{
    return m_window.editor();
}

void TextCommands::changeCase(int position)
{
    // titleCase and sentenceCase have no read-only check of their own and rely on this one.
    if (editor().ReadOnly()) return;
    switch (position) {
        case 0:
        case 1:
        case 2: {
            const CaseChange change = position == 0   ? CaseChange::Upper
                                      : position == 1 ? CaseChange::Lower
                                                      : CaseChange::Invert;
            if (editor().SelAvail())
                convertSelection(change);
            else
                convertAtCaret(change);
            break;
        }
        case 3:
            titleCase();
            break;
        case 4:
            sentenceCase();
            break;
        default:
            break;
    }
}

// The block stays selected and the caret where it was; undoing puts both back as well.
void TextCommands::convertSelection(CaseChange change)
{
    platform::TSynEdit& e = editor();
    const SelectionState before = e.Selection();
    // All spans are converted before the first write, because the views point at the editor's own
    // text. Case changes keep the UTF-16 length, so the collected spans and the saved selection
    // still fit after each replacement.
    std::vector<std::pair<TextSpan, QByteArray>> changes;
    for (const TextSpan& span : e.SelectedSpans()) {
        const std::string_view old = e.RangeView(span);
        QByteArray converted = editing::changeCase(QByteArrayView(old), change);
        if (QByteArrayView(converted) != QByteArrayView(old))
            changes.emplace_back(span, std::move(converted));
    }
    if (changes.empty()) return;  // nothing to change leaves the document unmodified
    e.BeginUndoStep();
    e.RestoreOnUndo(before);
    for (const auto& [span, bytes] : changes) e.ReplaceRangeBytes(span, bytes);
    e.EndUndoStep();
    e.SetSelection(before);
}

// One character at a time, so that repeating the command walks along the line; at the end
// of a line the caret moves on to the next one.
void TextCommands::convertAtCaret(CaseChange change)
{
    platform::TSynEdit& e = editor();
    const BufferCoord caret = e.CaretXY();
    const QString line = e.Line(caret.Line - 1);
    const int at = caret.Char - 1;
    // In the virtual space behind a line's end there is no character to convert either. On the
    // last line the caret stays put.
    if (at >= line.size() || e.Selection().caretVirtual > 0) {
        if (caret.Line < e.LinesCount()) e.SetCaretXY({1, caret.Line + 1});
        return;
    }
    // A character outside the basic plane takes two UTF-16 units and has to be converted whole:
    // with the caret at 3 the span runs from 3 to 5.
    const int units =
        line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate() ? 2 : 1;
    const TextSpan span{caret, {caret.Char + units, caret.Line}};
    const std::string_view old = e.RangeView(span);
    const QByteArray converted = editing::changeCase(QByteArrayView(old), change);
    if (QByteArrayView(converted) != QByteArrayView(old)) {
        e.BeginUndoStep();
        e.RestoreOnUndo(e.Selection());
        e.ReplaceRangeBytes(span, converted);
        e.EndUndoStep();
    }
    // The caret moves on even when nothing changed, so digits and signs do not stop the walk.
    e.SetCaretXY(span.end);
}

// The language's lexer is asked about each of the 128 ASCII characters, and a language flag covers
// the rest. Without a highlighter the plain-text rule applies.
WordCharacters TextCommands::wordCharacters() const
{
    const syntax::TSynCustomHighlighter* h = m_window.highlighter();
    if (!h) return WordCharacters::plainText();
    std::bitset<128> ascii;
    for (unsigned c = 0; c < 128; ++c) ascii[c] = h->lexer().isIdentChar(static_cast<unsigned char>(c));
    return WordCharacters::identifiers(ascii, h->language().unicodeIdentifiers);
}

// Works on the word at or before the caret, never on the selection; afterwards nothing is
// selected and the caret is where it was.
void TextCommands::titleCase()
{
    platform::TSynEdit& e = editor();
    const SelectionState before = e.Selection();
    const BufferCoord caret = before.caret;
    const auto word = titleCaseWord([&e](int line) { return e.Line(line); }, caret.Line - 1,
                                    caret.Char - 1 + before.caretVirtual, wordCharacters());
    if (word) {
        const TextSpan span{{word->begin + 1, word->line + 1}, {word->end + 1, word->line + 1}};
        const std::string_view old = e.RangeView(span);
        const QByteArray changed = capitalised(QByteArrayView(old));
        if (QByteArrayView(changed) != QByteArrayView(old)) {
            e.BeginUndoStep();
            e.ReplaceRangeBytes(span, changed);
            e.EndUndoStep();
        }
    }
    e.SetSelection({caret, caret, before.caretVirtual, before.caretVirtual, false});
}

void TextCommands::sentenceCase()
{
    platform::TSynEdit& e = editor();
    if (!e.SelAvail()) return;
    e.ReplaceSelectionBytes(capitalised(QByteArrayView(e.SelectedBytes())));
}

void TextCommands::indent()
{
    platform::TSynEdit& e = editor();
    if (e.ReadOnly()) return;
    if (e.SelAvail())
        shiftBlock(true);
    else
        e.TabKey();
}

void TextCommands::unindent()
{
    platform::TSynEdit& e = editor();
    if (e.ReadOnly()) return;
    if (e.SelAvail())
        shiftBlock(false);
    else
        e.ShiftTabKey();
}

// Indents or unindents the block's lines at their start, or in a column block at the block's
// left edge (a line ending before that edge has nothing there to move). The selection moves
// with the text and keeps its mode; one undo step, which restores the selection too.
void TextCommands::shiftBlock(bool indent)
{
    platform::TSynEdit& e = editor();
    const SelectionState before = e.Selection();
    std::vector<BufferCoord> starts;  // where each line's change happens
    const bool column = e.SelectionMode() == platform::smColumn;
    if (column) {
        // A row counts only if a character stands at the left edge: with the edge at 6, a line of
        // 5 characters is left out.
        for (const TextSpan& row : e.SelectedSpans())
            if (row.begin.Char <= e.Line(row.begin.Line - 1).size()) starts.push_back(row.begin);
    } else {
        const LineRange lines = blockLines(e.BlockBegin().Line, e.BlockEnd().Line, e.BlockEnd().Char);
        for (int line = lines.first; line <= lines.last; ++line) starts.push_back({1, line});
    }
    const QString unit = indentUnit(e.HasOption(platform::eoTabsToSpaces), e.TabWidth());
    // The selection is worked out on this copy while the lines change, and before stays as it was
    // for undo.
    SelectionState after = before;
    e.BeginUndoStep();
    e.RestoreOnUndo(before);
    // There is at most one start per line, and no edit adds or removes a line, so the remaining
    // starts stay valid.
    for (const BufferCoord& start : starts) {
        int width = int(unit.size());
        if (indent) {
            e.ReplaceRange({start, start}, unit);
        } else {
            width = unindentWidth(QStringView(e.Line(start.Line - 1)).mid(start.Char - 1), e.TabWidth());
            // Nothing to remove here, so the text and any selection end on this line stay as they
            // are.
            if (width == 0) continue;
            e.ReplaceRange({start, {start.Char + width, start.Line}}, QString());
        }
        // A selection end at a line's very start keeps the whole line selected; a column
        // block moves with its text.
        for (BufferCoord* end : {&after.anchor, &after.caret}) {
            if (end->Line != start.Line || end->Char < start.Char || (end->Char == start.Char && !column))
                continue;
            // With width 4 and start 1, an end at 3 goes to 7 when indenting. Unindenting would
            // give -1, so it stops at the start, 1.
            end->Char = indent ? end->Char + width : std::max(start.Char, end->Char - width);
        }
    }
    e.EndUndoStep();
    e.SetSelection(after);
}

void TextCommands::duplicateSelection()
{
    platform::TSynEdit& e = editor();
    if (!e.SelAvail()) return;
    const QByteArray text = e.SelectedBytes();
    // The doubled text replaces the selection, so "ab" becomes "abab". The read-only check is left
    // to the called function, as it is for quoting and dequoting.
    replaceSelectionWithCaretRule(e, text + text);
}

void TextCommands::encloseSelection()
{
    platform::TSynEdit& e = editor();
    // Checked before the dialog opens, so nobody is asked for texts that could not be inserted.
    if (!e.SelAvail() || e.ReadOnly()) return;
    EncloseDialog dialog(&m_window.window());
    m_window.translator().translateDialog(dialog);
    if (m_window.prompter().execDialog(dialog) != QDialog::Accepted) return;
    // The typed texts are turned into UTF-8 to join the selection's own bytes, which go in without
    // a detour through QString.
    replaceSelectionWithCaretRule(
        e, dialog.beforeEdit().text().toUtf8() + e.SelectedBytes() + dialog.afterEdit().text().toUtf8());
}

void TextCommands::quoteSelection()
{
    platform::TSynEdit& e = editor();
    // Working on bytes keeps those that are no valid UTF-8 as they are; a conversion to QString
    // would replace them.
    if (e.SelAvail()) replaceSelectionWithCaretRule(e, quoted(QByteArrayView(e.SelectedBytes())));
}

void TextCommands::dequoteSelection()
{
    platform::TSynEdit& e = editor();
    if (e.SelAvail()) replaceSelectionWithCaretRule(e, dequoted(QByteArrayView(e.SelectedBytes())));
}

}  // namespace editing
