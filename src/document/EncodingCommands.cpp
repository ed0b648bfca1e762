// File > Encoding (reopen in another encoding) and Insert > Encoding identifier.
#include <QAction>
#include <QMenu>

#include "app/uMainFrm.h"
#include "document/codec/Encoding.h"
#include "platform/editor/TSynEdit.h"
#include "settings/Settings.h"

void TMain::MyOpenDifferCP(QObject* Sender)
{
    auto* action = qobject_cast<QAction*>(Sender);
    QMenu* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    if (!menu) return;
    const int position = int(menu->actions().indexOf(action));
    if (position < 0) return;
    // Unsaved changes are replaced by the file's content, without a question.
    MyOpenFile(MyFileName, position == 0 ? std::nullopt : std::optional<int>(position - 1), 1);
}

void TMain::N8Click(QObject*)
{
    const platform::BufferCoord remembered = Edit->SelAvail() ? Edit->BlockBegin() : Edit->CaretXY();
    Edit->SetSelText(document::codec::encodingName(curcp));
    if (settings::current().pasteaftercaret) Edit->SetCaretXY(remembered);
}
