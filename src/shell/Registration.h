#pragma once
// The program's place on the desktop: its desktop entry, the MIME types it can open, and
// giving every type back ("/u").
#include <QString>

namespace shell {

struct DesktopPlaces {
    QString dataHome;    // $XDG_DATA_HOME (desktop entry, MIME package)
    QString configHome;  // $XDG_CONFIG_HOME (mimeapps.list, our backups)
    static DesktopPlaces forCurrentUser();
};

// Writes norvane.desktop for `program` and our MIME package, unless the program runs in
// portable mode. Runs at every start before any window exists and reports nothing.
void registerDesktopEntry(const QString& program, const QString& programFolder, const DesktopPlaces& places);
void registerDesktopEntry();

// The norvane.desktop a package installs for everyone: the program found on PATH, and only
// the text types the shared MIME database has registered (the entry written for the user
// adds the types of our own MIME package).
QString packagedDesktopEntry();

// Gives back every file type we own; true when all files could be written.
bool removeAllFileAssociations(const DesktopPlaces& places, QString* error = nullptr);

// The association extensions as a list, ".ace" ... ".xslt".
QStringList associationExtensions();

}  // namespace shell
