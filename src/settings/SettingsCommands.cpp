// Reading and writing the settings file, and applying it to the window and the editor.
#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "app/StatusBar.h"
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "shell/RecentFiles.h"

QString TMain::MySettingsFolder() const
{
    return settings::settingsFolder(appath);
}

// The fixed rectangle stands in when Qt reports no screen, so the caller always gets a usable
// area.
QRect TMain::MyWorkArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The order matters: the file fills the record and the lists first, then the window is placed, and
// the editor and menus follow from the finished record.
void TMain::MyLoadSettings()
{
    settings::Settings& s = settings::current();
    const settings::Location where = settings::locateSettingsFile(appath);
    portable = where.portable;
    settings::Lists lists{gsSearchTextHistory, gsReplaceTextHistory, {}};
    settings::loadSettingsFile(where.path, s, lists, MyWorkArea());
    gsSearchTextHistory = lists.search;
    gsReplaceTextHistory = lists.replace;
    // The capacity comes before the entries, so a list longer than ten comes back whole.
    Recent->setCapacity(s.recent);
    // Goes from last to first, so the first entry of the list is added last.
    for (qsizetype i = lists.recent.size() - 1; i >= 0; --i) Recent->add(lists.recent[i]);

    move(s.wndpos.left, s.wndpos.top);
    resize(s.wndpos.width, s.wndpos.height);
    // Set after move and resize, so that the stored rectangle is the one the window returns to
    // when it is no longer maximized.
    if (s.wndpos.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    MyApplySettings(s);
}

void TMain::MyApplySettings(const settings::Settings& s)
{
    setAcceptDrops(s.acceptdrag);
    Status->setVisible(s.statusbar);
    if (s.synhighlight)
        MyApplySyn(0);
    else if (QAction* syntax = Item(QStringLiteral("N74")))
        syntax->setEnabled(false);
    // Repeated here because this function also has to work for a record changed after loading.
    Recent->setCapacity(s.recent);
    // The tray icon of hidetotray comes with the tray itself.
    settings::applyToEditor(s, *Edit);
    MySyncViewMenus();
    if (portable)
        if (QAction* associations = Item(QStringLiteral("N174"))) associations->setEnabled(false);
}

void TMain::MySaveSettings()
{
    settings::Settings& s = settings::current();
    const settings::Location where = settings::locateSettingsFile(appath);
    const Qt::WindowStates state = windowState();
    // In the other states the window's size is not the one to come back to, so the record keeps
    // its earlier numbers. The flag also goes to saveSettingsFile.
    const bool normal = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (normal) {
        // Width and height leave out the window frame while x and y include it, which is just how
        // resize and move take them when loading.
        s.wndpos.height = height();
        s.wndpos.left = x();
        s.wndpos.top = y();
        s.wndpos.width = width();
        s.wndpos.maximized = false;
    } else {
        // A minimized window is not maximized, whatever it returns to.
        s.wndpos.maximized = (state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized);
    }
    const settings::Lists lists{gsSearchTextHistory, gsReplaceTextHistory, Recent->files()};
    QString error;
    if (!settings::saveSettingsFile(where.path, s, lists, normal, &error))
        MyMessage(QStringLiteral("Unable to write to %1").arg(where.path), QMessageBox::Critical,
                  QMessageBox::Ok, error);
}

void TMain::MyListLanguages() {}
