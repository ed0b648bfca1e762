#pragma once
// The tray icon: it exists while "Minimize to tray" is on, and its tooltip is the window's
// caption.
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

private:
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

}  // namespace shell
