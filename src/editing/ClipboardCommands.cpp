// The editor's own operations behind Edit > Undo, Redo, Cut, Copy, Paste, Clear and
// Select all (and their context-menu twins).
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"

void TMain::N11Click(QObject*)
{
    if (!Edit->ReadOnly()) Edit->Undo();
}

void TMain::N12Click(QObject*)
{
    if (!Edit->ReadOnly()) Edit->Redo();
}

void TMain::N17Click(QObject*)
{
    if (!Edit->ReadOnly() && Edit->SelAvail()) Edit->cut();
}

void TMain::N15Click(QObject*)
{
    if (Edit->SelAvail()) Edit->copy();
}

void TMain::N16Click(QObject*)
{
    const platform::BufferCoord anchor = Edit->SelAvail() ? Edit->BlockBegin() : Edit->CaretXY();
    if (!Edit->CanPaste()) return;
    Edit->PasteFromClipboard();
    if (settings::current().pasteaftercaret) Edit->SetCaretXY(anchor);
}

void TMain::N59Click(QObject*)
{
    if (!Edit->ReadOnly()) Edit->SendScintilla(QsciScintillaBase::SCI_CLEAR);
}

void TMain::N14Click(QObject*)
{
    Edit->SelectAll();
}
