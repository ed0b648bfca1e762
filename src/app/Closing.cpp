// Closing the window: the save-changes question, then the settings are written.
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>

#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/MessageTable.h"

void TMain::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMain::FormCloseQuery(bool& CanClose)
{
    if (!Edit->Modified()) {
        CanClose = true;
        return;
    }
    const int answer = MyMessage(settings::msg(settings::MsgSaveChanges), QMessageBox::Question,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        if (QFileInfo(MyFileName).isFile())
            MySave(MyFileName, curcp, 1);
        else if (!MySaveAs()) {
            CanClose = false;
            return;
        }
        // A save that failed or was declined keeps the window, or the changes would be lost.
        CanClose = !Edit->Modified();
        return;
    }
    CanClose = answer == QMessageBox::No;
}

void TMain::FormClose()
{
    MySaveSettings();
}

void TMain::N2Click(QObject*)
{
    close();
}
