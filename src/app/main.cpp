// Program entry: registration, the application title, the main window, the message loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/ApplicationIcon.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "platform/fs/ProgramFolder.h"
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
    // "/u" takes away what registration writes: no point writing it first.
    if (!app::parseCommandLine(arguments, false, [](const QString&) { return false; }).unregister)
        shell::registerDesktopEntry();
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication::setWindowIcon(app::applicationIcon(platform::programFolder()));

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
