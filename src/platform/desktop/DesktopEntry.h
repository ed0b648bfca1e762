#pragma once
// Desktop entries (freedesktop Desktop Entry Specification): the file the desktop reads to
// start the program for a file type.
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform::desktop {

// One argument of an Exec= value: quoted only when it holds a reserved character (so a plain
// program path stays readable to tools that take the first word as it stands), `"` `` ` ``
// `$` `\` escaped inside quotes, `%` doubled, then the key file's own string escapes.
QString execArgument(const QString& argument);

struct DesktopEntry {
    QString program;        // full path of the executable
    QStringList mimeTypes;  // the MimeType= list
    QString name = QStringLiteral("Norvane");
    QString printSwitch = QStringLiteral("/p");
};

// The whole text of norvane.desktop: open with "%f" (one file a process), and the actions
// new-window (an empty window) and print.
QString desktopEntryText(const DesktopEntry& entry);

// Value of a key file string as a reader sees it: \s \n \t \r \\ undone.
QString unescapeKeyFileString(const QString& value);

// The [Desktop Entry] group's keys of a desktop file, values as written (localised keys
// ignored); empty when the file cannot be read.
QHash<QString, QString> desktopEntryKeys(const QString& path);

// Whether the file is one desktopEntryText wrote, for whatever program and types: ours to
// replace or remove, where an entry someone wrote by hand is left alone.
bool isGeneratedEntry(const QString& path);

// Whether the desktop already starts `program` through a shared entry of this file name:
// the first dataDirs/applications/fileName is not hidden and names this very executable
// (symbolic links resolved; a bare name as found on searchPath), or it is the entry installed
// with the program (PREFIX/share/applications for PREFIX/bin/norvane).
bool sharedEntryStarts(const QString& fileName, const QString& program, const QStringList& dataDirs,
                       const QStringList& searchPath);

}  // namespace platform::desktop
