#include "shell/TrayController.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

#include "app/services/WindowServices.h"
#include "settings/Settings.h"

namespace shell {

TrayController::TrayController(app::WindowServices& window, QObject* parent) : Controller(window, parent)
{
    connect(&window.window(), &QWidget::windowTitleChanged, this, [this](const QString& caption) {
        if (m_tray) m_tray->setToolTip(caption);
    });
}

TrayController::~TrayController() = default;

void TrayController::settingsApplied(const settings::Settings& s)
{
    if (!s.hidetotray) {
        m_tray.reset();
    } else if (!m_tray) {
        const QWidget& window = m_window.window();
        QIcon icon = window.windowIcon();
        if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        m_tray = std::make_unique<QSystemTrayIcon>(icon);
        m_tray->setToolTip(window.windowTitle());
        m_tray->show();
    }
}

}  // namespace shell
