// Writes the norvane.desktop a package installs: desktop_entry OUT.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "shell/Registration.h"

// Creates or empties OUT and writes the entry as UTF-8, returning 2 for wrong usage and 1 for a
// failed write. The flush makes buffered write errors show before success is reported.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: desktop_entry OUT\n", stderr);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(shell::packagedDesktopEntry().toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "desktop_entry: %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
