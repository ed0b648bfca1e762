// Options > Settings: the dialog filled from the window's present state, and on Apply every
// value put back, taken into the settings record and saved.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QStyle>
#include <QSystemTrayIcon>

#include "app/StatusBar.h"
#include "app/uMainFrm.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/Settings.h"
#include "settings/dialog/uSettingsDlg.h"
#include "shell/RecentFiles.h"

namespace {

// The window's own state the dialog shows besides the record: what the editor runs with,
// the status bar, the recent list's capacity.
settings::Settings liveState(const TMain& main)
{
    settings::Settings s = settings::current();
    settings::takeFromEditor(s, *main.Edit);
    s.statusbar = !main.Status->isHidden();  // isVisible() is false while the window is
    s.recent = main.Recent->capacity();
    s.acceptdrag = main.acceptDrops();
    return s;
}

void createTrayIcon(TMain& main)
{
    QIcon icon = main.windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    main.jvtic = new QSystemTrayIcon(icon, &main);
    main.jvtic->setToolTip(main.windowTitle());
    main.jvtic->show();
}

}  // namespace

void TMain::N32Click(QObject*)
{
    TSettingsDlg dlg(this);
    // Translated here from the language file's section SettingsDlg once languages exist.
    dlg.SetValues(settings::dialog::valuesFromRecord(liveState(*this)));
    for (int n : {16, 17, 18}) dlg.Check(n)->setEnabled(MyHasPrinter());
    const bool ok = SettingsDlgHook ? SettingsDlgHook(dlg) : dlg.exec() == QDialog::Accepted;
    if (!ok) return;

    // The editor and the window from the dialog, options included; the editor's active
    // line follows activelinehighlight.
    settings::Settings next = liveState(*this);
    settings::dialog::valuesToRecord(dlg.GetValues(), next);
    Status->setVisible(next.statusbar);
    Recent->setCapacity(next.recent);
    settings::applyToEditor(next, *Edit);
    // Only one of the window's drop target and the editor's own file dropping takes files.
    setAcceptDrops(!Edit->HasOption(platform::eoDropFiles));

    // The record from what the window now runs with; Column and the check marks follow.
    settings::Settings& s = settings::current();
    s = next;
    settings::takeFromEditor(s, *Edit);
    s.acceptdrag = acceptDrops();
    s.recent = Recent->capacity();
    s.statusbar = !Status->isHidden();
    MySyncViewMenus();

    MySynAfterSettings();

    if (!s.hidetotray && jvtic) {
        delete jvtic;
        jvtic = nullptr;
    } else if (s.hidetotray && !jvtic) {
        createTrayIcon(*this);
    }

    MySaveSettings();
}
