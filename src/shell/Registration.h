#pragma once
// The program's place on the desktop: its desktop entry, the MIME types it can open, and
// giving every type back ("/u").
#include <QString>
#include <QStringList>

namespace shell {

struct DesktopPlaces {
    QString dataHome;        // $XDG_DATA_HOME (desktop entry, MIME package)
    QString configHome;      // $XDG_CONFIG_HOME (mimeapps.list, our backups)
    QStringList dataDirs;    // $XDG_DATA_DIRS, where the desktop finds shared entries
    QStringList searchPath;  // $PATH, where it finds a program an entry names bare
    static DesktopPlaces forCurrentUser();
};

// Unless the program runs in portable mode: writes our MIME package, and norvane.desktop for
// `program` when no shared entry starts it already (as for a package); where one does, a
// per-user entry would hide it and outlive the package, so one that an earlier start wrote
// is taken away instead. Runs at every start before any window exists and reports nothing.
void registerDesktopEntry(const QString& program, const QString& programFolder, const DesktopPlaces& places);
void registerDesktopEntry();

// The norvane.desktop a package installs for everyone: the program found on PATH, and only
// the text types the shared MIME database has registered (the types of our own per-user MIME
// package are sub-classes of text/plain, which it lists).
QString packagedDesktopEntry();

// Gives back every file type we own, and takes away the desktop entry and MIME package that
// earlier starts wrote for the user (an entry written by hand stays); true when all files
// could be written.
bool removeAllFileAssociations(const DesktopPlaces& places, QString* error = nullptr);

// The association extensions as a list, ".ace" ... ".xslt".
QStringList associationExtensions();

}  // namespace shell
