#include "shell/TrayController.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "app/services/WindowServices.h"
#include "settings/Settings.h"

namespace shell {

TrayController::TrayController(app::WindowServices& window, QObject* parent) : Controller(window, parent)
{
    connect(&window.window(), &QWidget::windowTitleChanged, this, [this](const QString& caption) {
        if (m_tray) m_tray->setToolTip(caption);
    });
    window.window().installEventFilter(this);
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
        // No menu, and a double click means nothing of its own: a click restores.
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason why) {
                    if (why == QSystemTrayIcon::Trigger) restoreFromTray();
                });
    }
}

bool TrayController::hidesToTray() const
{
    if (!m_tray) return false;
    // show() claims success even where no tray exists, and a hidden window could then never
    // be reached again.
    return m_trayForTesting >= 0 ? m_trayForTesting == 1 : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayController::hideToTray()
{
    m_window.window().hide();
    m_tray->setToolTip(m_window.window().windowTitle());
    m_tray->show();
}

void TrayController::restoreFromTray()
{
    QWidget& window = m_window.window();
    window.showNormal();
    window.raise();
    window.activateWindow();
    if (m_tray) m_tray->hide();
}

bool TrayController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window.window() && event->type() == QEvent::WindowStateChange &&
        m_window.window().isMinimized() && hidesToTray())
        // Hiding inside the state change would fight the window manager's own minimizing.
        QTimer::singleShot(0, this, [this] {
            if (m_window.window().isMinimized()) hideToTray();
        });
    return false;
}

}  // namespace shell
