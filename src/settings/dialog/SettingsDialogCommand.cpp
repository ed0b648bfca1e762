// Options > Settings: the dialog filled from the window's present state, and on Apply every
// value put back, taken into the record, told to every controller and saved.
#include <QCheckBox>
#include <QDialog>

#include "app/StatusBar.h"
#include "app/services/Prompter.h"
#include "app/services/WindowServices.h"
#include "platform/editor/TSynEdit.h"
#include "settings/EditorSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsController.h"
#include "settings/dialog/SettingsDialog.h"
#include "shell/RecentFiles.h"

namespace settings {

// The window's own state the dialog shows besides the record: what the editor runs with,
// the status bar, the recent list's capacity.
Settings SettingsController::liveState() const
{
    Settings s = current();
    takeFromEditor(s, m_window.editor());
    s.statusbar = !m_window.statusBar().isHidden();  // isVisible() is false while the window is
    s.recent = m_window.recentFiles().capacity();
    s.acceptdrag = m_window.window().acceptDrops();
    return s;
}

void SettingsController::openSettingsDialog()
{
    SettingsDialog dlg(&m_window.window());
    m_window.translator().translateDialog(dlg);
    dlg.setValues(dialog::valuesFromRecord(liveState()));
    for (int box : {SettingsDialog::PrintColorsBox, SettingsDialog::PrintSyntaxBox,
                    SettingsDialog::PrintLineNumbersBox})
        dlg.checkBox(box)->setEnabled(m_window.hasPrinter());
    if (m_window.prompter().execDialog(dlg) != QDialog::Accepted) return;

    // The editor and the window from the dialog, options included; the editor's active
    // line follows activelinehighlight.
    Settings next = liveState();
    dialog::valuesToRecord(dlg.values(), next);
    platform::TSynEdit& editor = m_window.editor();
    m_window.statusBar().setVisible(next.statusbar);
    m_window.recentFiles().setCapacity(next.recent);
    applyToEditor(next, editor);
    // Only one of the window's drop target and the editor's own file dropping takes files.
    m_window.window().setAcceptDrops(!editor.HasOption(platform::eoDropFiles));

    // The record from what the window now runs with.
    Settings& s = current();
    s = next;
    takeFromEditor(s, editor);
    s.acceptdrag = m_window.window().acceptDrops();
    s.recent = m_window.recentFiles().capacity();
    s.statusbar = !m_window.statusBar().isHidden();

    m_window.applySettings();  // the check marks, the language, the tray icon
    m_window.saveSettings();
}

}  // namespace settings
