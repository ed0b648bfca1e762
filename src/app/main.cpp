// Program entry: registration, the application title, the main window, the message loop.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "printing/PrinterWatch.h"
#include "shell/Registration.h"

namespace {

constexpr const char* kUsage =
    "Usage: norvane [FILE] [/n] [/p] [/c] [/q] [/u]\n"
    "  FILE  the document to open (the last existing one given)\n"
    "  /n    create FILE when it does not exist\n"
    "  /p    print the document and quit (when a printer is installed)\n"
    "  /c    paste the clipboard's text into the document\n"
    "  /q    quit once the command line has been carried out\n"
    "  /u    remove the program's file associations and quit\n";

// The program's icon, drawn rather than shipped: a page with a bold N.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal m = size / 16.0;
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), m));
        p.setBrush(QColor(0xf4, 0xf7, 0xfb));
        p.drawRoundedRect(QRectF(1.5 * m, 0.5 * m, 13 * m, 15 * m), 2 * m, 2 * m);
        QFont font(QStringLiteral("Sans"));
        font.setBold(true);
        font.setPixelSize(int(11 * m));
        p.setFont(font);
        p.setPen(QColor(0x1f, 0x4e, 0x79));
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("N"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = app::argumentsFromBytes(argc, argv);
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            std::printf("Norvane %s\n", NORVANE_VERSION);
            return 0;
        }
    }

    // The command line is ours alone: Qt would take its own options (-style, -platform,
    // -reverse, ...) out of it, so files of those names could never be opened. Qt sees
    // the program's name only; its settings come from the environment (QT_QPA_PLATFORM ...).
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QCoreApplication::setApplicationVersion(QStringLiteral(NORVANE_VERSION));
    shell::registerDesktopEntry();
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication::setWindowIcon(applicationIcon());

    int status = 0;
    {
        app::MainWindow window;
        // An end asked for during start-up takes effect before the window is ever shown, and
        // skips the closing sequence: no question, no settings written.
        if (window.start(arguments)) {
            window.show();
            status = application.exec();
        }
    }
    // Everything of ours is on disk by now. A printer query that has not answered is
    // abandoned: end at once rather than wait for CUPS, and without tearing down the print
    // support that query is still inside.
    if (printing::PrinterWatch::queryRunning()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
