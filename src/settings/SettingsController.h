#pragma once
// The settings file and Options > Settings: read at start-up and applied to the window and
// the editor, written at closing and after each change, edited in the settings dialog.
#include <QRect>

#include "app/services/Controller.h"
#include "settings/SettingsFile.h"

namespace settings {

class SettingsController : public app::Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void bindCommands(app::Commands& commands) override;

    // Start-up: the file into the record and the lists, the window placed, the record
    // applied to the window and the editor. The window then tells every controller.
    void loadSettings();
    // The record (with the window's placement) and the lists into the file; a failure says
    // where and why.
    void saveSettings(const Lists& lists);
    // The lists as read; controllers update them before each save.
    const Lists& lists() const { return m_lists; }
    bool portable() const { return m_portable; }  // the settings file lies in the program folder

    QString settingsFolder() const;
    static QRect workArea();  // the primary screen without panels

    void openSettingsDialog();  // Options > Settings

private:
    void applyToWindow(const Settings& s);
    Settings liveState() const;

    app::Commands* m_commands = nullptr;
    Lists m_lists;
    bool m_portable = true;
};

}  // namespace settings
