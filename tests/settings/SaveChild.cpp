// Saves one complete set of settings again and again: settings_save_child PATH ID COUNT.
#include <QCoreApplication>
#include <cstdio>

#include "SaveSets.h"

// The exit code tells the caller how it went: 2 for a wrong number of arguments, 1 for the first
// save that failed, 0 when all went through.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int id = std::atoi(argv[2]), count = std::atoi(argv[3]);
    settings::Settings s;
    settings::Lists lists;
    // Filled once before the loop, so each round writes the same values.
    savesets::fill(id, s, lists);
    for (int i = 0; i < count; ++i) {
        QString error;
        if (!settings::saveSettingsFile(path, s, lists, true, &error)) {
            std::fprintf(stderr, "save %d failed: %s\n", i, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
