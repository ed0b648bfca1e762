/*
 * Carries the settings between the file, the program-wide record, and the window with its editor.
 * Loading reads the file into the record and m_lists, places the window and then applies the
 * record; saving takes the placement back from the window before it writes. bindCommands has to
 * come before loadSettings, or the menu item that a portable set-up disables is not reached.
 */
#include "settings/SettingsController.h"

#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "app/StatusBar.h"
#include "app/services/Commands.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/MessageTable.h"
#include "settings/Screens.h"
#include "settings/Settings.h"
#include "shell/RecentFiles.h"

namespace settings {

void SettingsController::bindCommands(app::Commands& commands)
{
    // Only the address is kept, so the commands object must still exist when settings are applied.
    m_commands = &commands;
    commands.bind("N32", [this] { openSettingsDialog(); });
}

QString SettingsController::settingsFolder() const
{
    return settings::settingsFolder(m_window.programFolder());
}

QRect SettingsController::workArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void SettingsController::loadSettings()
{
    Settings& s = current();
    const Location where = locateSettingsFile(m_window.programFolder());
    m_portable = where.portable;
    loadSettingsFile(where.path, s, m_lists, currentDesktop());
    // The capacity comes before the entries, so a list longer than ten comes back whole.
    shell::RecentFiles& recent = m_window.recentFiles();
    recent.setCapacity(s.recent);
    // Goes from last to first, so the first entry of the list is added last.
    for (qsizetype i = m_lists.recent.size() - 1; i >= 0; --i) recent.add(m_lists.recent[i]);

    QWidget& window = m_window.window();
    window.move(s.wndpos.left, s.wndpos.top);
    window.resize(s.wndpos.width, s.wndpos.height);
    // Comes after move and resize, so that leaving the maximized state returns to the stored
    // rectangle.
    if (s.wndpos.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    applyToWindow(s);
}

void SettingsController::applyToWindow(const Settings& s)
{
    m_window.window().setAcceptDrops(s.acceptdrag);
    m_window.statusBar().setVisible(s.statusbar);
    m_window.recentFiles().setCapacity(s.recent);
    applyToEditor(s, m_window.editor());
    // m_commands is null until bindCommands has run.
    if (m_portable && m_commands)
        if (QAction* associations = m_commands->item("N174")) associations->setEnabled(false);
}

void SettingsController::saveSettings(const Lists& lists)
{
    Settings& s = current();
    const Location where = locateSettingsFile(m_window.programFolder());
    const QWidget& window = m_window.window();
    const Qt::WindowStates state = window.windowState();
    // Only a normal window updates the stored rectangle; in the other states the record keeps its
    // earlier numbers.
    const bool normal = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (normal) {
        s.wndpos.height = window.height();
        s.wndpos.left = window.x();
        s.wndpos.top = window.y();
        s.wndpos.width = window.width();
        s.wndpos.maximized = false;
    } else {
        // A minimized window is not maximized, whatever it returns to.
        s.wndpos.maximized = (state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized);
    }
    // Kept before writing, so lists() gives the new lists even when the save fails.
    m_lists = lists;
    QString error;
    if (!saveSettingsFile(where.path, s, lists, normal, &error))
        m_window.prompter().message(msg(MsgUnableToWrite).arg(where.path), QMessageBox::Critical,
                                    QMessageBox::Ok, error);
}

}  // namespace settings
