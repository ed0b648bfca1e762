/*
 * Runs the undo, clipboard and select-all commands against the editor, which is asked of the
 * window at each use. bind ties command ids to the handlers. Handlers that copy gather a text, for
 * a selection mostly through paddedSelectionText, and end in putOnClipboard, the one place that
 * fills the clipboard. It can record the selection mode beside the text, and paste reads that
 * record back. Cut, paste and swap leave both document and clipboard alone when the editor is
 * read-only.
 */
#include "editing/ClipboardActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/services/Commands.h"
#include "app/services/WindowServices.h"
#include "document/DocumentState.h"
#include "editing/InsertTexts.h"
#include "editing/ReplaceSelection.h"
#include "platform/editor/TSynEdit.h"

namespace editing {

using platform::TSynEdit;

void ClipboardActions::bind(app::Commands& commands)
{
    const std::pair<const char*, void (ClipboardActions::*)()> handlers[] = {
        {"N11", &ClipboardActions::undo},         {"N12", &ClipboardActions::redo},
        {"N17", &ClipboardActions::cut},          {"N15", &ClipboardActions::copy},
        {"N39", &ClipboardActions::copyAll},      {"N30", &ClipboardActions::copyAdd},
        {"N78", &ClipboardActions::copyFilePath}, {"N16", &ClipboardActions::paste},
        {"N56", &ClipboardActions::swap},         {"N59", &ClipboardActions::clear},
        {"N57", &ClipboardActions::clearAll},     {"N46", &ClipboardActions::clearClipboard},
        {"N14", &ClipboardActions::selectAll},
    };
    // Each lambda holds a pointer to this object, which therefore has to outlive the bindings.
    for (const auto& [id, handler] : handlers)
        commands.bind(QString::fromLatin1(id), [this, handler = handler] { (this->*handler)(); });
}

TSynEdit& ClipboardActions::editor() const
{
    return m_window.editor();
}

void ClipboardActions::putOnClipboard(const QString& text, bool withModeRecord) const
{
    auto* mime = new QMimeData;
    // Programs here expect LF between lines, whatever breaks the document has.
    mime->setText(withLineFeeds(text));
    // The mode is taken from the editor at this moment, so a caller has to come here before it
    // changes the selection.
    if (withModeRecord)
        mime->setData(QString::fromLatin1(kSelectionModeFormat),
                      QByteArray::number(int(editor().SelectionMode())));
    // The clipboard takes ownership of mime, so both formats are set before this call and nothing
    // here deletes it.
    QGuiApplication::clipboard()->setMimeData(mime);
}

QString ClipboardActions::paddedSelectionText() const
{
    TSynEdit& e = editor();
    if (e.SelectionMode() != platform::smColumn || !e.HasOption(platform::eoTrimTrailingSpaces))
        return e.SelText();
    // Trimming is off just for this one read. It is known to have been on, as the test above
    // returned otherwise, so setting it to true restores the user's state.
    e.SetOption(platform::eoTrimTrailingSpaces, false);
    const QString text = e.SelText();
    e.SetOption(platform::eoTrimTrailingSpaces, true);
    return text;
}

void ClipboardActions::undo()
{
    if (!editor().ReadOnly()) editor().Undo();
}

void ClipboardActions::redo()
{
    if (!editor().ReadOnly()) editor().Redo();
}

// Cut reads the rows as the option has them, so a column block is not padded while
// trailing spaces are trimmed; Copy always pads.
void ClipboardActions::cut()
{
    TSynEdit& e = editor();
    if (e.ReadOnly() || !e.SelAvail()) return;
    // Copying comes before the removal, since afterwards there is no selected text left to read.
    putOnClipboard(e.SelText(), true);
    e.ReplaceSelection(QString());
}

void ClipboardActions::copy()
{
    if (editor().SelAvail()) putOnClipboard(paddedSelectionText(), true);
}

void ClipboardActions::copyAll()
{
    putOnClipboard(editor().Lines().join(u'\n'), false);
}

void ClipboardActions::copyAdd()
{
    if (!editor().SelAvail()) return;
    const QString added = paddedSelectionText();
    // The old text is read before setMimeData replaces it. "ab" on the clipboard and "cd" selected
    // give "abcd", with no break put between them.
    putOnClipboard(QGuiApplication::clipboard()->text() + added, false);
}

void ClipboardActions::copyFilePath()
{
    putOnClipboard(m_window.document().fileName, false);
}

// Text copied here comes back in the selection mode it was copied in; text from other
// programs goes in in the editor's present mode.
void ClipboardActions::paste()
{
    TSynEdit& e = editor();
    if (e.ReadOnly()) return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) return;
    platform::TSynSelectionMode mode = e.SelectionMode();
    const QString format = QString::fromLatin1(kSelectionModeFormat);
    if (mime->hasFormat(format)) {
        // The record counts only if it parses as a number from smNormal to smColumn; otherwise the
        // editor's present mode stands.
        bool ok = false;
        const int recorded = mime->data(format).toInt(&ok);
        if (ok && recorded >= platform::smNormal && recorded <= platform::smColumn)
            mode = platform::TSynSelectionMode(recorded);
    }
    applyCaretRule(e, e.PasteText(mime->text(), mode));
}

void ClipboardActions::swap()
{
    TSynEdit& e = editor();
    if (e.ReadOnly() || !e.SelAvail()) return;
    // Both texts are fetched before either side is written: filling the clipboard would lose the
    // old text, and replacing the selection would lose the selected one.
    const QString selected = paddedSelectionText();
    const QString old = QGuiApplication::clipboard()->text();
    putOnClipboard(selected, false);
    replaceSelectionWithCaretRule(e, old);
}

void ClipboardActions::clear()
{
    editor().DeleteChar();
}

// Not undoable: the history goes with the text, and the empty document counts as unmodified.
void ClipboardActions::clearAll()
{
    if (!editor().ReadOnly()) editor().ClearAll();
}

void ClipboardActions::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void ClipboardActions::selectAll()
{
    editor().SelectAll();
}

}  // namespace editing
