#include "app/WindowPrompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "document/FileDialog.h"
#include "settings/FontDialog.h"

namespace app {

WindowPrompter::WindowPrompter(QWidget& window) : m_window(window)
{
    document::keepDialogHistoryAway();
}

int WindowPrompter::message(const QString& text, int icon, int buttons, const QString& detail)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Before the window is shown (a message during start-up) the box stands on its own.
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Norvane"), shown,
                    QMessageBox::StandardButtons(buttons), m_window.isVisible() ? &m_window : nullptr);
    if (!detail.isEmpty()) box.setInformativeText(detail);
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
    return QFileDialog::getExistingDirectory(&m_window, caption, start);
}

int WindowPrompter::execDialog(QDialog& dialog)
{
    return dialog.exec();
}

}  // namespace app
