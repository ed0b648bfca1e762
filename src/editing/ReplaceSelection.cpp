/*
 * Replaces the selection unless the editor is read-only, then passes the position the editor
 * returns to applyCaretRule, which moves the caret there only while the pasteaftercaret setting is
 * on.
 */
#include "editing/ReplaceSelection.h"

#include "settings/Settings.h"

namespace editing {

void replaceSelectionWithCaretRule(platform::TSynEdit& editor, const QString& text)
{
    if (editor.ReadOnly()) return;
    applyCaretRule(editor, editor.ReplaceSelection(text));
}

void replaceSelectionWithCaretRule(platform::TSynEdit& editor, const QByteArray& bytes)
{
    if (editor.ReadOnly()) return;
    applyCaretRule(editor, editor.ReplaceSelectionBytes(bytes));
}

void applyCaretRule(platform::TSynEdit& editor, platform::BufferCoord begin)
{
    if (settings::current().pasteaftercaret) editor.SetCaretXY(begin);
}

}  // namespace editing
