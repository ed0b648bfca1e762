// Program entry: registration, the application title, the main window, the message loop.
#include "app/uMainFrm.h"
#include "shell/Registration.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Norvane %s\n", NORVANE_VERSION);
            return 0;
        }
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(NORVANE_VERSION));
    shell::MyRegisterFileClass();
    QCoreApplication::setApplicationName(QStringLiteral("Norvane"));

    TMain window;
    window.FormCreate();
    // An end asked for during start-up takes effect before the window is ever shown, and
    // skips the closing sequence: no question, no settings written.
    if (window.EndRequested()) return 0;
    window.show();
    return application.exec();
}
