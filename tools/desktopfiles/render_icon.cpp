// Renders the program's SVG icon into the PNG sizes of the hicolor theme:
// render_icon SVG OUTDIR SIZE... writes OUTDIR/SIZExSIZE/apps/norvane.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads the SVG once and paints it onto a transparent square image for each SIZE in turn, stopping
// at the first failure. PNGs written before that stay in place.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: render_icon SVG OUTDIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a valid SVG file\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        // Both %2 marks take the size, so 48 gives OUTDIR/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // Text that is not a number converts to 0 and ends here, before a folder is made.
        if (size <= 0 || !QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/norvane.png"))) {
            std::fprintf(stderr, "render_icon: cannot write %s/norvane.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
