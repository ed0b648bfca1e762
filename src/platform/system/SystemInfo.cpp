/*
 * Reads the host name, the user's name and the colour of one screen pixel, each afresh on every
 * call and with no state kept in between.
 */
#include "platform/system/SystemInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSysInfo>

namespace platform {

namespace {
constexpr int kNameLimit = 255;  // what a name buffer of the system holds
}

QString computerName()
{
    return QSysInfo::machineHostName().left(kNameLimit);
}

QString userName()
{
    // The effective user id decides the name; the USER variable is read only when that id has no
    // account entry.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name).left(kNameLimit);
    return qEnvironmentVariable("USER").left(kNameLimit);
}

std::optional<unsigned> colourUnderMouse()
{
    // Wayland gives no program the screen's pixels.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return std::nullopt;
    const QPoint at = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) return std::nullopt;
    // The pointer position is global, the grab counts from the screen's corner: 2000 on a screen
    // that starts at 1920 becomes 80.
    const QPoint local = at - screen->geometry().topLeft();
    const QPixmap pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (pixel.isNull()) return std::nullopt;
    const QImage image = pixel.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1) return std::nullopt;
    // The mask drops the alpha byte: 0xFF336699 becomes 0x336699.
    return unsigned(image.pixel(0, 0) & 0xFFFFFFu);
}

}  // namespace platform
