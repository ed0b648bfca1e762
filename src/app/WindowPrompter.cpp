/*
 * Shows real Qt dialogs for the requests that controllers make through Prompter. Message boxes and
 * the program's own dialogs are run here, after their standard buttons have been given translated
 * captions; file and font requests are passed on to the document and settings code. Each call
 * blocks until the user has answered.
 */
#include "app/WindowPrompter.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "document/FileDialog.h"
#include "settings/FontDialog.h"
#include "settings/MessageTable.h"

namespace app {
namespace {

// Standard buttons speak the interface language: Qt's own words would stay English.
void nameStandardButtons(const std::function<QAbstractButton*(int)>& button)
{
    using namespace settings;
    // QMessageBox and QDialogButtonBox use the same values for these buttons, so one list serves
    // both callers.
    const std::pair<int, int> names[] = {{QMessageBox::Ok, MsgOk},
                                         {QMessageBox::Yes, MsgYes},
                                         {QMessageBox::No, MsgNo},
                                         {QMessageBox::Cancel, MsgCancel}};
    // The lookup returns null for a button the dialog does not have, and that entry is skipped.
    for (const auto& [which, key] : names)
        if (QAbstractButton* b = button(which)) b->setText(msg(key));
}

}  // namespace

WindowPrompter::WindowPrompter(QWidget& window) : m_window(window)
{
    document::keepDialogHistoryAway();
}

int WindowPrompter::message(const QString& text, int icon, int buttons, const QString& detail)
{
    QString shown = text;
    // Turns Windows line ends into the plain newline that Qt text uses.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Before the window is shown (a message during start-up) the box stands on its own.
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Norvane"), shown,
                    QMessageBox::StandardButtons(buttons), m_window.isVisible() ? &m_window : nullptr);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    // The buttons exist once the box is constructed with its flags, so they can be renamed only
    // from here on.
    nameStandardButtons([&box](int which) { return box.button(QMessageBox::StandardButton(which)); });
    return box.exec();
}

std::optional<FileChoice> WindowPrompter::chooseFile(const FileDialogRequest& request)
{
    return document::runFileDialog(&m_window, request);
}

std::optional<platform::TFont> WindowPrompter::chooseFont(const platform::TFont& current, bool printers)
{
    return settings::chooseFixedFont(&m_window, current, printers);
}

QString WindowPrompter::chooseFolder(const QString& caption, const QString& start)
{
    // Qt returns an empty string on cancel, which is what Prompter promises.
    return QFileDialog::getExistingDirectory(&m_window, caption, start);
}

int WindowPrompter::execDialog(QDialog& dialog)
{
    // The search is recursive, so button boxes nested in child widgets are renamed too. A button
    // added after this point keeps Qt's caption.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        nameStandardButtons(
            [buttons](int which) { return buttons->button(QDialogButtonBox::StandardButton(which)); });
    return dialog.exec();
}

}  // namespace app
