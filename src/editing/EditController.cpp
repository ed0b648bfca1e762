#include "editing/EditController.h"

#include "app/services/Commands.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"

namespace editing {

void EditController::bindCommands(app::Commands& commands)
{
    commands.bind("N11", [this] { undo(); });
    commands.bind("N12", [this] { redo(); });
    commands.bind("N17", [this] { cut(); });
    commands.bind("N15", [this] { copy(); });
    commands.bind("N16", [this] { paste(); });
    commands.bind("N59", [this] { clear(); });
    commands.bind("N14", [this] { selectAll(); });
    commands.bind("N86", [this] { indent(); });
    commands.bind("N87", [this] { unindent(); });
}

void EditController::undo()
{
    if (!m_window.editor().ReadOnly()) m_window.editor().Undo();
}

void EditController::redo()
{
    if (!m_window.editor().ReadOnly()) m_window.editor().Redo();
}

void EditController::cut()
{
    platform::TSynEdit& editor = m_window.editor();
    if (!editor.ReadOnly() && editor.SelAvail()) editor.cut();
}

void EditController::copy()
{
    if (m_window.editor().SelAvail()) m_window.editor().copy();
}

void EditController::paste()
{
    platform::TSynEdit& editor = m_window.editor();
    const platform::BufferCoord anchor = editor.SelAvail() ? editor.BlockBegin() : editor.CaretXY();
    if (!editor.CanPaste()) return;
    editor.PasteFromClipboard();
    if (settings::current().pasteaftercaret) editor.SetCaretXY(anchor);
}

void EditController::clear()
{
    if (!m_window.editor().ReadOnly()) m_window.editor().DeleteChar();
}

void EditController::selectAll()
{
    m_window.editor().SelectAll();
}

void EditController::indent()
{
    platform::TSynEdit& editor = m_window.editor();
    if (editor.SelAvail())
        editor.BlockIndent();
    else
        editor.TabKey();
}

void EditController::unindent()
{
    platform::TSynEdit& editor = m_window.editor();
    if (editor.SelAvail())
        editor.BlockUnindent();
    else
        editor.ShiftTabKey();
}

}  // namespace editing
