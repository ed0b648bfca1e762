/*
 * Tries each SVG location in turn and draws the first valid one at eight sizes; a missing or
 * unreadable file moves on to the next.
 */
#include "app/ApplicationIcon.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace app {

QIcon applicationIcon(const QString& programFolder)
{
    for (const char* place : {"norvane.svg", "../icons/hicolor/scalable/apps/norvane.svg"}) {
        // No separator is inserted, so programFolder must end in a slash.
        const QString path = programFolder + QLatin1String(place);
        if (!QFileInfo::exists(path)) continue;
        QSvgRenderer svg(path);
        if (!svg.isValid()) continue;
        QIcon icon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QPixmap pixmap(size, size);
            // A new QPixmap holds undefined pixels, which would show through wherever the drawing
            // is transparent.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter);
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
    return QIcon::fromTheme(QStringLiteral("norvane"));
}

}  // namespace app
