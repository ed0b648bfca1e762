// Edit > Block > Indent and Unindent: the Tab and Shift+Tab keys.
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"

void TMain::N86Click(QObject*)
{
    if (Edit->SelAvail())
        Edit->BlockIndent();
    else
        Edit->TabKey();
}

void TMain::N87Click(QObject*)
{
    if (Edit->SelAvail())
        Edit->BlockUnindent();
    else
        Edit->ShiftTabKey();
}
