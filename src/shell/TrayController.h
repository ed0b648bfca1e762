#pragma once
// The tray icon: it exists while "Minimize to tray" is on. Minimizing the window then hides
// it and shows the icon, whose tooltip is the window's caption; a click brings the window
// back and the icon goes. Where the desktop has no tray, minimizing never hides the window.
#include <memory>

#include "app/services/Controller.h"

class QSystemTrayIcon;

namespace shell {

class TrayController : public app::Controller {
    Q_OBJECT
public:
    explicit TrayController(app::WindowServices& window, QObject* parent = nullptr);
    ~TrayController() override;
    void bindCommands(app::Commands&) override {}
    void settingsApplied(const settings::Settings& s) override;

    QSystemTrayIcon* trayIcon() const { return m_tray.get(); }
    // Whether a minimized window goes to the tray; tests may claim a tray exists.
    bool hidesToTray() const;
    void setTrayAvailableForTesting(bool available) { m_trayForTesting = available; }

    void hideToTray();
    void restoreFromTray();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QSystemTrayIcon> m_tray;
    int m_trayForTesting = -1;
};

}  // namespace shell
