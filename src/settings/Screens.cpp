/*
 * Collects the available areas of the screens Qt lists into a Desktop.
 */
#include "settings/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace settings {

Desktop currentDesktop()
{
    std::vector<QRect> areas;
    // Null when Qt has no screen.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(primary->availableGeometry());
    // The primary is skipped, being at the front already.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
    return Desktop(std::move(areas));
}

}  // namespace settings
